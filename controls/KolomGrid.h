// The column grid: the data-entry grid of every client screen, dialog and
// calculator. Each column has a value type, a width in characters, a range, a
// header and a currency sign; the grid keeps its cells' texts itself, shows
// them in the display form of their column, lets the user type only what the
// column allows, checks a cell when it is left and hands each cell's value to
// the binding list under its item number.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "controls/KolomPopUp.h"
#include "controls/KorDrawGrid.h"
#include "framework/CelBericht.h"
#include "framework/GebondenControls.h"
#include "framework/KorBasis.h"
#include "framework/core/KorLijsten.h"
#include "framework/yxAlgAll.h"

class TKolomGrid;

// The grid's own error.
class EGridFout : public EKorFouten {
 public:
  using EKorFouten::EKorFouten;
};

// How item numbers run through the grid: along the rows or down the columns.
enum TNummerStyle { nsHorz, nsVert };

// The screen's extra check of a cell being left; it may change CanExit either way.
using TExitFieldEvent = std::function<void(platform::TObject* sender, const std::string& contentStr, bool& canExit)>;

// One column of a column grid; the grid owns it.
class TColObject : public platform::TComponent {
 public:
  explicit TColObject(TKolomGrid* grid);

  // The column's position in its grid, fixed when it is made.
  int32_t Kolom = 0;
  // The first item number of the column under nsVert; nothing sets it.
  int32_t StartNummer = 0;
  TKolomGrid* Grid() const { return grid_; }

  TvalType Validatie() const { return validatie_; }
  void SetValidatie(TvalType v);
  uint8_t Decs() const { return decs_; }
  void SetDecs(uint8_t d) { decs_ = d; }
  const std::string& KopRegel() const { return kopRegel_; }
  void SetKopRegel(const std::string& k) { kopRegel_ = k; }
  int16_t MaxKars() const { return maxKars_; }
  void SetMaxKars(int16_t n);
  int16_t MaxIntikLengte() const { return maxIntikLengte_; }
  void SetMaxIntikLengte(int16_t n);
  const std::string& MaxValueStr() const { return maxValueStr_; }
  void SetMaxValueStr(const std::string& tekst);
  const std::string& MinValueStr() const { return minValueStr_; }
  void SetMinValueStr(const std::string& tekst);
  long double Maximum() const { return maximum_; }
  long double Minimum() const { return minimum_; }
  bool Readonly() const { return readonly_; }
  void SetReadonly(bool r);
  const std::string& SpecStr() const { return specStr_; }
  void SetSpecStr(const std::string& s);
  bool DisplayNul() const { return displayNul_; }
  void SetDisplayNul(bool d) { displayNul_ = d; }
  TValutaDisp ValutaDisp() const { return valutaDisp_; }
  void SetValutaDisp(TValutaDisp v) { valutaDisp_ = v; }
  // The sign shown: empty, the program's currency text, or the special sign.
  std::string ValutaStr() const;
  // Sets the special sign: the first three characters, trimmed.
  void SetValutaStr(const std::string& tekst);

  // Measures in characters: the typing length, the display width (at least
  // the header's length - 1) and the longest text a cell keeps.
  int StandaardLengte() const;
  int IntikLengte() const;
  int TekenKars() const;
  int CelLengte() const;

 private:
  TKolomGrid* grid_;
  TvalType validatie_ = valInt;
  uint8_t decs_ = 0;
  std::string kopRegel_;
  int16_t maxKars_ = 0;
  int16_t maxIntikLengte_ = 0;
  std::string maxValueStr_, minValueStr_;
  long double maximum_ = 2147483647.0L;
  long double minimum_ = -2147483647.0L;
  bool readonly_ = false;
  std::string specStr_;
  bool displayNul_ = false;
  TValutaDisp valutaDisp_ = vdGeen;
  std::string valutaTeken_;
};

// The columns of a grid in column order; a deleted entry is freed.
class TColData : public TKorObjectList {
 public:
  TColObject* Kolom(int index) const { return static_cast<TColObject*>(Get(index)); }
};

class TKolomGrid : public TKorDrawGrid, public IGebondenGrid, public IJaarTokenTeksten {
 public:
  explicit TKolomGrid(platform::TComponent* owner);
  ~TKolomGrid() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Loaded() override;

