// The frame's panels, their layout and colours, and the callbacks it
// registers in the main window.
#include "mainwindow/frame/KorFrame.h"

#include <algorithm>

#include "controls/KorImages.h"
#include "filing/sending/ZendraFormDLL.h"
#include "framework/KleurSchema.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/VarList.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Naslag.h"
#include "platform/Application.h"
#include "platform/ControlBouw.h"

using namespace platform;

namespace {

// Builds the frame's panels, buttons and helper components, then ties the frame to the main window
// that owns it. The constructor makes everything that needs no main window; AfterConstruction then
// registers callbacks, asks the hooks for the optional links and sets the help actions. From
// Registreer on, EigenaarForm is the shared link: the main window calls in through the lambdas,
// and the layout code calls back through that pointer. Code that can run without a main window
// tests it first, as layout events can come before registration.
TKorPanel* Paneel(TComponent* eigenaar, TWinControl* ouder, const char* naam, TAlign uitlijning, int l, int t,
                  int b, int h) {
  auto* p = MaakMetTekst<TKorPanel>({eigenaar, ouder}, naam, "", l, t, b, h);
  p->SetBevelOuter(bvNone);
  p->SetAlign(uitlijning);
  return p;
}

TKorSpeedButton* Knop(TComponent* eigenaar, TWinControl* ouder, const char* naam, int l, int t, int b, int h) {
  auto* k = Maak<TKorSpeedButton>({eigenaar, ouder}, naam, l, t, b, h);
  k->SetFlat(true);
  return k;
}

}  // namespace

TKorHoofdFrame::TKorHoofdFrame(TComponent* owner) : TFrame(owner), ZendraHost(&ZendraDLL()) {
  SetName("KorHoofdFrame");
  SetBounds(0, 0, 900, 620);
  // The order is fixed: MaakActies fills ButtonGlyphs, which MaakComponenten creates, and
  // KoppelActies writes through the action pointers that MaakActies sets and links them to the
  // buttons.
  MaakComponenten();
  MaakActies();
  KoppelActies();
}

// The components were created with the frame as owner, so they go with it and nothing is freed by
// hand.
TKorHoofdFrame::~TKorHoofdFrame() = default;

void TKorHoofdFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  // Comes first because ProductSite reads the setting through EigenaarForm; without it the
  // standard address would be used below.
  Registreer();
  // The owner releases what its makers hand out.
  THoofdvensterHaken& haken = HoofdvensterHaken();
  // A maker may be empty. Tarvok then stays nullptr, and ZetHelpActies hides its action.
  if (haken.MaakTarvok) Tarvok = haken.MaakTarvok(this);
  if (Tarvok) {
    Tarvok->OfferColor = true;
    Tarvok->ShowName = true;
    Tarvok->OfferOmp = true;
    Tarvok->OfferTaxoria = true;
    Tarvok->CanShowAll = true;
    Tarvok->MaxLength = 0;
    Tarvok->SetServerPath(TKorTarvokKoppeling::StandaardServerPath);
    Tarvok->SetXMLInhoudName(TKorTarvokKoppeling::StandaardXMLInhoudName);
  }
  if (haken.MaakUpdate) Update = haken.MaakUpdate(this);
  if (Update) {
    Update->SetWebsite(ProductSite());
    Update->ProdID = 0;
    Update->Enabled = true;
    Update->ModuleID = 0;
  }
  // Runs after both makers, since it shows or hides actions by testing Tarvok and Update.
  ZetHelpActies();
}

