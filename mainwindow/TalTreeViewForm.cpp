/*
 * Shows the pages of the current screen as a tree and keeps it in step with the main window in
 * both directions. The main window calls in through hooks set in the constructor: a started screen
 * rebuilds the tree, a page change selects its node. The other way, a newly focused node makes the
 * main window jump to that page. The Bezig flag stops these two from setting each other off. Each
 * node carries its number in the page list in a hidden column, and the warning icons are redrawn
 * when nodes are built, updated, opened or closed.
 */
#include "mainwindow/TalTreeViewForm.h"

#include <exception>
#include <string>
#include <vector>

#include "controls/KorImages.h"
#include "framework/KleurSchema.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/core/HoogsteNiveau.h"
#include "mainwindow/core/KlantSchermKeten.h"
#include "mainwindow/QhHoofdForm.h"
#include "mainwindow/QhSubForm.h"
#include "platform/Application.h"
#include "platform/ImgList.h"
#include "platform/Messages.h"

using namespace platform;

TfrmTalTreeView* frmTalTreeView = nullptr;

namespace {

// Sets the flag and clears it at the end of the scope, also after an error.
struct TBezig {
  bool& vlag;
  explicit TBezig(bool& v) : vlag(v) { vlag = true; }
  ~TBezig() { vlag = false; }
};

TKlantScherm HuidigScherm() {
  TKorHoofdForm* h = HoofdVenster();
  return h && h->HuidigeSubForm ? KlantSchermVan(h->HuidigeSubForm->Name()) : TKlantScherm::Geen;
}

}  // namespace

TfrmTalTreeView::TfrmTalTreeView(TComponent* owner) : TKorChildForm(owner) {
  // Set before the tree exists, so that events during construction do not navigate; DoShow clears
  // it.
  Bezig = true;
  SetName("frmTalTreeView");
  SetBounds(0, 0, 185, 400);
  cxTreeHorizontalView = Create<TTreeList>(this);
  cxTreeHorizontalView->SetName("cxTreeHorizontalView");
  cxTreeHorizontalView->SetParent(this);
  cxTreeHorizontalView->SetAlign(alClient);
  cxTreeHorizontalView->VoegKolomToe("Rubriek", 143, 20);
  cxTreeHorizontalView->VoegKolomToe("", 24, 0);
  cxTreeHorizontalView->VoegKolomToe("", 0, 0);
  cxTreeHorizontalView->SetKolomZichtbaar(KolomIndex, false);
  cxTreeHorizontalView->OnFocusedNodeChanged = [this](TObject*, TTreeListNode*) { SelectieGewijzigd(); };
  cxTreeHorizontalView->OnExpanded = [this](TObject*, TTreeListNode*) { TekenNiveaus(); };
  cxTreeHorizontalView->OnCollapsed = [this](TObject*, TTreeListNode*) { TekenNiveaus(); };
  cxTreeHorizontalView->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { Toets(key, shift); };
  cxTreeHorizontalView->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { MuisNeer(); };
  cxTreeHorizontalView->OnResize = [this](TObject*) { PasKolommenAan(); };
  Geinitialiseerd = true;
  frmTalTreeView = this;
  // The hooks hold `this`, so the destructor has to take them back. With an owner that is no
  // TKorHoofdForm the tree stays unconnected.
  if (TKorHoofdForm* h = dynamic_cast<TKorHoofdForm*>(owner)) {
    h->OpKleurWisselBoom = [this] { PasStijlenToe(); };
    h->OpTocWissel = [this](int32_t index) { SetSelected(index); };
    h->OpSubFormGestart = [this](TTocList* lijst, int32_t nr) { BouwBoom(lijst, nr); };
    h->OpActiveerBoom = [this] { ZetFocus(); };
    if (auto* qh = dynamic_cast<TqhHoofdForm*>(h)) qh->OpWaarschuwingenBoom = [this] { VernieuwWaarschuwingen(); };
  }
}