  // ---- Columns ----
  TColData& ColData() { return colData_; }
  const TColData& ColData() const { return colData_; }
  // The column object of a column; the list's index error outside the columns.
  TColObject& Kolom(int col) const { return *colData_.Kolom(col); }
  uint8_t Decimalen() const { return decimalen_; }
  // Obsolete: shows that decimals belong to the columns now.
  void SetDecimalen(uint8_t d);
  int32_t ItemOffset() const { return itemOffset_; }
  void SetItemOffset(int32_t offset) override { itemOffset_ = offset; }
  TNummerStyle NummerStyle = nsHorz;
  int TextMarge() const { return textMarge_; }
  void SetTextMarge(int m) { textMarge_ = m; }
  bool NegeerAlleenLezen() const { return negeerAlleenLezen_; }
  void SetNegeerAlleenLezen(bool n);
  // Which list the country-code command offers: 0 none, 1 all countries, 2
  // "Nvt" only, 4 the treaty countries.
  uint8_t LandenSoort = 1;
  TExitFieldEvent OnExitField;
  // The message of the last validation: the code's message, CR LF, a detail.
  const std::string& MeldingTekst() const { return melding_; }
  TKolomPopUp& PopUp() const { return *popup_; }

  void ZetKolomReadOnly(int col, bool waarde);
  void ZetKolomDisplayNul(int col, bool waarde);
  TvalType KolomValidatie(int32_t kol) const override;
  // The form-wide read-only switch is on or the column is Readonly.
  bool KolomAlleenLezen(int col) override;
  void ZetAlleenLezen(bool aan) override;
  bool AlleenLezenAan() const { return alleenLezen_; }
  // The item number of a cell (logical row); a range error on an overflow.
  int32_t ItemNummer(int32_t kol, int32_t rij) const override;

  // ---- Values (logical rows) ----
  // EGridFout "Type fout bij het brengen van waarden naar scherm." for a value
  // of a kind the column cannot hold.
  void SetWaarde(int32_t kol, int32_t rij, const TWaardeRec& waarde) override;
  void GetWaarde(int32_t kol, int32_t rij, TWaardeRec& waarde) override;
  void ZetTekst(int32_t kol, int32_t rij, const std::string& tekst);
  void ZetGetal(int32_t kol, int32_t rij, int32_t waarde);
  void ZetKarakter(int32_t kol, int32_t rij, const std::string& tekst);