void TKorHoofdFrame::MaakComponenten() {
  SetParentColor(false);
  InfoBar = Create<TInfoBar>(this);
  InfoBar->SetName("InfoBar");
  InfoBar->SetParent(this);
  InfoBar->SetTop(Height() - InfoBar->Height());
  InfoBar->SetAantal(4);

  pBovenaan = Paneel(this, this, "pBovenaan", alTop, 0, 0, Width(), 60);
  pRandjeOnderToolBar = Paneel(this, pBovenaan, "pRandjeOnderToolBar", alTop, 0, 0, Width(), 4);
  KorHeader1 = Create<TKorHeader>(this);
  KorHeader1->SetName("KorHeader1");
  KorHeader1->SetParent(pBovenaan);
  KorHeader1->SetBounds(0, 4, Width(), 56);
  KorHeader1->SetAlign(alClient);

  pKnoppenbalk = Paneel(this, this, "pKnoppenbalk", alBottom, 0, Height() - InfoBar->Height() - 24, Width(), 24);
  pKnoppenbalk->SetGradient(true);
  sbVorige = Knop(this, pKnoppenbalk, "sbVorige", Width() - 160, 4, 75, 16);
  sbVolgende = Knop(this, pKnoppenbalk, "sbVolgende", Width() - 79, 4, 75, 16);
  sbVorige->SetCaption("Vorige");
  sbVolgende->SetCaption("Volgende");
  LInfoTekst = Create<TNewLabel>(this);
  LInfoTekst->SetName("LInfoTekst");
  LInfoTekst->SetParent(pKnoppenbalk);
  LInfoTekst->SetBounds(9, 5, 400, 14);
  sbNieuweEKAs = Knop(this, pKnoppenbalk, "sbNieuweEKAs", 420, 2, 20, 20);
  sbNieuweEKAs->SetHint("Er staan nieuwe EKA's klaar");
  sbEKAtermijn = Knop(this, pKnoppenbalk, "sbEKAtermijn", 444, 2, 20, 20);
  sbEKAtermijn->SetHint("Er zijn EKA's waarvan de termijn dreigt te verlopen");
  for (TKorSpeedButton* k : {sbNieuweEKAs, sbEKAtermijn}) {
    k->ShowHint = true;
    k->OnClick = [this](TObject* s) { axEKAalertExecute(s); };
  }
  pKnoppenbalk->OnResize = [this](TObject*) { KnoppenbalkResize(); };

  // The page area gets what the bars leave: at the starting height of 620 that is 620 - 60 - 24 =
  // 536, less the height of the information bar.
  pBasisPanel = Paneel(this, this, "pBasisPanel", alClient, 0, 60, Width(), Height() - 60 - 24 - InfoBar->Height());
  pWitRandjeBoven = Paneel(this, pBasisPanel, "pWitRandjeBoven", alTop, 0, 0, Width(), 9);
  pWitRandjeBeneden = Paneel(this, pBasisPanel, "pWitRandjeBeneden", alBottom, 0, pBasisPanel->Height() - 9, Width(), 9);
  pWitRandjeLinks = Paneel(this, pBasisPanel, "pWitRandjeLinks", alLeft, 0, 9, 9, 100);
  pTreeList = Paneel(this, pBasisPanel, "pTreeList", alLeft, 9, 9, 185, 100);
  cxSplitter1 = Create<TSplitter>(this);
  cxSplitter1->SetName("cxSplitter1");
  cxSplitter1->SetParent(pBasisPanel);
  // The lefts add up: strip 9 + tree list 185 = 194 for the splitter, and 194 + 8 = 202 for
  // pFormulier. Changing one width means changing the positions after it.
  cxSplitter1->SetBounds(194, 9, 8, 100);
  cxSplitter1->SetAlign(alLeft);
  cxSplitter1->SetParentColor(false);
  cxSplitter1->SetControl(pTreeList);
  cxSplitter1->MinSize = 50;
  cxSplitter1->HotZone.Stijl = THotZoneStijl::MediaPlayer;
  cxSplitter1->OnMoved = [this](TObject*) { SplitterVerplaatst(); };
  pFormulier = Paneel(this, pBasisPanel, "pFormulier", alClient, 202, 9, 600, 400);
  sbWarningLocaal = Knop(this, pFormulier, "sbWarningLocaal", 540, 0, 24, 24);
  sbNotitie = Knop(this, pFormulier, "sbNotitie", 564, 0, 24, 24);
  for (TKorSpeedButton* k : {sbWarningLocaal, sbNotitie}) {
    k->SetAnchors(akTop | akRight);
    k->ShowHint = true;
  }
  // HintHidePause belongs to the whole application, so the longer time set here must be put back
  // to 2500 when the mouse leaves.
  sbWarningLocaal->OnMouseEnter = [](TObject*) { Application().HintHidePause = 10000; };
  sbWarningLocaal->OnMouseLeave = [](TObject*) { Application().HintHidePause = 2500; };
  // The text is asked for at each entry and set on the action, not on the button, because
  // KoppelActies links sbNotitie to axNotitieBewerken.
  sbNotitie->OnMouseEnter = [this](TObject*) {
    if (!EigenaarForm) return;
    std::string tekst;
    bool heeft = false;
    EigenaarForm->NotitieHint(tekst, heeft);
    axNotitieBewerken->SetHint(tekst);
  };
  sbNotitie->OnMouseLeave = [](TObject*) { Application().HintHidePause = 2500; };

  ButtonGlyphs = Create<TImageList>(this);
  ButtonGlyphs->SetName("ButtonGlyphs");
  KorColorMap1 = Create<TKorColorMap>(this);
  KorColorMap1->SetName("KorColorMap1");
  KorColorMap1->HighlightColor = 14410210;
  KorColorMap1->UnusedColor = 14410210;
  KorColorMap1->BtnSelectedColor = clBtnFace;
  EkaTimer = Create<TTimer>(this);
  EkaTimer->SetName("EkaTimer");
  EkaTimer->SetEnabled(false);
  EkaTimer->SetOnTimer([](TObject*) {});
}