TfrmTalTreeView::~TfrmTalTreeView() {
  if (frmTalTreeView == this) frmTalTreeView = nullptr;
  // A main window that is itself being destroyed is left alone; otherwise the hooks are emptied,
  // since they would call into a freed tree.
  if (TKorHoofdForm* h = dynamic_cast<TKorHoofdForm*>(Owner()); h && !h->Destroying()) {
    h->OpKleurWisselBoom = nullptr;
    h->OpTocWissel = nullptr;
    h->OpSubFormGestart = nullptr;
    h->OpActiveerBoom = nullptr;
    if (auto* qh = dynamic_cast<TqhHoofdForm*>(h)) qh->OpWaarschuwingenBoom = nullptr;
  }
}

void TfrmTalTreeView::DoShow() {
  TKorChildForm::DoShow();
  Bezig = false;
  PasKolommenAan();
}

void TfrmTalTreeView::Resize() {
  TKorChildForm::Resize();
  PasKolommenAan();
}

// Reads the page number back from the hidden column: "12" gives 12; no node, an empty text or a
// text that is no number gives -1.
int32_t TfrmTalTreeView::TocIndex(const TTreeListNode* knoop) {
  if (!knoop) return -1;
  const std::string& t = knoop->Texts(KolomIndex);
  try {
    return t.empty() ? -1 : static_cast<int32_t>(std::stol(t));
  } catch (const std::exception&) {
    return -1;
  }
}

// ---- Building and following ------------------------------------------------------------

void TfrmTalTreeView::BouwBoom(TTocList* lijst, int32_t schermNr) {
  {
    TBezig bezig(Bezig);
    cxTreeHorizontalView->BeginUpdate();
    cxTreeHorizontalView->Clear();
    // Holds, per level, the parent for the next node of that level. A level 2 node goes to the
    // root and is stored at 3, so a following level 3 node hangs under it.
    TTreeListNode* ouders[8] = {};
    for (int i = 0; lijst && i < lijst->Count(); ++i) {
      const TTocRec* r = lijst->GetTocRec(i);
      if (!r || r->SubFormIndex != schermNr || r->Niveau <= 1) continue;
      // Deeper levels are treated as 6, so the highest index written below is 7, the last of
      // `ouders`.
      const int niveau = std::min(r->Niveau, 6);
      TTreeListNode* ouder = niveau > 2 ? ouders[niveau] : nullptr;
      TTreeListNode* knoop = cxTreeHorizontalView->AddChild(
          ouder, {r->Titel, std::to_string(r->PaginaNiveau), std::to_string(i)});
      ouders[niveau + 1] = knoop;
    }
    cxTreeHorizontalView->EndUpdate();
  }
  TekenNiveaus();
  SetPaginaIndex(11);
}

// Follows a page change made elsewhere: closes the tree, opens the path to the node and focuses
// it. Bezig keeps that focus from starting a new jump. A number without a node gives an error
// message that lists the nodes present.
void TfrmTalTreeView::SetSelected(int32_t tocNr) {
  if (!Geinitialiseerd || Bezig || HuidigScherm() == TKlantScherm::Klantenlijst) return;
  {
    TBezig bezig(Bezig);
    TTreeList& boom = *cxTreeHorizontalView;
    boom.BeginUpdate();
    boom.FullCollapse();
    TTreeListNode* gevonden = nullptr;
    for (int i = 0; i < boom.Count() && !gevonden; ++i)
      if (TocIndex(boom.Node(i)) == tocNr) gevonden = boom.Node(i);
    if (gevonden) {
      for (TTreeListNode* k = gevonden; k; k = k->Parent()) k->Expand(false);
      boom.SetFocusedNode(gevonden);
    }
    boom.EndUpdate();
    if (!gevonden) {
      std::string tekst = "SetSelected:  Tocnr " + std::to_string(tocNr) + " niet gevonden in " +
                          std::to_string(boom.Count()) + " nodes";
      for (int i = 0; i < boom.Count(); ++i)
        tekst += "\r\n" + boom.Node(i)->Texts(KolomRubriek) + "  " + boom.Node(i)->Texts(KolomIndex);
      ToonMelding(tekst, mtError, mbOKOnly, 0);
    }
  }
  // Comes after the folding, because the icon of a closed node also depends on its children.
  TekenNiveaus();
}

