/*
 * Turns one return held in QebHuidig and QebVorig into a client record. QebImporteerKlant is the
 * entry: it looks the key up, asks BeslisImport, prepares Kad as a blank or existing record, lets
 * QebNaarKlant fill it and has SchrijfImportKlant store it. The sets must have been read before
 * the call. Kad is shared state, so it gets its former contents back unless the client was
 * written.
 */
#include "import/QebImport.h"

#include <array>
#include <exception>
#include <memory>

#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "import/dravik/DravPosten.h"
#include "import/ImportDriver.h"
#include "import/ImportVariabelen.h"
#include "import/solmer/QebVariabelen.h"
#include "import/ZoekRecord.h"
#include "store/tables/Boekjaar.h"
#include "store/clientfile/BoekjaarControle.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

// Currencies that the euro replaced: no functional currency.
constexpr std::array<const char*, 11> kOudeEuroValuta = {"BEF", "DEM", "FIM", "FRF", "GRD", "IEP",
                                                         "ITL", "LUF", "ATS", "PTE", "ESP"};

bool IsOudeEuroValuta(const std::string& code) {
  for (const char* c : kOudeEuroValuta)
    if (code == c) return true;
  return false;
}

std::string Tekst(const TQebVariabelen& set, int n) { return set.Strings[n].Str(); }

void WisBoekjaar() {
  Kad.BoekjaarBegin() = "";
  Kad.BoekjaarEinde() = "";
}

void WisVaBoekjaar() {
  Kad.VaBoekjaarBegin() = "";
  Kad.VaBoekjaarEinde() = "";
}

}  // namespace

void QebNaarKlant(uint8_t soort, const std::string& map) {
  const bool vorigJaar = JaarKeuze != "2";
  const TQebVariabelen& set = vorigJaar ? QebVorig : QebHuidig;

  // Cleared first, because on an overwrite Kad still holds the old client's value, and the
  // calendar-year test further down reads this field back.
  Kad.VaKeuze(5056) = "";
  if (!vorigJaar) {
    const std::string begin = Tekst(QebHuidig, 7), einde = Tekst(QebHuidig, 8);
    // A date that is not valid is skipped, so an overwritten client keeps its own date until the
    // check below judges the pair.
    if (IsGeldigeDatum(begin)) Kad.BoekjaarBegin() = begin;
    if (IsGeldigeDatum(einde)) Kad.BoekjaarEinde() = einde;
  } else {
    const std::string einde = Tekst(QebVorig, 8);
    // This is the end of calendar year 2021, so the new year is taken as a calendar year too and
    // the ordinary financial-year fields are left empty; another valid end date goes through
    // ConverteerBoekjaar.
    if (einde == "31122021") {
      Kad.VaKeuze(5056) = "j";
    } else if (IsGeldigeDatum(einde)) {
      std::string begin, nieuwEinde;
      ConverteerBoekjaar(einde, begin, 8, nieuwEinde, 8);
      Kad.BoekjaarBegin() = begin;
      Kad.BoekjaarEinde() = nieuwEinde;
    }
  }
  const bool kalenderjaar = Kad.VaKeuze(5056) == "j";
  if (kalenderjaar) {
    WisBoekjaar();
  } else {
    TUitstelFoutSet fouten;
    ControleerBoekjaarUitstelVpb(Kad, true, fouten);
    if (!fouten.Leeg()) WisBoekjaar();
  }

  if (kalenderjaar) {
    Kad.VaBoekjaarBegin() = "01012022";
    Kad.VaBoekjaarEinde() = "31122022";
  } else {
    std::string begin, einde;
    // Starts from the end date that survived the check above, so this block must come after it.
    if (ConverteerBoekjaar(TKadConstView(Kad).BoekjaarEinde(), begin, 8, einde, 8)) {
      Kad.VaBoekjaarBegin() = begin;
      Kad.VaBoekjaarEinde() = einde;
      TUitstelFoutSet fouten;
      ControleerBoekjaarVaVpb(fouten);
      if (!fouten.Leeg()) WisVaBoekjaar();
    } else {
      WisVaBoekjaar();
    }
  }

  if (soort == ImportNaw || soort == ImportNawEnCijfers) {
    // Name and address come from QebHuidig in both years; the figures below come from the set of
    // the chosen year.
    const TQebVariabelen& h = QebHuidig;
    Kad.KlantSoort() = "v";
    Kad.UitstelRegeling() = "e";
    Kad.BuitenlandsBelastingplichtig() = "n";
    Kad.GekoppeldBestand() = map + QebAangifteNaam.Str();
    Kad.Bedrijfsnaam() = Tekst(h, 1);
    Kad.FiscaalNummer() = NegenCijfers(Tekst(h, 4));
    Kad.Straat() = Tekst(h, 21);
    Kad.Huisnummer() = Tekst(h, 22);
    Kad.HuisnummerToevoeging() = Tekst(h, 23);
    Kad.Postcode() = Tekst(h, 20);
    Kad.Woonplaats() = Tekst(h, 3);
    Kad.Telefoon1Netnummer() = Tekst(h, 25);
    Kad.Telefoon2Nummer() = Tekst(h, 26);
    Kad.Email() = Tekst(h, 27);
    Kad.PerAdres() = Tekst(h, 12);
    Kad.Inspectie() = Tekst(h, 29);
    Kad.TeamDossier() = Tekst(h, 5);
  }

  if (soort == ImportCijfers || soort == ImportNawEnCijfers) {
    const auto& b = set.BiljetArray;
    const std::string valuta = Tekst(set, 16);
    // The code as the record keeps it, compared as a whole.
    const std::string code = HoofdLetters(Trim(valuta.substr(0, 3)));
    if (!valuta.empty()) {
      Kad.VaKeuze(5014) = "j";
      Kad.VaTekst50(2004) = valuta.substr(0, 3);
      Kad.VaVpbBedrag(6006) = b[160];
      Kad.VaVpbBedrag(6011) = b[152];
    } else {
      Kad.VaKeuze(5014) = "n";
    }
    if (vorigJaar && (code == "CYP" || code == "SIT")) Kad.VaKeuze(5014) = "n";
    Kad.VaVpbBedrag(6004) = b[61];
    Kad.VaVpbBedrag(6007) = b[63];
    Kad.VaVpbBedrag(6015) = b[94] + b[203];
    Kad.VaVpbBedrag(6001) = b[108];
    // Comes last to override the "j" set above: for "DEM" 5014 ends as "n", while 2004 keeps the
    // code and 6006 and 6011 keep their amounts.
    if (Kad.VaKeuze(5014) == "j" && IsOudeEuroValuta(code)) Kad.VaKeuze(5014) = "n";
  }
}

