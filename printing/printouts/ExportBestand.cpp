/*
 * Turns the selected client records into one of four export files, written through the report
 * engine's text output. Exporteer first sets the shared ExportSoort and separators, then runs
 * ExportRoutine as the print job, which walks the selection and writes one string per record. The
 * record functions read those shared values and the chosen columns in GekozenKolommen, so
 * ZetExportScheiding has to run before them. Column texts and widths come largely from the client
 * list, so a change there also shows up in the files.
 */
#include "printing/printouts/ExportBestand.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"
#include "printing/TekstUitvoer.h"
#include "printing/printouts/KlantLijstAfdruk.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/UitstelMappen.h"

// The order is that of the digits, as ExportFormaatVan indexes by digit minus one. In the comma
// format the record end is an empty quoted field that closes the last comma: values a and b give
// "a","b","" and then CR LF.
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
// The column of the extension end date.
constexpr int UitstelTotKolom = 12;

bool MetRegelEinde() { return ExportSoort == exKomma || ExportSoort == exTab; }

std::string Datum(const std::string& datum) { return DatumMetTeken(datum, '-'); }

void Schrijf(const std::string& tekst) { SchrijfInTekstBestand(tekst); }

}  // namespace

// Digit "3" gives index 2; an empty text, "5" or "12" falls back to index 0.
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

// Column 2 skips the list's leading zero and dots, and column 3 uses the display name instead of
// the list's surname-first form. Column 12 has no "--" for an empty date here.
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
  // The fixed-length format needs no replacement here, because ExportVasteLengteRegel does its own
  // blanking.
  if (ExportSoort != exKomma && ExportSoort != exTab) return waarde;
  for (char c : waarde) {
    if (c == '\t' || c == '\r' || c == '\n') t += ' ';
    else if (c == '"' && ExportSoort == exKomma) t += "\"\"";
    else t += c;
  }
  return t;
}

namespace {

// The header and the data records share this loop, so their columns stay in the same order. The
// callback gets the 1-based column number, while GekozenKolommen is indexed from 0.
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

std::string ExportVasteLengteRegel(const TKadConstView& r) {
  std::string t;
  for (int i = 0; i < LijstKolommen; ++i) {
    if (GekozenKolommen[static_cast<size_t>(i)] != "*") continue;
    const size_t breedte = static_cast<size_t>(LijstKolomTabel[static_cast<size_t>(i)].Breedte);
    std::string waarde = LijstKolomTekst(i + 1, r);
    if (i + 1 == UitstelTotKolom) {
      // "--" when empty, blank for the scheme's own date.
      const std::string tot = r.UitstelTot();
      if (tot.empty()) waarde = "--";
      else if (tot == "01052023") waarde.clear();
    }
    // This resize can only shorten, so the subtraction that works out the padding cannot wrap
    // around. "--" in a column of 11 gets nine blanks. The cast below keeps characters from 128
    // up, which may be negative as plain char, from being blanked.
    waarde.resize(std::min(waarde.size(), breedte));
    // A control character would move the next fields or lines.
    for (char& c : waarde)
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    t += waarde + std::string(breedte - waarde.size(), ' ');
  }
  return t + RegelEinde;
}

namespace {

void ExportRoutine() {
  TLijstSelectie& s = LijstSelectie;
  if (s.ExportFormaat.Str() == "4") Schrijf(ExportKopTekst());
  // Every format writes straight into the file: the fixed-length lines keep
  // their blanks and characters, with no margins, pages or field codes of the
  // engine's text lines.
  DoorloopSelectie(
      s,
      [&](const TKadRecord& r) {
        Schrijf(ExportSoort == exVasteLengte ? ExportVasteLengteRegel(r) : ExportRecordTekst(r));
      });
}

}  // namespace

// The separators must be set before the job starts, since ExportRoutine picks its record form from
// ExportSoort. The margin text is shared with the label job, which fills it with blanks, so it is
// emptied here.
void Exporteer() {
  ZetExportScheiding(LijstSelectie.ExportFormaat.Str());
  UitvoerSoort = uvTekst;
  ZetRecordBereik();
  LinkerMargeTekst.clear();
  // No header of an earlier job on the pages of the file.
  ResetPaginaKop();
  VoerAfdrukUit([&] { ExportRoutine(); });
}
