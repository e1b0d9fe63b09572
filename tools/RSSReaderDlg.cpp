/*
 * Shows the filtered news items in a two-column grid and opens the chosen link in the browser. The
 * reader class at the end creates the dialog, passes it its items and frees it again. regels_ and
 * the grid rows run in parallel: row n shows item n, and both KiesRegel and LeesVerder rely on
 * that.
 */
#include "tools/RSSReaderDlg.h"

#include <cstdint>
#include <memory>

#include "framework/Programmas.h"
#include "framework/core/HoofdvensterHaken.h"
#include "platform/Application.h"
#include "platform/core/MsgDlgTypes.h"
#include "tools/core/RSSReader.h"

TRSSLijst::TRSSLijst(platform::TComponent* owner) : platform::TStringGrid(owner) {}

// Moves the selection by one row per wheel event and reports the event as handled, also at the
// first and last row.
bool TRSSLijst::DoMouseWheel(platform::TShiftState, int delta, platform::TPoint) {
  if (RowCount() == 0) return true;
  // A delta of at most 255 as an unsigned 16-bit number is a turn away from the user.
  int naar = static_cast<uint16_t>(delta) <= 255 ? Row() - 1 : Row() + 1;
  if (naar >= 0 && naar < RowCount()) SetRow(naar);
  return true;
}

TRSSReaderDlg::TRSSReaderDlg(platform::TComponent* owner) : platform::TForm(owner) {
  SetCaption("Belastingadvies & Accountancy nieuws");
  SetBounds(0, 0, 560, 380);
  Position = platform::poOwnerFormCenter;
  KeyPreview = true;
  StatusBar1 = platform::Create<platform::TPanel>(this);
  StatusBar1->SetParent(this);
  StatusBar1->SetAlign(platform::alBottom);
  StatusBar1->SetHeight(20);
  StatusBar1->SetAlignment(platform::taLeftJustify);
  StatusBar1->SetCaption("");
  pKnoppen = platform::Create<platform::TPanel>(this);
  pKnoppen->SetParent(this);
  pKnoppen->SetAlign(platform::alBottom);
  pKnoppen->SetHeight(40);
  pKnoppen->SetCaption("");
  bLeesVerder = platform::Create<platform::TButton>(this);
  bLeesVerder->SetParent(pKnoppen);
  bLeesVerder->SetBounds(8, 8, 100, 25);
  bLeesVerder->SetCaption("Lees verder...");
  bLeesVerder->SetEnabled(false);
  bLeesVerder->OnClick = [this](platform::TObject*) { LeesVerder(); };
  bSluiten = platform::Create<platform::TButton>(this);
  bSluiten->SetParent(pKnoppen);
  bSluiten->SetBounds(116, 8, 100, 25);
  bSluiten->SetCaption("Sluiten");
  bSluiten->Cancel = true;
  bSluiten->ModalResult = platform::mrCancel;
  LV1 = platform::Create<TRSSLijst>(this);
  LV1->SetParent(this);
  LV1->SetAlign(platform::alClient);
  LV1->SetFixedCols(0);
  LV1->SetFixedRows(0);
  LV1->SetColCount(2);
  LV1->SetRowCount(0);
  LV1->SetColWidths(0, 400);
  LV1->SetColWidths(1, 140);
  LV1->SetOptions(platform::goRowSelect);
  LV1->OnSelectCell = [this](platform::TObject*, int, int rij, bool&) { KiesRegel(rij); };
  LV1->OnDblClick = [this](platform::TObject*) { LeesVerder(); };
  LV1->OnKeyUp = [this](platform::TObject*, uint16_t& key, platform::TShiftState) {
    if (key == platform::VK_RETURN) LeesVerder();
  };
  // A one-shot timer started by DoShow, so focus and first selection come shortly after showing.
  // It switches itself off first, and KiesRegel is called directly so that the status bar does not
  // depend on SetRow raising an event.
  FocusTimer = platform::Create<platform::TTimer>(this);
  FocusTimer->SetEnabled(false);
  FocusTimer->SetInterval(50);
  FocusTimer->SetOnTimer([this](platform::TObject*) {
    FocusTimer->SetEnabled(false);
    if (LV1->CanFocus()) LV1->SetFocus();
    if (!regels_.empty()) {
      LV1->SetRow(0);
      KiesRegel(0);
    }
  });
}

void TRSSReaderDlg::ToonBerichten(const std::vector<TRSSData>& items) {
  regels_.clear();
  LV1->SetRowCount(0);
  for (const TRSSData& d : items) {
    // Only items with Gefilterd set are listed. Skipped ones take no row, which keeps the row
    // number equal to the index in regels_.
    if (!d.Gefilterd) continue;
    regels_.push_back(d);
    const int rij = static_cast<int>(regels_.size()) - 1;
    LV1->SetRowCount(rij + 1);
    LV1->SetCells(0, rij, " " + d.Titel);
    LV1->SetCells(1, rij, d.Datum);
    platform::Application().ProcessMessages();
  }
  // With no item left, the dialog does not appear at all.
  if (!regels_.empty()) ShowModal();
}

void TRSSReaderDlg::DoShow() {
  platform::TForm::DoShow();
  FocusTimer->SetEnabled(true);
}

void TRSSReaderDlg::KiesRegel(int regel) {
  StatusBar1->SetCaption("");
  // A row outside the list leaves the status bar empty and the button as it was.
  if (regel < 0 || regel >= static_cast<int>(regels_.size())) return;
  // A link of another scheme (file:, smb:, a local path) is shown as text only.
  const std::string& link = regels_[static_cast<size_t>(regel)].Link;
  StatusBar1->SetCaption(link);
  bLeesVerder->SetEnabled(IsWebAdres(link));
}

void TRSSReaderDlg::LeesVerder() {
  const int regel = LV1->Row();
  if (regel < 0 || regel >= static_cast<int>(regels_.size())) return;
  const std::string& link = regels_[static_cast<size_t>(regel)].Link;
  // Tested again here, because a double click and Return arrive without passing the button that
  // KiesRegel disables.
  if (IsWebAdres(link)) Browse(link);
}

namespace {

class TRSSReaderMetDlg final : public TRSSReader {
 public:
  using TRSSReader::TRSSReader;
  void ToonBerichten(platform::TComponent* eigenaar, const std::string& caption) override {
    auto* dlg = platform::Create<TRSSReaderDlg>(eigenaar);
    // Frees the dialog when the scope ends, also when filling or showing it throws.
    struct Vrij {
      TRSSReaderDlg* d;
      ~Vrij() { d->Free(); }
    } vrij{dlg};
    if (!caption.empty()) dlg->SetCaption(caption);
    dlg->ToonBerichten(Items());
  }
};

}  // namespace

void InstalleerRSSReader() {
  HoofdvensterHaken().MaakRssLezer = [](const std::atomic<bool>* stop, TKorRSSLezer::TResultaat resultaat) {
    auto lezer = std::make_unique<TRSSReaderMetDlg>(stop, std::move(resultaat));
    // Queues the reader's calls for the main thread, where windows have to be created and shown.
    lezer->NaarHoofdThread = [](std::function<void()> aanroep) { platform::QueueNaarHoofdThread(std::move(aanroep)); };
    return std::unique_ptr<TKorRSSLezer>(std::move(lezer));
  };
}
