#include "printing/printouts/ExportBestand.h"

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"
#include "printing/TekstUitvoer.h"
#include "printing/printouts/KlantLijstAfdruk.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/UitstelMappen.h"

const std::array<TExportFormaat, ExportFormaatAantal> ExportFormaten = {{
    {exWordPerfect, "export.wp", "", "\x12\n", "\x05\n"},
    {exVasteLengte, "export.sdf", "", "\t", ""},
    {exKomma, "export.dli", "\"", "\",", "\"\""},
    {exTab, "export.txt", "", "\t", ""},
}};

const std::array<const char*, LijstKolommen> ExportKolomNamen = {
    "KlantNr",          "BSN/(So)fi",           "Naam",             "Adres",
    "PostcodeEnPlaats", "GebDatum",             "Telefoon",         "Belastingkantoor",
    "Assistent",        "DatumUitstelAanvraag", "DatumVAVerzonden", "DatumUitstelTot",
    "DefAangifteVerzonden", "Parkeerlijst",     "Uitstel bij derden"};

int32_t ExportSoort = 0;
platform::ShortString<2> VeldBegin, VeldEinde, RecordEinde;

namespace {

const std::string RegelEinde = "\r\n";

bool MetRegelEinde() { return ExportSoort == exKomma || ExportSoort == exTab; }

std::string Datum(const std::string& datum) { return DatumMetTeken(datum, '-'); }

void Schrijf(const std::string& tekst) { SchrijfInTekstBestand(tekst); }

}  // namespace

const TExportFormaat& ExportFormaatVan(const std::string& cijfer) {
  const int i = cijfer.size() == 1 && cijfer[0] >= '1' && cijfer[0] <= '4' ? cijfer[0] - '1' : 0;
  return ExportFormaten[static_cast<size_t>(i)];
}

std::string ExportPad(const std::string& cijfer) {
  return MetBackslash(UitstelMap.Str()) + ExportFormaatVan(cijfer).Bestand;
}

void ZetExportScheiding(const std::string& cijfer) {
  const TExportFormaat& f = ExportFormaatVan(cijfer);
  ExportSoort = f.Soort;
  VeldBegin = "";
  VeldEinde = "\t";
  RecordEinde = "";
  if (f.Soort == exWordPerfect || f.Soort == exKomma) {
    VeldBegin = f.VeldBegin;
    VeldEinde = f.VeldEinde;
    RecordEinde = f.RecordEinde;
  }
}

std::string ExportWaarde(int kolom, const TKadConstView& r) {
  switch (kolom) {
    case 2: return FiscaalNummerOpmaak(r.FiscaalNummer());
    case 3: return KlantWeergaveNaam(r);
    case 6: return Datum(r.GeboorteDatum());
    case 12: return Datum(r.UitstelTot());
    default: return LijstKolomTekst(kolom, r);
  }
}

std::string ExportVeldTekst(const std::string& waarde) {
  std::string t;
  t.reserve(waarde.size());
  if (ExportSoort == exWordPerfect) {
    // The format's own field and record ends (Ctrl+R, Ctrl+E, LF) would split the value.
    for (char c : waarde)
      if (c != '\x12' && c != '\x05' && c != '\n') t += c;
    return t;
  }
  if (ExportSoort != exKomma && ExportSoort != exTab) return waarde;
  for (char c : waarde) {
    if (c == '\t' || c == '\r' || c == '\n') t += ' ';
    else if (c == '"' && ExportSoort == exKomma) t += "\"\"";
    else t += c;
  }
  return t;
}

namespace {

template <class Waarde>
std::string Record(const Waarde& waarde) {
  std::string t;
  for (int i = 0; i < LijstKolommen; ++i)
    if (GekozenKolommen[static_cast<size_t>(i)] == "*")
      t += VeldBegin.Str() + ExportVeldTekst(waarde(i + 1)) + VeldEinde.Str();
  t += RecordEinde.Str();
  if (MetRegelEinde()) t += RegelEinde;
  return t;
}

}  // namespace

std::string ExportRecordTekst(const TKadConstView& r) {
  return Record([&](int kolom) { return ExportWaarde(kolom, r); });
}

std::string ExportKopTekst() {
  return Record([](int kolom) { return std::string(ExportKolomNamen[static_cast<size_t>(kolom - 1)]); });
}

namespace {

void ExportRoutine(const TLijstVoortgang& voortgang) {
  TLijstSelectie& s = LijstSelectie;
  if (s.ExportFormaat.Str() == "4") Schrijf(ExportKopTekst());
  const int32_t eerste = s.Positie;
  DoorloopSelectie(
      s,
      [&](const TKadRecord& r) {
        if (ExportSoort == exVasteLengte) PrintRegel(LijstKolomVelden(r));
        else Schrijf(ExportRecordTekst(r));
      },
      [&](int32_t positie) {
        if (voortgang) voortgang(positie);
        // The lines of the previous ten positions.
        if (positie > eerste && (positie - 1) % 10 == 0) PrintBlok();
      });
  // The last clients' lines too.
  PrintBlok();
}

}  // namespace

void Exporteer(const TLijstVoortgang& voortgang) {
  ZetExportScheiding(LijstSelectie.ExportFormaat.Str());
  UitvoerSoort = uvTekst;
  ZetRecordBereik();
  LinkerMargeTekst.clear();
  // No header of an earlier job on the pages of the file.
  ResetPaginaKop();
  VoerAfdrukUit([&] { ExportRoutine(voortgang); });
}
