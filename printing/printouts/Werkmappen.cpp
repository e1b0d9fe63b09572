/*
 * Writes client addresses or the estimate-status grid into new workbooks of the spreadsheet
 * program. The Toon functions link to the program, have the matching Vul function fill a workbook
 * cell by cell, then show it and let go. The Vul functions need a linked program; they put the
 * headings in row 1 and the data from row 2 on.
 */
#include "printing/printouts/Werkmappen.h"

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"

using platform::TExcelApplication;

// Entry k - 1 is the heading of column k, so the order must match the column numbers in
// VulNawWerkmap. "Status" stays last because it is left out by stopping at 15.
const std::array<const char*, 16> NawKoppen = {
    "BSN/Fi-nummer", "Naam",     "Klantnummer",  "Straat/Huisnummer", "Postcode",       "Plaats",
    "Locatie",       "Land",     "Per adres",    "Geboorte datum",    "Telefoon",       "TelefoonWerk",
    "TelefoonMobiel", "Fax",     "E-mail",       "Status"};

namespace {

// The sheet's day numbers of the stand-in: from 1 March 1900 on.
constexpr double EersteDatum = 61;
// An exclusive bound, so a time on the last day, such as 2958465.75, still counts as a date.
constexpr double LaatsteDatum = 2958466;

// The birth date dd/mm/yyyy as a date value; false for any text that is no date.
bool AlsDatum(const std::string& tekst, platform::TDateTime& datum) {
  const std::string cijfers = AlleenCijfers(tekst);
  // Other lengths are refused before parsing. A parse error below also means "no date", so one odd
  // birth date does not stop the whole sheet.
  if (cijfers.size() != 8 && cijfers.size() != 6) return false;
  try {
    datum = StrNaarDatumTijd(cijfers, "");
  } catch (const platform::Exception&) {
    return false;
  }
  return datum >= EersteDatum && datum < LaatsteDatum;
}

// Shown first, because SetVisible goes through the link that Disconnect ends.
void ToonEnLaatLos(TExcelApplication& excel) {
  excel.SetVisible(true);
  excel.Disconnect();
}

}  // namespace

// The column formats go in before the cells, since Excel converts a string of digits to a number
// on entry and a later text format would not bring the zeros back.
void VulNawWerkmap(TExcelApplication& excel, const std::vector<TWerkNawRec>& naw, bool metStatus) {
  excel.WorkbooksAdd();
  // Column A holds the BSN as text, so its leading zeros stay.
  excel.ZetKolomTekstOpmaak(1);
  excel.ZetKolomUitlijning(1, platform::xlHAlignCenter);
  excel.ZetKolomBreedte(1, 20);
  for (int kolom : {2, 4, 6}) excel.ZetKolomBreedte(kolom, 20);
  for (int kolom : {10, 11, 12, 13, 14}) excel.ZetKolomBreedte(kolom, 15);
  for (int kolom : {11, 12, 13, 14}) excel.ZetKolomUitlijning(kolom, platform::xlHAlignRight);
  // Must follow the same flag as the write to column 16 below, or a heading and its data would
  // part.
  const int koppen = metStatus ? 16 : 15;
  for (int k = 1; k <= koppen; ++k) excel.ZetCel(1, k, NawKoppen[static_cast<size_t>(k - 1)]);
  int rij = 2;
  for (const TWerkNawRec& n : naw) {
    excel.ZetCel(rij, 1, FiscaalNummerOpmaak(n.Bsn));
    excel.ZetCel(rij, 2, n.Naam);
    excel.ZetCel(rij, 3, n.KlantNummer);
    excel.ZetCel(rij, 4, n.Straat + " " + n.Huisnummer + " " + n.Toevoeging);
    excel.ZetCel(rij, 5, n.Postcode);
    excel.ZetCel(rij, 6, n.Woonplaats);
    excel.ZetCel(rij, 7, n.Locatie);
    excel.ZetCel(rij, 8, n.Land);
    excel.ZetCel(rij, 9, n.PerAdres);
    // An empty birth date leaves the cell untouched instead of writing an empty text.
    if (!n.GeboorteDatum.empty()) {
      platform::TDateTime datum = 0;
      if (AlsDatum(n.GeboorteDatum, datum)) excel.ZetCelDatum(rij, 10, datum);
      else excel.ZetCel(rij, 10, n.GeboorteDatum);
    }
    excel.ZetCel(rij, 11, n.Telefoon);
    excel.ZetCel(rij, 12, n.TelefoonWerk);
    excel.ZetCel(rij, 13, n.TelefoonMobiel);
    excel.ZetCel(rij, 14, n.Fax);
    excel.ZetCel(rij, 15, n.Email);
    if (metStatus) excel.ZetCel(rij, 16, n.Regel);
    ++rij;
  }
}

void VulSchattingWerkmap(TExcelApplication& excel, const std::array<std::string, SchatKolommen>& koppen,
                         const std::vector<TLeegVolRec>& rijen) {
  excel.WorkbooksAdd();
  // The array counts from 0 and the sheet from 1, hence c + 1.
  for (int c = 0; c < SchatKolommen; ++c) excel.ZetCel(1, c + 1, koppen[static_cast<size_t>(c)]);
  int rij = 2;
  for (const TLeegVolRec& r : rijen) {
    for (int c = 0; c < SchatKolommen; ++c) excel.ZetCel(rij, c + 1, r[static_cast<size_t>(c)]);
    ++rij;
  }
}

void ToonNawWerkmap(const std::vector<TWerkNawRec>& naw, bool metStatus) {
  TExcelApplication excel;
  excel.Connect();
  // When filling raises, the workbook is not shown and the error goes on to the caller.
  VulNawWerkmap(excel, naw, metStatus);
  ToonEnLaatLos(excel);
}

void ToonSchattingWerkmap(const std::array<std::string, SchatKolommen>& koppen, const std::vector<TLeegVolRec>& rijen) {
  TExcelApplication excel;
  excel.Connect();
  VulSchattingWerkmap(excel, koppen, rijen);
  ToonEnLaatLos(excel);
}
