/*
 * Shows XML text as a tree in a modal window, where the user can walk, search, copy and save it.
 * Loading parses the lines into boom_, which reports row after row; each row becomes a tree node,
 * and knopen_ and AbsoluteIndex translate between row numbers and nodes. Moves by search, history
 * and parent go through LocateNode, which focuses a node; the focus event then recolours rows,
 * fills the status bar and records the row. The flags navigeren_ and bezig_ tell the event
 * handlers that the code itself is stepping through the history or opening many nodes.
 */
#include "mainwindow/dialogen/KorXMLViewer.h"

#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/Clipboard.h"
#include "platform/ControlBouw.h"
#include "platform/core/Files.h"

using namespace platform;

namespace {

// The background of the rows below the selected row.
constexpr TColor kOnderSelectie = 0xFFFFDF;

// Places a button at x and moves x on by the width plus 2, so the order of the calls is the order
// on the bar: starting at 2, a button 60 wide puts the next one at 64.
TSpeedButton* Knop(TWinControl* ouder, const char* naam, const std::string& tekst, const std::string& hint, int& x,
                   int breedte, std::function<void()> klik) {
  auto* k = MaakMetTekst<TSpeedButton>({ouder->Owner(), ouder}, naam, tekst, x, 2, breedte, 24);
  k->SetHint(hint);
  k->SetFlat(true);
  k->OnClick = [klik](TObject*) { klik(); };
  x += breedte + 2;
  return k;
}

TCheckBox* Vak(TWinControl* ouder, const char* naam, const std::string& tekst, int& x, int breedte) {
  auto* c = MaakMetTekst<TCheckBox>({ouder->Owner(), ouder}, naam, tekst, x, 5, breedte, 18);
  x += breedte + 4;
  return c;
}

}  // namespace

