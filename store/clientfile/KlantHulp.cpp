/*
 * Derives display texts, standard dates and reason codes from client fields by plain case tests,
 * and measures texts and streams. Only the two type functions at the top read the shared Kad;
 * StandaardUitstelTot depends on the global UitstelDatumKeuze, and the others work on their
 * arguments alone.
 */
#include "store/clientfile/KlantHulp.h"

#include "framework/core/NaamAdres.h"
#include "store/clientfile/UitstelMappen.h"

std::string KlantTypeHuidig() { return Kad.KlantSoort(); }

bool IsVennootschapType() {
  std::string soort = Kad.KlantSoort();
  return soort == "v" || soort == "b";
}

std::string KiesTekstOpKlantType(const std::string& klantSoort, const std::string& persoonTekst,
                                 const std::string& bedrijfTekst) {
  return klantSoort == "p" || klantSoort == "d" || klantSoort == "o" ? persoonTekst : bedrijfTekst;
}

std::string KlantWeergaveNaam(const TKadConstView& r) {
  if (r.KlantSoort() == "v") return r.Bedrijfsnaam();
  return VoegNaamSamen(r.Voornaam(), r.Tussenvoegsel(), r.Achternaam());
}

std::string RecordWeergaveNaam(const uint8_t* lijstRecord) {
  // The pointer must lead to the 21 header bytes and a whole client record behind them.
  return KlantWeergaveNaam(TKadConstView(lijstRecord + LijstRecordKop));
}

std::string StandaardUitstelTot(const std::string& klantSoort, const std::string& buitenlandsAntwoord) {
  if (UitstelDatumKeuze != 1) return "01052023";
  // The foreign answer is tested before the type, so a "v" with "j" also gets "01072022".
  if (buitenlandsAntwoord == "j") return "01072022";
  return klantSoort == "v" ? "01062022" : "01052022";
}

std::string VertaalRedenIntrekking(const std::string& soort, const std::string& reden) {
  std::string code = reden.substr(0, 1);
  // Kind "2" turns "4" into "2", kind "1" keeps "4"; a longer reason such as "45" is only cut to
  // "4".
  if (soort != "1" && reden.size() == 1) {
    if (reden == "1" || reden == "2") code = "1";
    else if (reden == "3" || reden == "4") code = "2";
    else if (reden == "5") code = "3";
  }
  return code;
}

int32_t PositieNaCijfers(const std::string& tekst) {
  for (size_t i = 0; i < tekst.size(); ++i)
    if (tekst[i] < '0' || tekst[i] > '9') return static_cast<int32_t>(i + 1);
  return 1;
}

int32_t TelRegels(std::istream& tekst) {
  int32_t regels = 0;
  std::string regel;
  while (std::getline(tekst, regel)) ++regels;
  // Reading to the end leaves the fail state set, and seekg does nothing until it is cleared.
  tekst.clear();
  tekst.seekg(0);
  return regels + 1;
}
