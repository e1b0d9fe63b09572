// The word-processing pack's dialogs for an editor: font, find, replace,
// a new table, printer set-up and the print preview.
#include <algorithm>

#include "platform/Buttons.h"
#include "platform/CanvasAfdruk.h"
#include "platform/ControlBouw.h"
#include "platform/FontDialog.h"
#include "platform/PrinterSetup.h"
#include "platform/Spin.h"
#include "platform/StdCtrls.h"
#include "platform/WPRichText.h"
#include "platform/core/MsgDlgTypes.h"
#include "platform/core/Printers.h"

namespace platform {

namespace {

// The find and replace form: a text, for replacing a second one.
class TWPZoekForm : public TForm {
 public:
  // Builds both forms. With vervangen the second text field pushes the check box from y = 40 to 72
  // and the buttons from 68 to 100. Without it Door stays null, so a caller may read Door only
  // from a form made for replacing.
  TWPZoekForm(TComponent* owner, bool vervangen) : TForm(owner) {
    SetName(vervangen ? "WPReplaceDlg" : "WPFindDlg");
    SetCaption(vervangen ? "Vervangen" : "Zoeken");
    Position = poScreenCenter;
    SetBounds(0, 0, 380, vervangen ? 150 : 120);
    Maak<TLabel>(this, 8, 12, 110, 17, "Zoeken naar:");
    Zoek = Maak<TEdit>(this, 120, 8, 240, 23);
    int y = 40;
    if (vervangen) {
      Maak<TLabel>(this, 8, 44, 110, 17, "Vervangen door:");
      Door = Maak<TEdit>(this, 120, 40, 240, 23);
      y = 72;
    }
    Hoofdletters = Maak<TCheckBox>(this, 8, y, 200, 20, "Hoofdlettergevoelig");
    Ok = Maak<TButton>(this, 200, y + 28, 75, 25, vervangen ? "Alles vervangen" : "Zoeken");
    Ok->ModalResult = mrOk;
    Ok->SetDefault(true);
    Annuleer = Maak<TButton>(this, 285, y + 28, 75, 25, "Annuleren");
    Annuleer->ModalResult = mrCancel;
    Annuleer->Cancel = true;
  }
  TEdit* Zoek = nullptr;
  TEdit* Door = nullptr;
  TCheckBox* Hoofdletters = nullptr;
  TButton* Ok = nullptr;
  TButton* Annuleer = nullptr;
};

// The size of a new table: columns and rows.
class TWPTabelForm : public TForm {
 public:
  explicit TWPTabelForm(TComponent* owner) : TForm(owner) {
    SetName("WPTableDlg");
    SetCaption("Tabel invoegen");
    SetBorderStyle(bsDialog);
    Position = poScreenCenter;
    SetBounds(0, 0, 260, 130);
    Maak<TLabel>(this, 8, 12, 100, 17, "Kolommen:");
    Kolommen = Maak<TSpinEdit>(this, 110, 8, 60, 23);
    Kolommen->SetName("Kolommen");
    Maak<TLabel>(this, 8, 44, 100, 17, "Rijen:");
    Rijen = Maak<TSpinEdit>(this, 110, 40, 60, 23);
    Rijen->SetName("Rijen");
    // Both fields run from 1 to 63, the same limits InsertTable applies, and start at 2.
    for (TSpinEdit* s : {Kolommen, Rijen}) {
      s->SetMinValue(1);
      s->SetMaxValue(63);
      s->SetValue(2);
    }
    Ok = Maak<TButton>(this, 90, 74, 75, 25, "OK");
    Ok->ModalResult = mrOk;
    Ok->SetDefault(true);
    Annuleer = Maak<TButton>(this, 172, 74, 75, 25, "Annuleren");
    Annuleer->ModalResult = mrCancel;
    Annuleer->Cancel = true;
  }
  TSpinEdit* Kolommen = nullptr;
  TSpinEdit* Rijen = nullptr;
  TButton* Ok = nullptr;
  TButton* Annuleer = nullptr;
};

}  // namespace

// Returns true when a table was inserted. The read-only test comes first, so the form is not shown
// for a text that cannot change.
bool TWPRichText::TableDialog() {
  if (ReadOnly()) return false;
  auto* f = Create<TWPTabelForm>(nullptr);
  bool gemaakt = false;
  try {
    if (f->ShowModal() == mrOk) {
      InsertTable(f->Rijen->Value(), f->Kolommen->Value());
      gemaakt = true;
    }
  } catch (...) {
    // The form has no owner that would free it, so the error path frees it before passing the
    // exception on.
    f->Free();
    throw;
  }
  f->Free();
  return gemaakt;
}

bool TWPRichText::FontDialog() {
  TFontDialog dlg(nullptr);
  // The dialog opens with the font at the cursor. After OK its name and size go to the whole
  // selection, also where the text had several fonts.
  dlg.Font().SetName(FontName());
  dlg.Font().SetSize(FontSize());
  if (!dlg.Execute()) return false;
  SetFontName(dlg.Font().Name());
  SetFontSize(dlg.Font().Size());
  return true;
}

// Searches onward from the cursor. Cancelling and finding nothing both give false.
bool TWPRichText::FindDialog() {
  auto* f = Create<TWPZoekForm>(nullptr, false);
  bool gevonden = false;
  try {
    if (f->ShowModal() == mrOk) gevonden = Find(f->Zoek->Text(), f->Hoofdletters->Checked());
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
  return gevonden;
}

// Returns true when at least one place was replaced, so cancelling and finding nothing look the
// same to the caller.
bool TWPRichText::ReplaceDialog() {
  auto* f = Create<TWPZoekForm>(nullptr, true);
  int n = 0;
  try {
    // Reads Door, which exists because the form was made with vervangen set.
    if (f->ShowModal() == mrOk) n = ReplaceAll(f->Zoek->Text(), f->Door->Text(), f->Hoofdletters->Checked());
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
  return n > 0;
}

bool TWPRichText::PrinterSetupDialog() { return PrinterSetupDialoog(Printer()); }

// ---- the print preview ------------------------------------------------------------

class TPaginaVlak : public TCustomControl {
 public:
  TPaginaVlak(TComponent* owner, TWPPreviewDlg* dlg) : TCustomControl(owner), dlg_(dlg) {}

 protected:
  // Keeps no page state of its own; the dialog picks the page and the scale at each paint, so
  // Invalidate is enough after a change.
  void Paint() override { dlg_->TekenPagina(Canvas(), ClientWidth(), ClientHeight()); }

 private:
  TWPPreviewDlg* dlg_;
};

TWPPreviewDlg::TWPPreviewDlg(TComponent* owner) : TForm(owner) {
  SetName("WPPreviewDlg");
  SetCaption("Print-Preview");
  Position = poScreenCenter;
  SetBounds(0, 0, 319, 426);
  auto* balk = Maak<TPanel>(this, 0, 0, 319, 30);
  balk->SetAlign(alTop);
  auto* vorige = Maak<TButton>(balk, 4, 3, 30, 24, "<");
  // The page buttons do not test for the first or last page; Ververs brings the number back into
  // range.
  vorige->OnClick = [this](TObject*) { VorigePagina(); };
  auto* volgende = Maak<TButton>(balk, 38, 3, 30, 24, ">");
  volgende->OnClick = [this](TObject*) { VolgendePagina(); };
  nummer_ = Maak<TLabel>(balk, 76, 8, 120, 17);
  auto* sluit = Maak<TButton>(balk, 240, 3, 70, 24, "Sluiten");
  sluit->ModalResult = mrCancel;
  sluit->Cancel = true;
  vlak_ = Create<TPaginaVlak>(this, this);
  // The surface takes the space the button bar leaves, so the page is scaled anew when the form
  // changes size.
  vlak_->SetParent(this);
  vlak_->SetAlign(alClient);
  vlak_->SetColor(clBtnShadow);
}

// Counts pages in a layout at 72 dpi, while TekenPagina lays out at the resolution of its scale.
// Line breaks may differ between the two, which is why that method limits Pagina again.
int TWPPreviewDlg::Paginas() const { return Editor ? TWPPaginering(*Editor, 72, 72).Paginas() : 0; }

void TWPPreviewDlg::TekenPagina(TCanvas& canvas, int breedte, int hoogte) {
  if (!Editor) return;
  const TRtfPagina& p = Editor->PageSize;
  // The page fitted into the area at the zoom.
  const double schaal =
      std::min((breedte - 8) / (p.Breedte / 1440.0), (hoogte - 8) / (p.Hoogte / 1440.0)) * Zoom / 100.0;
  // The scale is in pixels per inch: a page of 12240 by 15840 twips is 8.5 by 11 inches, so an
  // area of 348 by 448 less 4 pixels on each side gives 340 / 8.5 = 440 / 11 = 40 dpi at zoom 100.
  // The floor of 10 also catches an area too small to hold the edges.
  const int dpi = std::max(10, static_cast<int>(schaal));
  const TWPPaginering pag(*Editor, dpi, dpi);
  Pagina = std::clamp(Pagina, 1, pag.Paginas());
  // Multiplies before dividing, as whole-number division first would lose the fraction of an inch.
  // At 40 dpi 12240 twips become 340 pixels.
  const int b = p.Breedte * dpi / 1440, h = p.Hoogte * dpi / 1440;
  canvas.Brush().Color = clWhite;
  canvas.Brush().Style = bsSolid;
  canvas.FillRect(Rect(4, 4, 4 + b, 4 + h));
  // The wrapper lets the printing code draw on the screen, so preview and print share
  // TWPPaginering::Teken.
  std::unique_ptr<TAfdrukCanvas> c = MaakAfdrukCanvas(canvas);
  pag.Teken(Pagina, *c, 4, 4);
}

void TWPPreviewDlg::Ververs() {
  const int n = Paginas();
  // Without an editor n is 0; the inner max keeps the upper bound from falling below the lower
  // one, which std::clamp does not allow. Page 4 of 3 becomes 3.
  Pagina = std::clamp(Pagina, 1, std::max(1, n));
  nummer_->SetCaption(std::to_string(Pagina) + " / " + std::to_string(n));
  vlak_->Invalidate();
}

void TWPPreviewDlg::VolgendePagina() {
  ++Pagina;
  Ververs();
}

void TWPPreviewDlg::VorigePagina() {
  --Pagina;
  Ververs();
}

// Ververs runs first so that number and page are right when the form appears. The result is true
// however the form was closed.
bool TWPPreviewDlg::Execute() {
  Ververs();
  ShowModal();
  return true;
}

void TWPRichText::PreviewDialog(const std::string& titel) {
  auto* dlg = Create<TWPPreviewDlg>(nullptr);
  // Set before Execute, which counts the pages through it. The dialog is freed before this method
  // returns, so the pointer does not outlive the editor.
  dlg->Editor = this;
  if (!titel.empty()) dlg->SetCaption(titel);
  try {
    dlg->Execute();
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->Free();
}

}  // namespace platform
