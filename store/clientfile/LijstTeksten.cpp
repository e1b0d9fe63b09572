/*
 * Derives short display texts from the fields of a client record, and for
 * ZetUitstelTotGebrokenBoekjaar a new extension date. The text functions work only on what they
 * are passed and change nothing, so they can run for any row of a list; the date function reads
 * and writes the global Kad.
 */
#include "store/clientfile/LijstTeksten.h"

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/record/KadRecord.h"

namespace {

// The other returns: the letter in OverigeAangiften and its text, in this order.
struct TAangifteSoort {
  char letter;
  const char* tekst;
};
// The order here is the order in the text, and each text ends in the three characters " + " that
// AangifteSoortenTekst cuts off.
constexpr TAangifteSoort AangifteSoorten[] = {{'V', "Vpb + "}, {'B', "Btw + "}, {'L', "Lb + "}};

// The end of a book year from which the extension runs to the standard date.
constexpr const char* GewoonBoekjaarEinde = "31122021";
constexpr int32_t MaxNaamLengte = 42;

}  // namespace

std::string UitstelStatusTeken(const std::string&, const std::string& uitstelAangevraagd,
                               const std::string& uitstelRegeling, const std::string& uitstelFout) {
  if (uitstelRegeling != "e" && uitstelRegeling != "a") return {};
  if (uitstelFout == "n") return "|";
  return uitstelAangevraagd.empty() ? std::string() : std::string("u");
}

std::string AangifteSoortenTekst(const TKadConstView& record) {
  const std::string letters = record.OverigeAangiften();
  std::string s;
  for (const TAangifteSoort& a : AangifteSoorten)
    if (letters.find(a.letter) != std::string::npos) s += a.tekst;
  // "Vpb + Lb + " (11 characters) becomes "Vpb + Lb" (8).
  s = s.size() > 3 ? s.substr(0, s.size() - 3) : std::string();
  return s.empty() ? std::string("Niet ingevuld") : s;
}

std::string BoekjaarSoortTekst(const TKadConstView& k) {
  const std::string begin = k.BoekjaarBegin(), einde = k.BoekjaarEinde();
  if (k.KlantSoort() != "v" || !IsGeldigeDatum(begin) || !IsGeldigeDatum(einde)) return {};
  int yb, mb, db, ye, me, de;
  platform::DecodeDate(StrNaarDatumTijd(begin, ""), yb, mb, db);
  platform::DecodeDate(StrNaarDatumTijd(einde, ""), ye, me, de);
  // Within one year only 1 January to 31 December is a full book year; 01042022 - 31122022 is
  // short.
  if (ye == yb) {
    if (mb != 1 || db != 1 || me != 12 || de != 31) return "* kort boekjaar *";
    return {};
  }
  // From here only the year numbers count, not the length: 01072021 - 30062022 is "gebroken". An
  // end before the start, or more than two years on, gives no text.
  if (ye == yb + 1) return "* gebroken boekjaar *";
  if (ye == yb + 2) return "* lang boekjaar *";
  return {};
}

std::array<std::string, 3> BehandelaarNamen(const TKadConstView& k) {
  const std::array<std::pair<std::string, std::string>, 3> velden = {{
      {k.BehandeldDoor(), k.BehandeldDoorNaam()},
      {k.TweedeBehandelaar(), k.TweedeBehandelaarNaam()},
      {k.Accountant(), k.AccountantNaam()},
  }};
  std::array<std::string, 3> namen;
  for (size_t i = 0; i < velden.size(); ++i) {
    const std::string kort = Trim(velden[i].first);
    namen[i] = (kort.empty() ? velden[i].second : kort).substr(0, MaxNaamLengte);
  }
  return namen;
}

void ZetUitstelTotGebrokenBoekjaar() {
  const std::string einde = TKadConstView(Kad).BoekjaarEinde();
  if (Kad.KlantSoort() != "v" || einde == GewoonBoekjaarEinde) return;
  // The fixed positions below need eight characters: day, month, year.
  if (einde.size() != 8 || !IsGeldigeDatum(einde)) return;
  int32_t maand = StrNaarInt(einde.substr(2, 2));
  int32_t jaar = StrNaarInt(einde.substr(4, 4));
  // An end of 30062022 gives month 12 of the same year, 01122022; 30092022 gives 9 + 6 = 15, so
  // month 3 of the next year, 01032023.
  if (maand + 6 > 12) {
    maand -= 6;
    ++jaar;
  } else {
    maand += 6;
  }
  Kad.UitstelTot() = "01" + TweeCijfers(maand) + IntNaarStr(jaar);
}

std::string JaNeeLetter(bool waarde) { return waarde ? "j" : "n"; }

std::string AlleenCijfersMax14(const std::string& tekst) { return AlleenCijfers(tekst).substr(0, 14); }
