// Reads a written .xlsx workbook back for the tests: its first sheet's cells
// (text, kind and format), the columns' widths and formats. Only what the
// spreadsheet stand-in writes: shared strings, numbers, one sheet.
#pragma once
#include <map>
#include <string>
#include <utility>

namespace testsupport {

struct TXlsxCel {
  // "s" a shared text, "n" a number.
  std::string soort;
  // The text (UTF-8) or the number as written.
  std::string waarde;
  // The cell's format: its number format code ("" general) and alignment.
  std::string opmaak;
  std::string uitlijning;
};

struct TXlsxKolom {
  double breedte = 0;
  std::string opmaak;
  std::string uitlijning;
};

class TXlsxLezer {
 public:
  // Fails the calling test (and leaves everything empty) when the file is no workbook.
  explicit TXlsxLezer(const std::string& pad);
  bool Gelezen() const { return gelezen_; }
  // 1-based row and column; an empty cell when there is none.
  TXlsxCel Cel(int rij, int kolom) const;
  std::string Tekst(int rij, int kolom) const { return Cel(rij, kolom).waarde; }
  // The column's properties (1-based); all empty without a column entry.
  TXlsxKolom Kolom(int kolom) const;
  // The highest row holding a cell.
  int Rijen() const;
  // A part of the package as text; empty when missing.
  std::string Deel(const std::string& naam) const;

 private:
  std::map<std::string, std::string> delen_;
  std::map<std::pair<int, int>, TXlsxCel> cellen_;
  std::map<int, TXlsxKolom> kolommen_;
  bool gelezen_ = false;
};

}  // namespace testsupport