void QebImporteerKlant(bool herindexeren, const std::string& map, bool& jaVoorAlles, int32_t& aantal,
                       bool& neeVoorAlles, const TVaControles& controles) {
  if (herindexeren) BeginImportRun();
  QebImportSoort = BepaalImportSoort(QebDoel, QebUitstelDeel, QebVaDeel);
  if (QebImportSoort == ImportNiets || StopVerwerking) return;
  auto vooraf = std::make_unique<TKadRecord>(Kad);
  bool geschreven = false;
  try {
    const std::string sleutel = AlleenCijfers(Tekst(QebHuidig, 4)).substr(0, 9);
    const int32_t gevonden = ZoekRecordNummer(herindexeren, sleutel, ToegevoegdInRun());
    // BeslisImport can change QebImportSoort to ImportNawEnCijfers, so the kind goes to
    // QebNaarKlant only after this call.
    if (BeslisImport(QebDoel, gevonden, "Fi-nummer " + sleutel, QebImportSoort, neeVoorAlles, jaVoorAlles) &&
        !StopVerwerking) {
      const bool toevoegen = gevonden == 0;
      // An overwrite starts from the stored record, so fields that this import kind does not set
      // keep their values.
      if (toevoegen) WisHuidigKlantRecord();
      else LeesTeOverschrijvenKlant(gevonden);
      QebNaarKlant(QebImportSoort, map);
      // Needs the client kind and the foreign-taxpayer field that QebNaarKlant has just filled; an
      // overwritten client keeps its date.
      if (toevoegen) Kad.UitstelTot() = StandaardUitstelTot(Kad.KlantSoort(), Kad.BuitenlandsBelastingplichtig());
      BepaalVaStatus(controles);
      geschreven = SchrijfImportKlant(gevonden, sleutel, aantal);
    }
  } catch (const std::exception& e) {
    // The error stops here, so a folder run goes on with the next return.
    MeldFout("Fout in QebImporteerKlant: " + QebAangifteNaam.Str() + "\r\n" + e.what());
  }
  if (!geschreven) Kad = *vooraf;
}