void TKorHoofdFrame::Registreer() {
  // With an owner of another type nothing is registered: EigenaarForm stays nullptr and the frame
  // works on its own.
  auto* hoofd = dynamic_cast<TKorHoofdForm*>(Owner());
  if (!hoofd) return;
  EigenaarForm = hoofd;
  // The callbacks hold a bare pointer to this frame, so the main window must not call them once
  // the frame is gone.
  hoofd->OpKleurWissel = [this] { PasKleurenToe(); };
  hoofd->FormulierPaneel = pFormulier;
  hoofd->BoomPaneel = pTreeList;
  hoofd->OpBestandsLijst = [this](TStringList& lijst) { VulHeropenMenu(lijst); };
  hoofd->OpVensterStatus = [this](TWindowState staat) { BijVensterStatus(staat); };
  hoofd->OpActieStatus = [this] { ZetActieStatus(); };
  hoofd->OpHelpActies = [this] { ZetHelpActies(); };
  hoofd->OpAlleenLezen = [this](bool aan) { ZetAlleenLezen(aan); };
  hoofd->WaarschuwingKnop = sbWarningLocaal;
  hoofd->OpWaarschuwingKnop = [this](int32_t index, const std::string& tekst) { ZetWaarschuwingKnop(index, tekst); };
  hoofd->NotitieKnop = sbNotitie;
  hoofd->OpToonZendra = [this](int32_t, int32_t) { ToonZendra(); };
  hoofd->OpStartZendra = [this] { StartZendra(); };
}

// ---- Layout ---------------------------------------------------------------------------------

void TKorHoofdFrame::Loaded() {
  TFrame::Loaded();
  LInfoTekst->SetCaption("");
  ZoekRec.ZoekTekst.clear();
  ZoekRec.GekozenIndex = -1;
  for (TAction* a : {axDatabaseInfo, axGebruiker, axInstellingenPlanning, axEKAalert, axEkaAlertInst})
    a->SetVisible(false);
  sbEKAtermijn->SetVisible(false);
  sbNieuweEKAs->SetVisible(false);
  EkaTimer->SetEnabled(false);
  axOpslaanAls->SetVisible(true);
  // Puts both buttons at the right edge with 9 pixels to spare: in a panel 600 wide with buttons
  // of 24, the lefts become 600 - 24 - 24 - 9 = 543 and 567.
  sbWarningLocaal->SetLeft(pFormulier->Width() - sbWarningLocaal->Width() - sbNotitie->Width() - 9);
  sbNotitie->SetLeft(sbWarningLocaal->Left() + sbWarningLocaal->Width());
}

void TKorHoofdFrame::Resize() {
  // A resize can come while the constructor is still building, hence the pointer tests. Until
  // Registreer has run, the tree list keeps its designed width.
  if (LijstVolledig && EigenaarForm && pTreeList && cxSplitter1 && pWitRandjeLinks) {
    // The page keeps FormulierWijdte and the tree gets the rest: a frame of 900 with strip 9,
    // splitter 8 and page 600 leaves 283. A page of 850 would leave 33, which is raised to 40.
    const int breedte = Width() - (pWitRandjeLinks->Width() + cxSplitter1->Width()) - EigenaarForm->FormulierWijdte;
    pTreeList->SetWidth(std::max(40, breedte));
    pBasisPanel->AlignControls();
  }
  TFrame::Resize();
}

void TKorHoofdFrame::ZetLijstVolledig(bool aan) {
  if (aan == LijstVolledig) return;
  LijstVolledig = aan;
  // Switching on recomputes the tree width at once; switching off leaves the width as it is,
  // because Resize then skips that step.
  Resize();
}

