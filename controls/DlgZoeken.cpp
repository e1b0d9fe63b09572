/*
 * Works on a search record handed in by the caller, which is held by pointer and so must outlive
 * the window. Typing writes the text into the record, searches at once and queues the found
 * entries; the timer moves the newest result into getoond_ and fills the list from it in the same
 * order. A list index is therefore also an index in getoond_, which is how a choice finds its
 * entry.
 */
#include "controls/DlgZoeken.h"

#include "framework/VarList.h"
#include "framework/core/StrTypes.h"
#include "platform/ControlBouw.h"

TdlgZoeken::TdlgZoeken(platform::TComponent* owner) : TKorDlgForm(owner) {
  SetCaption("Zoeken");
  HelpContext = 2022;
  Position = platform::poScreenCenter;
  SetBounds(0, 0, 360, 330);
  auto label = [this](const std::string& tekst, int top) {
    platform::MaakMetTekst<platform::TLabel>(this, "", tekst, 12, top, 200, 16);
  };
  label("Zoeken naar:", 10);
  SearchKey1 = platform::Create<platform::TEdit>(this);
  SearchKey1->SetParent(this);
  SearchKey1->SetBounds(12, 28, 330, 22);
  SearchKey1->OnChange = [this](platform::TObject*) { ZoekTekstGewijzigd(); };
  SearchKey1->OnKeyDown = [this](platform::TObject*, uint16_t& key, platform::TShiftState) {
    // Enter moves to the list, as Down does, instead of choosing; the zeroed key counts as
    // handled.
    if (key == platform::VK_RETURN || key == platform::VK_DOWN) {
      key = 0;
      KorListBox1->SetFocus();
    }
  };
  label("Gevonden onderwerpen:", 58);
  KorListBox1 = platform::Create<TKorListBox>(this);
  KorListBox1->SetParent(this);
  KorListBox1->SetBounds(12, 76, 330, 200);
  KorListBox1->OnDblClick = [this](platform::TObject*) { Kies(); };
  auto knop = [this](const std::string& tekst, int links) {
    return platform::MaakMetTekst<platform::TButton>(this, "", tekst, links, 288, 90, 25);
  };
  bbOk = knop("OK", 12);
  bbOk->SetDefault(true);
  bbOk->OnClick = [this](platform::TObject*) { Kies(); };
  bbAnnuleer = knop("Annuleren", 110);
  bbAnnuleer->Cancel = true;
  bbAnnuleer->ModalResult = platform::mrCancel;
  bbHelp = knop("Help", 252);
  bbHelp->OnClick = [this](platform::TObject*) { ToonHelp(); };
  Timer1 = platform::Create<platform::TTimer>(this);
  Timer1->SetInterval(100);
  Timer1->SetOnTimer([this](platform::TObject*) { ToonWachtrij(); });
}

void TdlgZoeken::initialiseer(void* data) {
  rec_ = static_cast<TzoekenRec*>(data);
  KoppelControl(*SearchKey1);
  bbOk->SetEnabled(false);
  if (!rec_) return;
  // Cleared at the start, so a cancelled search leaves no entry of an earlier one.
  rec_->Gevonden = nullptr;
  SearchKey1->SetCaption(rec_->ZoekTekst);
  SearchKey1->SelectAll();
  SetActiveControl(SearchKey1);
}

void TdlgZoeken::ZoekTekstGewijzigd() {
  if (!rec_) return;
  rec_->ZoekTekst = SearchKey1->Caption();
  std::vector<TTocRec*> gevonden;
  // A blank text searches nothing but still queues an empty result, which clears the list at the
  // next tick.
  if (!Trim(rec_->ZoekTekst).empty()) {
    if (rec_->Lijst) ZoekTocWoorden(*rec_->Lijst, rec_->ZoekTekst, gevonden);
    bbOk->SetEnabled(!gevonden.empty());
  }
  wachtrij_.push_back(std::move(gevonden));
  // Kies refuses index -1, so a selection made in the older list cannot be taken for the new text.
  KorListBox1->SetItemIndex(-1);
}

void TdlgZoeken::ToonWachtrij() {
  if (wachtrij_.empty()) return;
  // With three results waiting, the third is shown and the first two are dropped.
  getoond_ = std::move(wachtrij_.back());
  wachtrij_.clear();
  std::vector<std::string> teksten;
  for (const TTocRec* r : getoond_) teksten.push_back(r->Sleutel.empty() ? r->Titel : r->Sleutel);
  KorListBox1->Items().Assign(teksten);
}

void TdlgZoeken::Kies() {
  int i = KorListBox1->ItemIndex();
  if (!rec_ || i < 0 || i >= static_cast<int>(getoond_.size())) return;
  rec_->Gevonden = getoond_[static_cast<size_t>(i)];
  SetModalResult(platform::mrOk);
}

void TdlgZoeken::DoClose(platform::TCloseAction& actie) {
  // Stored on every close, also after Cancel.
  if (rec_) rec_->GekozenIndex = KorListBox1->ItemIndex();
  TKorDlgForm::DoClose(actie);
}