TXMLViewer::TXMLViewer(TComponent* owner) : TForm(owner) {
  SetName("XMLViewer");
  SetCaption("Inhoud XML");
  SetClientWidth(900);
  SetClientHeight(560);
  KeyPreview = true;

  pnlStatus = Create<TPanel>(this);
  pnlStatus->SetName("pnlStatus");
  pnlStatus->SetParent(this);
  pnlStatus->SetCaption("");
  pnlStatus->SetHeight(22);
  pnlStatus->SetAlign(alBottom);
  StatusPanel1 = Create<TPanel>(this);
  StatusPanel1->SetName("StatusPanel1");
  StatusPanel1->SetParent(pnlStatus);
  StatusPanel1->SetWidth(180);
  StatusPanel1->SetAlign(alLeft);
  StatusPanel1->SetAlignment(taLeftJustify);
  StatusPanel1->SetBevelOuter(bvLowered);
  StatusPanel1->SetCaption("");
  StatusPanel2 = Create<TPanel>(this);
  StatusPanel2->SetName("StatusPanel2");
  StatusPanel2->SetParent(pnlStatus);
  StatusPanel2->SetAlign(alClient);
  StatusPanel2->SetAlignment(taLeftJustify);
  StatusPanel2->SetBevelOuter(bvLowered);
  StatusPanel2->SetCaption("");

  pnlKnoppen = Create<TPanel>(this);
  pnlKnoppen->SetName("pnlKnoppen");
  pnlKnoppen->SetParent(this);
  pnlKnoppen->SetCaption("");
  pnlKnoppen->SetHeight(28);
  pnlKnoppen->SetAlign(alTop);
  int x = 2;
  sbSluiten = Knop(pnlKnoppen, "sbSluiten", "Sluiten", "Sluiten (Esc)", x, 60, [this] { Close(); });
  sbOpslaan = Knop(pnlKnoppen, "sbOpslaan", "Opslaan", "Opslaan", x, 60, [this] { Opslaan(); });
  sbUitklappen = Knop(pnlKnoppen, "sbUitklappen", "+", "Geheel uitklappen", x, 26, [this] { WisselAllesUitklappen(); });
  sbMenu = Knop(pnlKnoppen, "sbMenu", "Menu", "Menu (Rechter muisknop)", x, 46, [this] {
    TPoint p = sbMenu->ClientToScreen(TPoint{0, sbMenu->Height()});
    pmXML->Popup(p.X, p.Y);
  });
  sbVorige = Knop(pnlKnoppen, "sbVorige", "<", "Vorige (Alt-pijl links)", x, 26, [this] { Vorige(); });
  sbVolgende = Knop(pnlKnoppen, "sbVolgende", ">", "Volgende (Alt-pijl recht)", x, 26, [this] { Volgende(); });
  sbMoeder = Knop(pnlKnoppen, "sbMoeder", "^", "Moeder selecteren (Alt-pijl omhoog)", x, 26, [this] { Moeder(); });
  sbKind = Knop(pnlKnoppen, "sbKind", "v", "Terug naar laatst geselecteerde kind (Alt-pijl omlaag)", x, 26,
                [this] { TerugNaarKind(); });
  edZoek = Create<TEdit>(this);
  edZoek->SetName("edZoek");
  edZoek->SetParent(pnlKnoppen);
  edZoek->SetCaption("");
  edZoek->SetBounds(x + 4, 3, 160, 22);
  x += 168;
  edZoek->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_RETURN) {
      key = 0;
      Zoek();
    }
  };
  sbZoeken = Knop(pnlKnoppen, "sbZoeken", "Zoeken", "Zoeken (F3)", x, 56, [this] { Zoek(); });
  cbOmhoog = Vak(pnlKnoppen, "cbOmhoog", "Omhoog", x, 72);
  cbHeelWoord = Vak(pnlKnoppen, "cbHeelWoord", "Heel woord", x, 90);
  cbGelijkLettertypen = Vak(pnlKnoppen, "cbGelijkLettertypen", "Gelijk lettertypen", x, 130);

  tlXML = Create<TTreeList>(this);
  tlXML->SetName("tlXML");
  tlXML->SetParent(this);
  tlXML->SetAlign(alClient);
  tlXML->VoegKolomToe("Element", 380, 50);
  tlXML->VoegKolomToe("Waarde", 200, 50);
  tlXML->VoegKolomToe("Context id", 120, 30);
  tlXML->VoegKolomToe("Unit", 80, 30);
  tlXML->OnFocusedNodeChanged = [this](TObject*, TTreeListNode* knoop) { SelectieGewijzigd(knoop); };
  tlXML->OnExpanded = [this](TObject*, TTreeListNode* knoop) { Uitgeklapt(knoop); };

  pmXML = Create<TPopupMenu>(this);
  pmXML->SetName("pmXML");
  miBlijftUitgeklapt = pmXML->Add("Ongeselecteerd element blijft uitgeklapt", 0, [this](TObject*) { WisselKeepOpen(); });
  miGeheelUitklappen = pmXML->Add("Geheel uitklappen", 0, [this](TObject*) {
    bezig_ = true;
    tlXML->FullExpand();
    bezig_ = false;
  });
  miGeheelInklappen = pmXML->Add("Geheel inklappen", 0, [this](TObject*) { tlXML->FullCollapse(); });
  miOnderdelenUitklappen = pmXML->Add("Onderdelen uitklappen", 0, [this](TObject*) { OnderdelenUitklappen(); });
  miOnderdelenInklappen = pmXML->Add("Onderdelen inklappen", 0, [this](TObject*) { OnderdelenInklappen(); });
  miMoeder = pmXML->Add("Moeder selecteren", 0, [this](TObject*) { Moeder(); });
  miKind = pmXML->Add("Terug naar laats geselecteerde kind", 0, [this](TObject*) { TerugNaarKind(); });
  miKopieXPath = pmXML->Add("Kopie xPath", 0, [this](TObject*) { KopieXPath(); });
  miKopieWaarde = pmXML->Add("Kopie waarde", 0, [this](TObject*) { KopieWaarde(); });
  miKopieNaam = pmXML->Add("Kopie naam", 0, [this](TObject*) { KopieNaam(); });
  pmXML->OnPopup = [this](TObject*) { ZetKnoppen(); };
  tlXML->SetPopupMenu(pmXML);

  SaveDialog.Title = "Opslaan XML als";
  SaveDialog.Filter = "XBRL (*.xbrl)|*.xbrl|XML (*.xml)|*.xml|alles|*.*";
  SaveDialog.OverwritePrompt = true;
  SaveDialog.PathMustExist = true;
  SetXBRL(false);
  // Needs the tree, the buttons and the menu items to exist, so it comes last; with no rows yet it
  // disables the history, parent and child steps.
  ZetKnoppen();
}

