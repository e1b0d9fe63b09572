/*
 * Lists the topics that BouwOnderwerpen yields for a component, a search key and a program, and
 * opens the chosen one. ZetTarvok hands over the component and key before the dialog is shown;
 * DoShow then sets the check boxes and rebuilds the list only when the key, program or component
 * differs from the last build. The lines of the list box and regels_ share one order, so an index
 * in the one is used directly in the other. Opening a topic hides the dialog first and closes it
 * afterwards, also when opening fails.
 */
#include "tools/TarvokRuvDlg.h"

#include "framework/core/StrTypes.h"
#include "platform/Application.h"
#include "platform/ControlBouw.h"
#include "tools/KorTarvok.h"

using namespace platform;

TTarvokSelectDlg::TTarvokSelectDlg(TComponent* owner) : TKorDlgForm(owner) {
  SetCaption("Relevante onderwerpen in Pellion Tarvok");
  SetBorderStyle(bsSizeable);
  SetBounds(0, 0, 460, 360);
  Position = poScreenCenter;

  lbRuv = new TListBox(this);
  lbRuv->SetParent(this);
  lbRuv->SetBounds(8, 8, 436, 230);
  lbRuv->SetAnchors(akLeft | akTop | akRight | akBottom);
  lbRuv->OnClick = [this](TObject*) { RegelGekozen(); };
  lbRuv->OnDblClick = [this](TObject*) { ToonOnderwerp(); };
  lbRuv->OnKeyUp = [this](TObject*, uint16_t& key, TShiftState) {
    // Enter, a double click and the button all end in ToonOnderwerp, which checks the selection
    // itself, so none of them needs its own check.
    if (key == VK_RETURN) ToonOnderwerp();
  };
  lbRuv->OnDrawItem = [this](TObject*, int index, const TRect& r, TOwnerDrawState staat) {
    TekenRegel(index, r, staat);
  };

  lbTarvokName = new TLabel(this);
  lbTarvokName->SetParent(this);
  lbTarvokName->SetBounds(8, 244, 436, 16);
  lbTarvokName->SetAnchors(akLeft | akRight | akBottom);
  lbTarvokName->SetCaption("In Pellion ...");

  auto vak = [this](const char* tekst, int links, int breedte) {
    auto* c = Maak<TCheckBox>(this, links, 266, breedte, 20);
    c->SetAnchors(akLeft | akBottom);
    c->SetCaption(tekst);
    return c;
  };
  cbAlles = vak("Alles tonen", 8, 110);
  cbAlles->SetHint("Toon alle verwijzingen naar de tarvok(ken)");
  cbAlles->ShowHint = true;
  cbAlles->OnClick = [this](TObject*) {
    BouwLijst();
    ZetTonenUit();
  };
  cbKleuren = vak("Kleuren", 124, 90);
  cbKleuren->SetHint("Geef iedere tarvok een andere kleur");
  cbKleuren->ShowHint = true;
  // TekenRegel draws lines only in the owner-drawn style; in the standard style the list box draws
  // the titles itself.
  cbKleuren->OnClick = [this](TObject*) { lbRuv->SetStyle(cbKleuren->Checked() ? lbOwnerDrawFixed : lbStandard); };
  cbOpCdRom = vak("op cd-rom", 220, 110);
  cbOpCdRom->OnClick = [this](TObject*) { ZetTonenUit(); };

  bbRuvOk = new TBitBtn(this);
  bbRuvOk->SetParent(this);
  bbRuvOk->SetBounds(276, 296, 80, 26);
  bbRuvOk->SetAnchors(akRight | akBottom);
  bbRuvOk->SetCaption("&Tonen");
  bbRuvOk->SetDefault(false);
  bbRuvOk->OnClick = [this](TObject*) { ToonOnderwerp(); };
  bbTerug = new TBitBtn(this);
  bbTerug->SetParent(this);
  bbTerug->SetBounds(364, 296, 80, 26);
  bbTerug->SetAnchors(akRight | akBottom);
  bbTerug->SetCaption("Sluiten");
  bbTerug->Cancel = true;
  bbTerug->OnClick = [this](TObject*) { Close(); };
  bbRuvOk->SetEnabled(false);
}

void TTarvokSelectDlg::ZetTarvok(TKorTarvok* tarvok, const std::string& zoekSleutel) {
  // Another component voids the list, even when the key and program stay equal; DoShow then builds
  // it anew. The pointer is kept but not owned here.
  if (tarvok != tarvok_) gebouwd_ = false;
  tarvok_ = tarvok;
  zoekSleutel_ = zoekSleutel;
  if (!tarvok_) {
    regels_.clear();
    lbRuv->Items().Clear();
  }
}