  // ---- The cell store (physical columns and rows) ----
  const std::string& Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& tekst);
  platform::TObject* Objects(int col, int row) const;
  void SetObjects(int col, int row, platform::TObject* object);
  // While updating, changed cells repaint the grid once at the end.
  void BeginUpdate();
  void EndUpdate();
  // The number of rows that hold a written cell.
  int GevuldeRijen() const { return static_cast<int>(cellen_.size()); }

  // ---- Layout ----
  // The grid exactly as large as its columns and shown rows; the total labels
  // and lines under the columns follow.
  void SetSizeGridGoed() override;
  void SetBounds(int left, int top, int width, int height) override;
  // Extra pixels of a column's width (a card box's grid adds some).
  virtual bool HeeftExtraBreedte(int col, int row);
  virtual int ExtraBreedte();
  // Called when pasting or inserting runs past the last row; a card box's grid adds a card.
  virtual void RijenVol() {}

  // ---- Typing, validation and transfer ----
  // Validates and commits the cell being left; (col, row) becomes current, or (-1, -1). 0 = accepted.
  uint8_t VerlaatCel(int col, int row) override;
  uint8_t ControleerHuidigeCel() override;
  // The error code of an edit-form text in a column; the message text is set.
  int ValideerCel(const std::string& tekst, int col);
  // The edit form of a cell text in a column.
  std::string StripString(const std::string& tekst, int col) const;
  TCelPositie GeefCelPositie() const;
  bool IsNumeriekeKolom(TvalType& soort) override;

  // ---- Edit commands ----
  virtual void PopOngedaanMaken();
  virtual void PopKopieer();
  virtual void PopPlak();
  virtual void PopKnip();
  virtual void PopInvoegenBlancoRegel();
  virtual void PopLeegmakenRegel();
  virtual void PopEuroNaarGulden();
  virtual void PopGuldenNaarEuro();
  virtual void PopRekenmachine();
  virtual void PopKalender();
  virtual void PopDatumVandaag();
  virtual void PopLandcode();
  virtual void PopOmzettenNaarIBAN() {}
  virtual void PopMeerdereCellen();
  virtual void PopDoorkopieren();

  void OnthoudUndo(int col, int row);
  bool CelIsLeeg(int col, int row);
  bool RijIsLeeg(int row);
  // Pastes at the current cell, with an undo block first when asked.
  void PlakTekst(const std::string& tekst, bool bewaarUndo);
  // Empties the block (physical rows) with undo.
  void WisCellen(int links, int boven, int onder, int rechts);
  // The paste engine: splits the text into cells on tabs and line breaks,
  // cleans, checks, shows and stores each; false when nothing was left to paste.
  bool PlakInCellen(int col, int row, const std::string& tekst);
  void PlakInEditor(const std::string& tekst);
  void BewaarUndoBlok(int col, int row, const std::string& tekst);
  bool LeegmakenRegel();
  void Doorkopieren();
  void ConverteerValuta(bool naarEuro);
  // The calculator's result (message 1432) into the current cell: appended in
  // a text column, the cell's edit form in a number column, then checked.
  void WMPlakResultaat();
  // Pushes the pending undo record when it belongs to the current cell.
  void BewaarUndo() override;
  const TUndoInfo* OpenUndo() const { return undoGeldig_ ? &undo_ : nullptr; }

  bool Kopieer() override;
  bool Knip() override;
  bool Plak() override;
  bool OngedaanMaken() override;
  bool InvoegenBlancoRegel() override;

  // ---- The binding list's side ----
  platform::TControl& AlsControl() override { return *this; }
  bool KanFocusKrijgen() const override { return TKorCustomGrid::KanFocusKrijgen(); }
  void GaNaarCel(int32_t kol, int32_t rij) override { TKorCustomGrid::GaNaarCel(kol, rij); }
  void HuidigeCel(int32_t& kol, int32_t& rij) const override {
    kol = ColNaarKolom(Col());
    rij = RowNaarRij(Row());
  }
  void VerwerkCelInvoer() override;
  void SetActief(bool aan) override { TKorCustomGrid::SetActief(aan); }
  void ZetOverschrijfModus(bool aan) override { OverwriteMode = aan; }
  void VervangTeksten(const std::function<std::string(const std::string&)>& vervang) override;

  void WndProc(platform::TMessage& bericht) override;

 protected:
  bool CelNietKiesbaar(int x, int y) override;
  void DrawCell(int col, int row, const platform::TRect& r, platform::TGridDrawState state) override;
  bool SelectCell(int col, int row) override;
  void MeerdereCellen() override { PopMeerdereCellen(); }
  void SyncColData() override;
  std::string GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const std::string& tekst) override;
  void ColumnMoved(int van, int naar) override;
  void RowMoved(int van, int naar) override;
  void DoEnter() override;
  void KeyPress(char& key) override;

  // The header texts in row 0 (with fixed rows).
  void ZetKopRegels();
  // AllesAlleenLezen from the columns (with one column object per column).
  void ControleerAllesAlleenLezen();
  // The current column onto the first column with a tab stop.
  void EersteInvoerKolom();
  // Places the total labels and lines of a column.
  void AlignCalcLabels(int col, int links, int breedte);

 private:
  friend class TColObject;
  struct TCel {
    std::string Tekst;
    platform::TObject* Object = nullptr;
  };
  void CelGewijzigd(int col, int row);
  // The column's rules for the key filter and the check.
  int TypeLengte(int col) const;
  void RekenFoutHandler(const std::exception& e);
  void ToonMeldingTekst();
  std::string CelTekstVanBlok(int links, int boven, int rechts, int onder) const;

  bool sizing_ = false;
  TColData colData_;
  std::map<int, std::map<int, TCel>> cellen_;
  uint8_t decimalen_ = 0;
  int editUpdate_ = 0;
  int32_t itemOffset_ = 0;
  bool rekenFout_ = false;
  bool herteken_ = false;
  int bijwerken_ = 0;
  TKolomPopUp* popup_ = nullptr;
  TUndoInfo undo_;
  bool undoGeldig_ = false;
  bool alleenLezen_ = false;
  int textMarge_ = 2;
  std::string melding_;
  bool negeerAlleenLezen_ = false;
  bool geladen_ = false;
};

// The message the grid rewrites its current cell in edit form with (1427).
constexpr platform::UINT WM_CELBEWERKVORM = platform::WM_USER + 403;