void TfrmTalTreeView::VernieuwWaarschuwingen() {
  if (PaginaIndex != 11) return;
  TKorHoofdForm* h = HoofdVenster();
  if (!h || !h->TocLijst) return;
  cxTreeHorizontalView->BeginUpdate();
  for (int i = 0; i < cxTreeHorizontalView->Count(); ++i) {
    TTreeListNode* k = cxTreeHorizontalView->Node(i);
    // Only the level text is renewed, so the folding and the focus stay as they are.
    if (const TTocRec* r = h->TocLijst->GetTocRec(TocIndex(k))) k->SetTexts(KolomNiveau, std::to_string(r->PaginaNiveau));
  }
  cxTreeHorizontalView->EndUpdate();
  TekenNiveaus();
  cxTreeHorizontalView->Invalidate();
}

// Gives the level to draw for a node. Children count only while the node is closed, as their own
// icons are then out of sight: a closed node with level 1 and children at 0 and 3 passes 1, true
// and {0, 3} on.
int32_t TfrmTalTreeView::HoogsteNiveau(TTreeListNode* knoop, int kolom) const {
  if (!knoop) return 0;
  int32_t eigen = 0;
  try {
    const std::string& t = knoop->Texts(kolom);
    eigen = t.empty() ? 0 : static_cast<int32_t>(std::stol(t));
  } catch (const std::exception&) {
    eigen = 0;
  }
  const bool ingeklapt = knoop->Count() > 0 && !knoop->Expanded();
  std::vector<int32_t> kinderen;
  if (ingeklapt)
    for (int i = 0; i < knoop->Count(); ++i) kinderen.push_back(HoogsteNiveau(knoop->Item(i), kolom));
  return ::HoogsteNiveau(eigen, ingeklapt, kinderen);
}

void TfrmTalTreeView::TekenNiveaus() {
  TImageList* beelden = dmKorImages ? dmKorImages->imlWaarschuwingen : nullptr;
  for (int i = 0; i < cxTreeHorizontalView->Count(); ++i) {
    TTreeListNode* k = cxTreeHorizontalView->Node(i);
    TBitmap beeld;
    const int32_t niveau = HoogsteNiveau(k, KolomNiveau);
    // A level without an image, or a missing image module, clears the icon, so no old one stays.
    if (beelden && beelden->GetBitmap(niveau, beeld)) k->SetPictogram(KolomNiveau, &beeld);
    else k->SetPictogram(KolomNiveau, nullptr);
  }
}

// ---- The page, the focus, the look ------------------------------------------------------

void TfrmTalTreeView::SetPaginaIndex(int32_t index) {
  if (index == PaginaIndex) return;
  try {
    TBezig bezig(Bezig);
    // Only the horizontal view is built: any other index shows no tree.
    cxTreeHorizontalView->SetVisible(index == 11);
  } catch (const std::exception& e) {
    ToonMelding(std::string("Fout in SetPaginaIndex: \r\n") + e.what(), mtWarning, mbOKOnly, 0);
    return;
  }
  // The new index is kept only when the switch succeeded, so after an error the same call can be
  // tried again.
  PaginaIndex = index;
}

void TfrmTalTreeView::ZetFocus() {
  if (PaginaIndex == 11 && cxTreeHorizontalView->Showing()) cxTreeHorizontalView->SetFocus();
}

void TfrmTalTreeView::PasKolommenAan() {
  if (!Geinitialiseerd || !cxTreeHorizontalView) return;
  TTreeList& boom = *cxTreeHorizontalView;
  // 24 is the width of the icon column. A tree 185 wide leaves 161 for the title; with 30 rows of
  // 18 in a height of 400 the scroll bar's width goes off as well.
  int breedte = boom.Width() - 24;
  if (boom.ZichtbareRijen() * boom.RijHoogte() > boom.Height()) breedte -= boom.ScrollbarBreedte();
  boom.SetKolomBreedte(KolomRubriek, breedte);
}