// Rows already in the tree are not rebuilt, so the mode has to be set before loading, as
// ToonXmlBestand does.
void TXMLViewer::SetXBRL(bool aan) {
  boom_.XBRL = aan;
  SetCaption(aan ? "Inhoud XBRL instance" : "Inhoud XML");
  SaveDialog.DefaultExt = aan ? "xbrl" : "xml";
  SaveDialog.FilterIndex = 1;
}

void TXMLViewer::SetKeepOpen(bool aan) {
  keepOpen_ = aan;
  miBlijftUitgeklapt->Checked = aan;
}

bool TXMLViewer::ShowXMLFile(const std::string& bestand) {
  if (!BestaatBestand(bestand)) return false;
  std::string inhoud;
  int fout = 0;
  if (!LeesBestand(bestand, inhoud, fout)) {
    MeldFout("Fout in ShowXML:\r\n" + bestand + "\r\n" + SysteemFoutTekst(fout));
    return false;
  }
  TStringList regels;
  regels.SetText(inhoud);
  // The lines were split off above, so the raw text can be moved. It travels beside them because
  // Opslaan writes inhoud_, not the lines put together again.
  return Toon(regels, std::move(inhoud));
}

bool TXMLViewer::ShowXML(const TStringList& regels) { return Toon(regels, regels.Text()); }

// Loads and shows in one go: ShowModal returns when the window closes, so true reaches the caller
// after the user is done.
bool TXMLViewer::Toon(const TStringList& regels, std::string inhoud) {
  StatusPanel1->SetCaption("");
  StatusPanel2->SetCaption("");
  historie_.clear();
  positie_ = -1;
  // This and knopen_ point to nodes of the previous content. They are dropped before Clear, or the
  // next selection would recolour a node that is gone.
  gekleurd_ = nullptr;
  knopen_.clear();
  tlXML->Clear();
  inhoud_ = std::move(inhoud);
  tlXML->BeginUpdate();
  bool goed = false;
  try {
    goed = boom_.Lees(regels, [this](int rij) {
      const TXmlRij& r = boom_.Rij(rij);
      TTreeListNode* ouder = r.Ouder >= 0 ? knopen_[static_cast<size_t>(r.Ouder)] : nullptr;
      // Rows must arrive in order, parents before children, because a node's place in knopen_ is
      // its row number: row 3 with Ouder 1 hangs under knopen_[1].
      knopen_.push_back(tlXML->AddChild(ouder, {r.Naam, r.Waarde, r.ContextId, r.Unit}));
    });
  } catch (...) {
    tlXML->EndUpdate();
    throw;
  }
  tlXML->EndUpdate();
  if (!goed) return false;
  ShowModal();
  return true;
}

// Runs inside ShowModal. Keep open is switched on whatever was set before, and the first top node
// gets the focus once the whole tree is open.
void TXMLViewer::DoShow() {
  TForm::DoShow();
  SetKeepOpen(true);
  allesUit_ = true;
  bezig_ = true;
  tlXML->FullExpand();
  bezig_ = false;
  sbUitklappen->SetHint("Geheel inklappen");
  if (tlXML->TopCount() > 0) LocateNode(tlXML->TopItem(0));
  ZetKnoppen();
}

// Brings a node into view and focuses it, opening closed nodes on the way. Inserting at the front
// turns the walk upwards into a list from the top down: for c under b under a it meets b, then a,
// and holds a, b.
void TXMLViewer::LocateNode(TTreeListNode* knoop) {
  if (!knoop) return;
  try {
    std::vector<TTreeListNode*> voorouders;
    for (TTreeListNode* o = knoop->Parent(); o; o = o->Parent()) voorouders.insert(voorouders.begin(), o);
    for (TTreeListNode* o : voorouders)
      if (!o->Expanded()) o->Expand(false);
    // The node itself opens too. With keep open off, each opening makes Uitgeklapt close the
    // siblings, which leaves this path as the open branch.
    if (!knoop->Expanded()) knoop->Expand(false);
    knoop->MakeVisible();
    tlXML->SetFocusedNode(knoop);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in LocateNode: \r\n") + e.what());
  }
}

void TXMLViewer::KleurOnder(TTreeListNode* knoop, TColor kleur) {
  for (int i = 0; i < knoop->Count(); ++i) {
    knoop->Item(i)->SetKleur(kleur);
    KleurOnder(knoop->Item(i), kleur);
  }
}

