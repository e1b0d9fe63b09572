// The rich-text editor of the original platform's word-processing pack, on
// Qt's rich-text document and text edit: RTF loaded through the platform's
// RTF reader and written back in the same vocabulary (lists and tables
// included), a page header with the
// page-number field, page set-up, paginated printing to the printer object
// (the PDF printer included) with the header on every page or not on the
// first, a page list, and the pack's dialogs (font, find, replace, printer
// set-up, print preview) in this platform's forms.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/core/RtfLezer.h"

namespace platform {

class TPopupMenu;
class TAfdrukCanvas;
class TCanvas;
class TWPRichText;

// Header printing: on all pages, or not on the first page.
enum TWPPrintHeaderFooter { wprOnAllPages, wprNotOnFirstPage };

// View options: the markers of paragraph ends, spaces and tabs.
using TWPViewOptions = uint8_t;
constexpr TWPViewOptions wpShowCR = 1, wpShowSPC = 2, wpShowTAB = 4;

// The print parameters: header printing, the physical margins taken into
// account, and the page list (from 1) to print; an empty list prints all.
struct TWPPrintParameter {
  TWPPrintHeaderFooter PrintHeaderFooter = wprOnAllPages;
  bool RespectPhysicalMargins = true;
  std::vector<int> PageList;
};

// The editor's paginated layout at a device resolution: page count, the page
// of a text position, and every page drawn on a print canvas.
class TWPPaginering {
 public:
  TWPPaginering(const TWPRichText& editor, int dpiX, int dpiY);
  ~TWPPaginering();
  int Paginas() const;
  // The page (from 1) that shows the text position.
  int PaginaVan(int positie) const;
  // The first text position on page `pagina` (from 1).
  int EerstePositie(int pagina) const;
  // Draws page `pagina` (from 1) with its header; (x0, y0) is the device
  // point of the paper's top left corner.
  void Teken(int pagina, TAfdrukCanvas& canvas, int x0, int y0) const;

 private:
  struct Intern;
  std::unique_ptr<Intern> d_;
};

class TWPRichText : public TWinControl {
 public:
  explicit TWPRichText(TComponent* owner);
  ~TWPRichText() override;

  // The text as RTF; loading resets the modified flag and the undo steps.
  // False when the text is no RTF (it is then shown as read).
  bool LoadRtf(const std::string& rtf);
  std::string AsRtf() const;
  // The whole text without formatting (paragraphs with CR LF).
  std::string AsText() const;
  void Clear();

  // The page header: the paragraphs of an RTF text (its body), or none.
  void SetHeaderRtf(const std::string& rtf);
  bool HasHeader() const;
  std::string HeaderText() const;

  TRtfPagina PageSize;
  TWPPrintParameter PrintParameter;
  // Pixels left of the text.
  void SetXOffset(int pixels);
  int XOffset() const { return xOffset_; }
  // The folder of the document's file (the dialogs start there).
  std::string WritingPath;

  bool ReadOnly() const;
  void SetReadOnly(bool aan);
  bool Modified() const;
  void SetModified(bool aan);

  // Cursor and selection; line and column count from 0 within the page.
  void CursorToStart();
  int CursorPos() const;
  void SetCursorPos(int positie);
  int SelLength() const;
  void SetSelection(int van, int lengte);
  std::string SelText() const;
  // The page (from 1), line and column (from 0) of the cursor.
  int CursorPage() const;
  int CursorLine() const;
  int CursorColumn() const;
  TNotifyEvent OnChangeCursorPos;
  TNotifyEvent OnChange;

  TWPViewOptions ViewOptions() const { return viewOptions_; }
  void SetViewOptions(TWPViewOptions opties);

  // Text typed or inserted at the cursor (Windows-1252).
  void InsertText(const std::string& tekst);
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  void SelectAll();