void TTarvokSelectDlg::DoShow() {
  TKorDlgForm::DoShow();
  cbAlles->SetChecked(false);
  bool kleuren = tarvok_ && tarvok_->OfferColor;
  cbKleuren->SetVisible(kleuren);
  if (!kleuren) cbKleuren->SetChecked(false);
  bool alles = tarvok_ && tarvok_->CanShowAll;
  cbAlles->SetVisible(alles);
  cbOpCdRom->SetEnabled(tarvok_ && tarvok_->HeeftPdf());
  // A disabled box must not stay checked, since ToonOnderwerp reads its state to choose between
  // tmLokaal and tmOnline.
  if (!cbOpCdRom->Enabled()) cbOpCdRom->SetChecked(false);
  lbTarvokName->SetVisible(tarvok_ && tarvok_->ShowName);
  // With fewer than two almanacs there is nothing to tell apart by colour.
  if (!tarvok_ || tarvok_->Aantal() < 2) cbKleuren->SetVisible(false);
  std::string sleutel = KleineLetters(Trim(zoekSleutel_));
  std::string programma = tarvok_ ? tarvok_->ProgrammaSleutel() : std::string();
  // The key is compared trimmed and in lower case, as BouwLijst stores it: " Abc " after "abc"
  // does not cause a rebuild.
  if (!gebouwd_ || sleutel != gebouwdZoek_ || programma != gebouwdProgramma_) BouwLijst();
  ZetTonenUit();
}

void TTarvokSelectDlg::DoHide() {
  TKorDlgForm::DoHide();
  if (tarvok_ && tarvok_->onHideDialog) tarvok_->onHideDialog(tarvok_);
}

// Also notes the key and program it built for, even when there is no component and the list stays
// empty. It does not touch the button, so callers run ZetTonenUit after it.
void TTarvokSelectDlg::BouwLijst() {
  lbRuv->Items().Clear();
  regels_.clear();
  gebouwdZoek_ = KleineLetters(Trim(zoekSleutel_));
  gebouwdProgramma_ = tarvok_ ? tarvok_->ProgrammaSleutel() : std::string();
  gebouwd_ = true;
  if (!tarvok_) return;
  regels_ = BouwOnderwerpen(tarvok_->Almanakken(), zoekSleutel_, gebouwdProgramma_, cbAlles->Checked(),
                            tarvok_->MaxLength);
  std::vector<std::string> teksten;
  for (const auto& r : regels_) teksten.push_back(r.Titel);
  lbRuv->Items().Assign(teksten);
  if (!regels_.empty()) {
    lbRuv->SetItemIndex(0);
    lbTarvokName->SetCaption("In " + regels_.front().Info->Naam);
  }
}

void TTarvokSelectDlg::RegelGekozen() {
  int i = lbRuv->ItemIndex();
  if (i >= 0 && static_cast<size_t>(i) < regels_.size()) lbTarvokName->SetCaption("In " + regels_[i].Info->Naam);
  ZetTonenUit();
}

void TTarvokSelectDlg::ZetTonenUit() {
  int i = lbRuv->ItemIndex();
  bbRuvOk->SetEnabled(i >= 0 && static_cast<size_t>(i) < regels_.size());
}

void TTarvokSelectDlg::ToonOnderwerp() {
  int i = lbRuv->ItemIndex();
  if (!bbRuvOk->Enabled() || i < 0 || static_cast<size_t>(i) >= regels_.size()) return;
  // A copy, because the messages handled below may rebuild regels_, which would leave a reference
  // dangling. The mode is read before hiding for the same reason.
  TDispInfo regel = regels_[static_cast<size_t>(i)];
  int32_t modus = cbOpCdRom->Checked() ? tmLokaal : tmOnline;
  Hide();
  Application().ProcessMessages();
  try {
    regel.Info->Toon(*regel.Record, modus);
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

void TTarvokSelectDlg::TekenRegel(int index, const TRect& r, TOwnerDrawState staat) {
  // The list box may ask for a line that regels_ does not hold; such a line is left undrawn.
  if (index < 0 || static_cast<size_t>(index) >= regels_.size()) return;
  TCanvas& c = lbRuv->Canvas();
  bool gekozen = staat & odSelected;
  c.Brush().Color = gekozen ? clNavy : static_cast<TColor>(regels_[static_cast<size_t>(index)].Info->Kleur);
  c.FillRect(r);
  c.Font().SetColor(gekozen ? clWhite : clBlack);
  // The clear brush keeps the text from painting its own background over the fill; solid is put
  // back afterwards for the next drawing.
  c.Brush().Style = bsClear;
  c.TextOut(r.Left + 2, r.Top, regels_[static_cast<size_t>(index)].Titel);
  c.Brush().Style = bsSolid;
}