// Follows a change of focus, from a click as well as from LocateNode. The old colouring goes
// first, as the new selection may lie inside the old branch.
void TXMLViewer::SelectieGewijzigd(TTreeListNode* knoop) {
  if (gekleurd_) KleurOnder(gekleurd_, clNone);
  gekleurd_ = knoop;
  if (knoop) {
    KleurOnder(knoop, kOnderSelectie);
    const int rij = RijVan(knoop);
    StatusPanel1->SetCaption(boom_.Positie(rij));
    const std::string pad = boom_.Pad(rij);
    StatusPanel2->SetCaption(pad);
    pnlStatus->SetHint(pad);
    if (!navigeren_) {
      // A new choice after stepping back cuts off what lay ahead. With rows 0, 4, 7 and positie_
      // 1, choosing row 9 leaves 0, 4, 9 and positie_ 2.
      if (!historie_.empty() && positie_ >= 0) historie_.resize(static_cast<size_t>(positie_) + 1);
      historie_.push_back(rij);
      positie_ = static_cast<int>(historie_.size()) - 1;
    }
  }
  ZetKnoppen();
}

void TXMLViewer::ZetKnoppen() {
  TTreeListNode* focus = tlXML->FocusedNode();
  sbVorige->SetEnabled(positie_ >= 1);
  sbVolgende->SetEnabled(positie_ < static_cast<int>(historie_.size()) - 1);
  sbMoeder->SetEnabled(focus && focus->Parent());
  // The child step is possible when the previous history row is a direct child of the focused
  // node: after going from row 5 to its parent 2 the history ends in 5, 2. The test positie_ >= 1
  // comes first because it guards the index.
  sbKind->SetEnabled(focus && positie_ >= 1 &&
                     Knoop(historie_[static_cast<size_t>(positie_) - 1])->Parent() == focus);
  miMoeder->Enabled = sbMoeder->Enabled();
  miKind->Enabled = sbKind->Enabled();
  miBlijftUitgeklapt->Checked = keepOpen_;
  miGeheelUitklappen->Enabled = keepOpen_;
  miOnderdelenUitklappen->Enabled = keepOpen_;
}

// The Alt keys call this directly, so the button's state is tested here as well. While navigeren_
// is set SelectieGewijzigd leaves the history alone; otherwise stepping back would cut off the
// rows ahead.
void TXMLViewer::Vorige() {
  if (!sbVorige->Enabled()) return;
  navigeren_ = true;
  --positie_;
  if (positie_ < 0) positie_ = -1;
  else if (positie_ < static_cast<int>(historie_.size())) LocateNode(Knoop(historie_[static_cast<size_t>(positie_)]));
  navigeren_ = false;
  ZetKnoppen();
}

void TXMLViewer::Volgende() {
  if (!sbVolgende->Enabled()) return;
  navigeren_ = true;
  ++positie_;
  if (positie_ < static_cast<int>(historie_.size())) LocateNode(Knoop(historie_[static_cast<size_t>(positie_)]));
  else positie_ = static_cast<int>(historie_.size()) - 1;
  navigeren_ = false;
  ZetKnoppen();
}

// Recorded as a new history entry, unlike Vorige; that entry is what lets TerugNaarKind find the
// child again.
void TXMLViewer::Moeder() {
  TTreeListNode* focus = tlXML->FocusedNode();
  if (focus && focus->Parent()) LocateNode(focus->Parent());
}

void TXMLViewer::TerugNaarKind() {
  ZetKnoppen();
  if (sbKind->Enabled()) Vorige();
}

// With keep open off, closes the siblings of a node that opens, with all below them. Top nodes
// have no parent node, so their siblings come from the tree itself. While bezig_ is set nothing is
// closed, or a full expansion would shut branches it had just opened.
void TXMLViewer::Uitgeklapt(TTreeListNode* knoop) {
  if (!knoop) return;
  knoop->MakeVisible();
  if (keepOpen_ || bezig_) return;
  TTreeListNode* ouder = knoop->Parent();
  const int n = ouder ? ouder->Count() : tlXML->TopCount();
  for (int i = 0; i < n; ++i) {
    TTreeListNode* broer = ouder ? ouder->Item(i) : tlXML->TopItem(i);
    if (broer != knoop) broer->Collapse(true);
  }
}

void TXMLViewer::WisselKeepOpen() {
  SetKeepOpen(!keepOpen_);
  if (!keepOpen_) {
    tlXML->FullCollapse();
    LocateNode(tlXML->FocusedNode());
  }
  ZetKnoppen();
}