  // Formatting of the selection (or the word at the cursor and the typing
  // there); a read-only editor keeps its text.
  void SetFontName(const std::string& naam);
  void SetFontSize(int punten);
  std::string FontName() const;
  int FontSize() const;
  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  void ToggleStrikeOut();
  bool Bold() const;
  // 'l', 'r', 'c' or 'j'.
  void SetAlignment(char uitlijning);
  // Superscript on or off; subscript the same (each ends the other).
  void ToggleSuperscript();
  void ToggleSubscript();
  // 1 superscript, -1 subscript, 0 neither, at the cursor.
  int SuperSub() const;
  // The text colour, the text's background and the paragraphs' background
  // colour; clNone takes the colour away.
  void SetTextColor(TColor kleur);
  void SetTextBackground(TColor kleur);
  void SetParagraphColor(TColor kleur);
  TColor TextColor() const;
  TColor TextBackground() const;
  TColor ParagraphColor() const;

  // Bullets or numbering of the selected paragraphs on or off, and their list
  // level one deeper or one higher (levels 0 to 8).
  void ToggleBullets();
  void ToggleNumbering();
  void NextLevel();
  void PriorLevel();
  // 'b', 'n' or 0 for the paragraph at the cursor, and its level.
  char ListKind() const;
  int ListLevel() const;

  // Tables: a new table of rows by columns over the text width at the
  // cursor; a row inserted below the cursor's row, the cursor's row deleted
  // (the table with its last row); the cursor's row or column selected.
  void InsertTable(int rijen, int kolommen);
  bool InTable() const;
  void InsertRow();
  void DeleteRow();
  void SelectRow();
  void SelectColumn();
  // The table at the cursor: rows and columns (0 outside a table), and the
  // cell of the cursor.
  int TableRows() const;
  int TableColumns() const;
  int CellRow() const;
  int CellColumn() const;
  // The block of cells selected; false without a cell selection.
  bool SelectedCells(int& rij, int& rijen, int& kolom, int& kolommen) const;

  // The view's zoom in percent (25 to 400); the text keeps its sizes.
  int Zoom() const { return zoom_; }
  void SetZoom(int procent);
  // The cursor to the start of the previous or next printed page.
  void PriorPage();
  void NextPage();
  // The selection taken away; the cursor stays.
  void HideSelection();

  // Finds the text from the cursor on and selects it; false when not found.
  bool Find(const std::string& tekst, bool hoofdletters = false);
  // Replaces every occurrence; the number replaced.
  int ReplaceAll(const std::string& tekst, const std::string& door, bool hoofdletters = false);

  // The pagination at the selected printer's resolution (300 dpi without one).
  int PageCount() const;
  // Prints the page list of PrintParameter (all pages when it is empty) on
  // the selected printer in one job titled with the printer's title. Raises
  // on a printer error.
  void Print() const;
  void PrintPages(const std::vector<int>& paginas) const;

  // The pack's dialogs for this editor.
  bool FontDialog();
  bool FindDialog();
  bool ReplaceDialog();
  // Asks the columns and rows (2 by 2 offered) and inserts the table; false
  // on Cancel or in a read-only editor.
  bool TableDialog();
  bool PrinterSetupDialog();
  void PreviewDialog(const std::string& titel);

  // Platform-private: the Qt document and the header document.
  struct Intern;
  Intern& IntData() const { return *d_; }

 protected:
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTTAB; }
  // The text edit paints its own viewport.
  void Teken() override { TControl::Teken(); }

 private:
  std::unique_ptr<Intern> d_;
  int xOffset_ = 0;
  int zoom_ = 100;
  TWPViewOptions viewOptions_ = 0;
  void ZetBreedte();
  void NaarPagina(int pagina);
};

// The print preview of the pack: the editor's pages on screen, a page at a
// time, with the page buttons (a modal form named "WPPreviewDlg").
class TWPPreviewDlg : public TForm {
 public:
  explicit TWPPreviewDlg(TComponent* owner);
  TWPRichText* Editor = nullptr;
  int Zoom = 100;
  int Pagina = 1;
  // The page shown, drawn on a picture.
  void TekenPagina(TCanvas& canvas, int breedte, int hoogte);
  int Paginas() const;
  void VolgendePagina();
  void VorigePagina();
  bool Execute();

 private:
  class TPaginaVlak* vlak_ = nullptr;
  class TLabel* nummer_ = nullptr;
  void Ververs();
};

}  // namespace platform
