// Stands in for the spreadsheet program's automation: a link, a new workbook
// whose first sheet is the active one, whole-column formats (text, alignment,
// width), text and date cells, and making the workbook visible. The workbook
// is kept in memory; showing it writes it as an .xlsx file (libxlsxwriter)
// into a new file of the temporary folder and opens that with the desktop's
// program for it. Every refused call raises EExcelFout.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"

namespace platform {

class EExcelFout : public Exception {
 public:
  using Exception::Exception;
};

// Horizontal alignments of a column, the automation's values.
enum : int { xlHAlignGeneral = 1, xlHAlignLeft = -4131, xlHAlignCenter = -4108, xlHAlignRight = -4152 };

// The sheet's limits: rows and columns are 1-based.
constexpr int ExcelMaxRijen = 1048576;
constexpr int ExcelMaxKolommen = 16384;

class TExcelApplication {
 public:
  // The link to the program; nothing outside this process runs until shown.
  void Connect();
  // Releases the link; a workbook shown stays open in the desktop's program,
  // one not shown is dropped.
  void Disconnect();
  bool Verbonden() const { return verbonden_; }

  // Workbooks.Add: a new, empty workbook becomes the active one.
  void WorkbooksAdd();

  // EntireColumn of the active sheet: NumberFormat "@", HorizontalAlignment
  // and ColumnWidth (in characters, 0 to 255).
  void ZetKolomTekstOpmaak(int kolom);
  void ZetKolomUitlijning(int kolom, int uitlijning);
  void ZetKolomBreedte(int kolom, double breedte);

  // Cells.Item(rij, kolom) := a Windows-1252 text (an empty text empties the
  // cell) or a date (shown as dd-mm-yyyy).
  void ZetCel(int rij, int kolom, const std::string& tekst);
  void ZetCelDatum(int rij, int kolom, TDateTime datum);

  // Visible := true writes the active workbook to its file (once) and opens
  // it with the desktop's program; false does nothing.
  void SetVisible(bool zichtbaar);
  // The file the active workbook was written to; empty before it was shown.
  const std::string& Bestand() const;

 private:
  struct Kolom {
    bool tekst = false;
    int uitlijning = xlHAlignGeneral;
    double breedte = -1;  // the sheet's standard width
  };
  struct Cel {
    bool datum = false;
    std::string tekst;  // UTF-8
    double waarde = 0;
  };
  struct Werkmap {
    std::map<int, Kolom> kolommen;                 // 0-based
    std::map<std::pair<int, int>, Cel> cellen;     // 0-based row, column
    std::string bestand;
  };
  Werkmap& Actief();
  static void ControleerCel(int rij, int kolom);
  static void ControleerKolom(int kolom);
  static void Schrijf(Werkmap& map);

  bool verbonden_ = false;
  std::vector<Werkmap> werkmappen_;
};

}  // namespace platform
