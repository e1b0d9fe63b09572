// The export files of the list dialog: the chosen columns of the selected
// clients for a word processor's mail merge or a spreadsheet, in one of four
// formats, written in the client-file folder through the report engine's
// text-file output (which asks before it overwrites a file).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"
#include "printing/printouts/LijstSelectie.h"
#include "store/record/KadRecord.h"

// Export kinds (ExportSoort) by format digit "1".."4".
enum : int32_t { exWordPerfect = 7, exVasteLengte = 8, exKomma = 9, exTab = 10 };
constexpr int ExportFormaatAantal = 4;

struct TExportFormaat {
  int32_t Soort;
  const char* Bestand;
  const char* VeldBegin;
  const char* VeldEinde;
  const char* RecordEinde;
};
// The four formats in the order of the format choice.
extern const std::array<TExportFormaat, ExportFormaatAantal> ExportFormaten;
// The names of the columns in the header record of the tab format.
extern const std::array<const char*, LijstKolommen> ExportKolomNamen;

// The export being written and its separators.
extern int32_t ExportSoort;
extern platform::ShortString<2> VeldBegin, VeldEinde, RecordEinde;

// The format of a digit "1".."4"; the first for any other text.
const TExportFormaat& ExportFormaatVan(const std::string& cijfer);
// The file of the format in the client-file folder.
std::string ExportPad(const std::string& cijfer);
// Sets ExportSoort and the separators of the format: first nothing, a tab and
// nothing, then the format's own for the word-processor and comma formats.
void ZetExportScheiding(const std::string& cijfer);

// The value of column kolom (1..15) in a delimited record, as stored.
std::string ExportWaarde(int kolom, const TKadConstView& record);
// The value as written in the current format: in the comma format a quote is
// doubled, in the comma and tab formats a tab, CR or LF becomes a blank; in
// the word-processor format Ctrl+R, Ctrl+E and LF are dropped.
std::string ExportVeldTekst(const std::string& waarde);
// A delimited record of the chosen columns with its record end (and for the
// comma and tab formats the line end).
std::string ExportRecordTekst(const TKadConstView& record);
// The header record of the tab format: the names of the chosen columns.
std::string ExportKopTekst();
// A line of the fixed-length format: each chosen column at the width of the
// client list, its value as stored, cut to the width or filled with blanks,
// a control character as a blank; then CR LF.
std::string ExportVasteLengteRegel(const TKadConstView& record);

// The export of the format in LijstSelectie.ExportFormaat as one job on the
// text-file output to UitvoerBestand over the record range; nothing is
// written when the user keeps an existing file.
void Exporteer();