void TfrmTalTreeView::PasStijlenToe() {
  SetColor(KleurAchtergrond);
  cxTreeHorizontalView->SetColor(KleurInvoer);
  if (TKorHoofdForm* h = HoofdVenster()) {
    TFont f = cxTreeHorizontalView->Font();
    f.SetName(h->Font().Name());
    f.SetSize(h->Font().Size());
    f.SetColor(KleurTekst);
    cxTreeHorizontalView->SetFont(f);
  }
  Invalidate();
}

// ---- Events ----------------------------------------------------------------------------

void TfrmTalTreeView::SelectieGewijzigd() {
  if (Bezig || PaginaIndex != 11) return;
  TTreeListNode* knoop = cxTreeHorizontalView->FocusedNode();
  TKorHoofdForm* h = HoofdVenster();
  if (!knoop || !h) return;
  const int32_t index = TocIndex(knoop);
  if (index < 0 || index == h->HuidigeToc) return;
  TBezig bezig(Bezig);
  try {
    h->SwitchVanuitBoom = true;
    struct Uit {
      TKorHoofdForm* h;
      ~Uit() { h->SwitchVanuitBoom = false; }
    } uit{h};
    h->GaNaarToc(h->TocLijst ? h->TocLijst->GetTocRec(index) : nullptr);
    // A jump within the screen does not start it: the flag is not left for a later start.
    BehoudHuidigeKlant = false;
  } catch (const std::exception& e) {
    ToonMelding(std::string("Fout bij activeren pagina:\r\n") + e.what(), mtError, mbOKOnly, 0);
  }
  // Posted rather than called, so that the focus returns to the tree only after the jump has
  // ended.
  PostMessage(Handle(), WM_BOOMFOCUS, 0, 0);
}

// Setting the key to 0 marks it as handled, which keeps the tree from acting on it; keys left
// unchanged go on to the tree.
void TfrmTalTreeView::Toets(uint16_t& key, TShiftState /*shift*/) {
  TTreeListNode* knoop = cxTreeHorizontalView->FocusedNode();
  TKorHoofdForm* h = HoofdVenster();
  switch (key) {
    case VK_RETURN:
      if (h && h->HuidigeSubForm) {
        h->HuidigeSubForm->initzelfstandig();
        SetSelected(h->HuidigeToc);
      }
      key = 0;
      break;
    case VK_PRIOR:
    case VK_NEXT: key = 0; break;
    case VK_LEFT:
      if (knoop) {
        // Closes the nearest open node from the focused one upwards: on a page without children
        // that is its parent.
        for (TTreeListNode* k = knoop; k; k = k->Parent())
          if (k->Expanded()) {
            k->Collapse(false);
            break;
          }
        key = 0;
      }
      break;
    case VK_RIGHT:
      if (knoop) {
        knoop->Expand(false);
        key = 0;
      }
      break;
    case VK_UP:
    case VK_DOWN: {
      const TKlantScherm s = HuidigScherm();
      if (s == TKlantScherm::VaIb || s == TKlantScherm::VaVpb) BehoudHuidigeKlant = true;
      break;
    }
    default: break;
  }
}

void TfrmTalTreeView::MuisNeer() {
  const TKlantScherm s = HuidigScherm();
  if (s == TKlantScherm::Uitstel || s == TKlantScherm::VaIb || s == TKlantScherm::VaVpb ||
      s == TKlantScherm::Toeslagen)
    BehoudHuidigeKlant = true;
}

void TfrmTalTreeView::WndProc(TMessage& bericht) {
  if (bericht.Msg == WM_BOOMFOCUS) {
    // Works through the waiting messages first, so that they do not take the focus away again
    // afterwards.
    Application().ProcessMessages();
    ZetFocus();
    return;
  }
  TKorChildForm::WndProc(bericht);
}