void TXMLViewer::WisselAllesUitklappen() {
  allesUit_ = !allesUit_;
  bezig_ = true;
  if (allesUit_) tlXML->FullExpand();
  else tlXML->FullCollapse();
  bezig_ = false;
  sbUitklappen->SetHint(allesUit_ ? "Geheel inklappen" : "Geheel uitklappen");
}

void TXMLViewer::OnderdelenUitklappen() {
  TTreeListNode* focus = tlXML->FocusedNode();
  if (!focus) return;
  bezig_ = true;
  focus->Expand(true);
  bezig_ = false;
  // Uitgeklapt scrolls to nodes as they open, so the view is brought back to the node the user was
  // on.
  LocateNode(focus);
}

void TXMLViewer::OnderdelenInklappen() {
  if (TTreeListNode* focus = tlXML->FocusedNode()) focus->Collapse(true);
}

void TXMLViewer::KopieNaam() {
  if (TTreeListNode* focus = tlXML->FocusedNode()) Clipboard().SetAsText(boom_.Rij(RijVan(focus)).Naam);
}

void TXMLViewer::KopieWaarde() {
  if (TTreeListNode* focus = tlXML->FocusedNode()) Clipboard().SetAsText(boom_.KopieWaarde(RijVan(focus)));
}

void TXMLViewer::KopieXPath() {
  if (TTreeListNode* focus = tlXML->FocusedNode()) Clipboard().SetAsText(boom_.Pad(RijVan(focus)));
}

void TXMLViewer::Zoek() {
  // Trimming only decides whether there is anything to look for; the search gets the text with its
  // spaces.
  if (Trim(edZoek->Caption()).empty() || boom_.Aantal() == 0) return;
  TXmlZoekOpties opties;
  opties.Omhoog = cbOmhoog->Checked();
  opties.HeelWoord = cbHeelWoord->Checked();
  opties.GelijkLettertypen = cbGelijkLettertypen->Checked();
  TTreeListNode* focus = tlXML->FocusedNode();
  // Starts from the focused row, or from row 0 without focus; a negative answer means not found.
  const int rij = boom_.Zoek(edZoek->Caption(), focus ? RijVan(focus) : 0, opties);
  if (rij >= 0) LocateNode(Knoop(rij));
  else SysteemPiep();
}

void TXMLViewer::Opslaan() {
  if (!SaveDialog.Execute()) return;
  int fout = 0;
  if (!VervangBestand(SaveDialog.FileName, inhoud_, fout))
    MeldFout("Fout bij opslaan van\r\n" + SaveDialog.FileName + "\r\n" + SysteemFoutTekst(fout));
}

// Setting key to 0 marks it as handled, and the base class gets just the keys left over. An Alt
// arrow is used up even when its step is unavailable.
void TXMLViewer::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_F3) {
    key = 0;
    Zoek();
  } else if (shift & ssAlt) {
    switch (key) {
      case VK_LEFT: Vorige(); key = 0; break;
      case VK_RIGHT: Volgende(); key = 0; break;
      case VK_UP: Moeder(); key = 0; break;
      case VK_DOWN: TerugNaarKind(); key = 0; break;
      default: break;
    }
  }
  if (key) TForm::KeyDown(key, shift);
}

void TXMLViewer::KeyUp(uint16_t& key, TShiftState shift) {
  if (key == VK_ESCAPE) {
    key = 0;
    Close();
    return;
  }
  TForm::KeyUp(key, shift);
}

bool TXMLViewer::DoMouseWheel(TShiftState shift, int delta, TPoint muis) {
  if (tlXML->CanFocus() && ActiveControl() != tlXML) tlXML->SetFocus();
  return TForm::DoMouseWheel(shift, delta, muis);
}

// The name is searched as a whole, so jaar.xbrl.xml counts as XBRL too. ShowXMLFile returns after
// the window closes, so the viewer can be released right behind it; the catch releases it when
// something throws.
bool ToonXmlBestand(TComponent* eigenaar, const std::string& bestand) {
  auto* viewer = Create<TXMLViewer>(eigenaar);
  bool getoond = false;
  try {
    viewer->SetKeepOpen(true);
    viewer->SetXBRL(HoofdLetters(bestand).find(".XBRL") != std::string::npos);
    getoond = viewer->ShowXMLFile(bestand);
  } catch (...) {
    Free(viewer);
    throw;
  }
  Free(viewer);
  return getoond;
}