void TKorHoofdFrame::KnoppenbalkResize() {
  // sbVolgende goes first, as sbVorige is placed from it: a bar of 900 with buttons of 75 gives
  // 821 and then 744.
  sbVolgende->SetLeft(pKnoppenbalk->Width() - sbVolgende->Width() - 4);
  sbVorige->SetLeft(sbVolgende->Left() - sbVorige->Width() - 2);
}

void TKorHoofdFrame::SplitterVerplaatst() {
  if (!EigenaarForm) return;
  // In this mode Resize derives the tree width from the frame width, so a dragged width lasts only
  // until the next Resize.
  if (LijstVolledig) EigenaarForm->WijzigVensterMaat();
  else EigenaarForm->PasSubFormsAan();
}

void TKorHoofdFrame::BijVensterStatus(TWindowState staat) {
  const auto nieuw = static_cast<uint8_t>(staat);
  // Repeated reports of one state do nothing. The remembered value starts at 0, so a first report
  // of the state numbered 0 is skipped too.
  if (nieuw == VorigeVensterStatus) return;
  if (staat == wsMinimized || staat == wsMaximized) {
    cxSplitter1->SetVisible(!LijstVolledig);
  } else {
    cxSplitter1->SetVisible(true);
    if (EigenaarForm) EigenaarForm->PasSubFormsAan();
  }
  VorigeVensterStatus = nieuw;
}

void TKorHoofdFrame::SetFocus() {
  // Without a page, a VarList or a control that can take the focus, the frame's own SetFocus
  // decides.
  if (EigenaarForm && EigenaarForm->HuidigeSubForm && VarList) {
    if (TWinControl* c = VarList->EersteFocusControl()) {
      c->SetFocus();
      return;
    }
  }
  TFrame::SetFocus();
}

// ---- Colours and buttons --------------------------------------------------------------------

void TKorHoofdFrame::PasKleurenToe() {
  for (TKorPanel* p : {pFormulier, pWitRandjeBoven, pWitRandjeBeneden, pWitRandjeLinks}) p->SetColor(KleurAchtergrond);
  // The splitter covers the basis panel's colour as the strips do.
  cxSplitter1->SetColor(KleurAchtergrond);
  pBasisPanel->SetColor(RGB(0, 255, 0));
  pKnoppenbalk->SetGradient(true);
  pKnoppenbalk->SetColorHigh(KleurTab);
  pKnoppenbalk->SetColorLow(KleurTabUit);
  if (cxSplitter1->HotZone.Stijl == THotZoneStijl::MediaPlayer) {
    // The colours are written straight into the hot zone's fields, so the splitter is asked to
    // redraw afterwards.
    TSplitterHotZone& z = cxSplitter1->HotZone;
    z.ArrowColor = KleurTekst;
    z.ArrowHighlightColor = KleurMuisOver;
    z.BorderColor = KleurRand;
    z.LightColor = KleurInvoer;
    z.ShadowHighlightStartColor = KleurAchtergrond;
    z.ShadowStartColor = KleurVast;
    cxSplitter1->Invalidate();
  }
  // Must precede the three lines below, which read Color and FontColor from the map. The scheme is
  // a single character, made into a string of length one.
  if (EigenaarForm) KorColorMap1->SetKleurschema(std::string(1, EigenaarForm->KleurSchema));
  pRandjeOnderToolBar->SetColor(KorColorMap1->Color);
  InfoBar->SetColor(KorColorMap1->Color);
  InfoBar->Font().SetColor(KorColorMap1->FontColor);
}

void TKorHoofdFrame::ZetWaarschuwingKnop(int32_t index, const std::string& tekst) {
  // The text is stored before the images are tested, so the hint is right even when no picture can
  // be drawn. A negative index, or one without a bitmap, leaves the previous glyph on the button.
  WaarschuwingHint = tekst;
  axWarningLocaal->SetHint(tekst);
  if (!dmKorImages || !dmKorImages->imlWaarschuwingen) return;
  TBitmap glyph;
  if (index >= 0 && dmKorImages->imlWaarschuwingen->GetBitmap(index, glyph)) sbWarningLocaal->SetGlyph(glyph);
}

// Holds until ZetActieStatus next runs, which sets axOpslaan again from KanOpslaan.
void TKorHoofdFrame::ZetAlleenLezen(bool aan) { axOpslaan->SetEnabled(!aan); }
