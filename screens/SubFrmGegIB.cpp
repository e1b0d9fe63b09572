/*
 * Builds and drives a tax screen of numbered notebook pages, each a TVaIbPagina whose controls are
 * bound to fields of Kad. VulVarList binds the page shown, Bereken recalculates and refreshes it,
 * and VernieuwAfgeleid sets the derived texts and calls ZetRegels, which applies the visibility
 * rules and lays the page out. The calculation leaves its results in VaIbRekenVariabelen, which
 * the texts of pages 7 and 10 read afterwards. One send button and two next-year labels serve the
 * whole notebook and move to the page being laid out.
 */
#include "screens/SubFrmGegIB.h"

#include <initializer_list>

#include "controls/CalcLabel.h"
#include "controls/ControlBouw.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorNb.h"
#include "controls/KorRadioGroup.h"
#include "framework/JaarTokens.h"
#include "framework/KorDlgForm.h"
#include "framework/VarList.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Wijzigvlaggen.h"
#include "mainwindow/bestand/DlgLookUpVeltra.h"
#include "mainwindow/core/KlantSchermKeten.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/Application.h"
#include "platform/Buttons.h"
#include "platform/StdCtrls.h"
#include "screens/DlgVaVerzend.h"
#include "screens/core/VaIbRegels.h"
#include "screens/VaVtDialogen.h"
#include "store/clientfile/KadToegang.h"
#include "store/record/KadRecord.h"
#include "store/tables/Leeftijden.h"
#include "store/va/BerekenVa.h"
#include "store/va/VaIbRekenVariabelen.h"
#include "tools/calculators/FBelastingPlan2019.h"

using namespace platform;

namespace {

constexpr int kBreedte = 1000;
constexpr int kPaginaHoogte = 720;

TNewLabel* Label(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int breedte = 200) {
  return controlbouw::LabelVast(ouder, naam, tekst, x, y, breedte);
}

// The view buttons' picture: a small calculator (a display over a keypad).
void ZetRekenPlaatje(TSpeedButton& knop) {
  // The fuchsia ground is drawn first, so that the strips beside the body, two pixels wide on each
  // side, turn transparent on the button.
  TBitmap b(16, 16);
  TCanvas& c = b.Canvas();
  c.Brush().Style = bsSolid;
  c.Brush().Color = clFuchsia;
  c.FillRect(Rect(0, 0, 16, 16));
  c.Pen().Color = RGB(40, 40, 40);
  c.Brush().Color = RGB(200, 200, 200);
  c.Rectangle(2, 0, 14, 16);
  c.Brush().Color = RGB(200, 230, 200);
  c.Rectangle(4, 2, 12, 6);
  c.Brush().Color = RGB(40, 40, 40);
  // Two rows of three keys, each two pixels square; steps of three leave one pixel between them.
  for (int y : {8, 11})
    for (int x : {4, 7, 10}) c.FillRect(Rect(x, y, x + 2, y + 2));
  // The button takes the lower left pixel as the transparent colour.
  c.SetPixel(0, 15, clFuchsia);
  knop.SetGlyph(b);
}

// Exact comparison with each entry; an empty list gives false.
bool IsEenVan(const std::string& s, std::initializer_list<const char*> lijst) {
  for (const char* x : lijst)
    if (s == x) return true;
  return false;
}

}  // namespace

// The pages come before the screen's own texts and buttons, because many of those are placed
// beside a page control looked up by name. Such a name must exist on its page: the result of
// Control is used without a test, whereas most uses of Titel for a clickable caption are guarded.
TsubFrmGegIB::TsubFrmGegIB(TComponent* owner) : TKlantSchermBasis(owner) {
  SetBounds(0, 0, kBreedte, kPaginaHoogte + 40);

  pnlBoven = Create<TPanel>(this);
  pnlBoven->SetName("pnlBoven");
  pnlBoven->SetParent(this);
  pnlBoven->SetBounds(0, 0, kBreedte, 28);
  pnlBoven->SetAlign(alTop);
  Label(pnlBoven, "lblRecord", "Record", 8, 6, 50);
  clRecNoIB = Create<TCalcLabel>(this);
  clRecNoIB->SetName("clRecNoIB");
  clRecNoIB->SetParent(pnlBoven);
  clRecNoIB->SetHetType(valInt);
  clRecNoIB->SetMaxLength(6);
  clRecNoIB->SetBounds(60, 6, 60, 16);
  Label(pnlBoven, "lblTypeKlantTitel", "Type klant:", 140, 6, 70);
  lblTypeKlant = Label(pnlBoven, "lblTypeKlant", "", 214, 6, 200);
  Label(pnlBoven, "lblNaamTitel", "Naam:", 430, 6, 44);
  lblNaam = Label(pnlBoven, "lblNaam", "", 478, 6, 500);

  nbVA_IB = Create<TKorNb>(this);
  nbVA_IB->SetName("nbVA_IB");
  nbVA_IB->SetParent(this);
  nbVA_IB->SetBounds(0, 30, kBreedte, kPaginaHoogte);
  nbVA_IB->SetAlign(alClient);
  // Pages are added in number order, so that the notebook index, the index in paginas_ and the
  // page number in the binding table are the same.
  for (int p = 0; p < VaIbPaginas; ++p) {
    TPanel* blad = nbVA_IB->VoegPaginaToe(VaIbPaginaTitel(p));
    paginas_[static_cast<size_t>(p)] = std::make_unique<TVaIbPagina>(blad, p);
    paginas_[static_cast<size_t>(p)]->OnGelijkKnop = [this](const TVaIbBinding& b, TKorBitBtn& knop) {
      GelijkKnopClick(b, knop);
    };
  }

  // The screen's own texts and buttons, page by page.
  TVaIbPagina& p0 = Pagina(0);
  Label(&p0.Ouder(), "lblGeenType", "Geen klanttype ingevuld", 480, 8, 150)->SetLabelOpmaak(loAttentie);
  lblVerstuurBankRekToeli = p0.VoegTekstToe("lblVerstuurBankRekToeli", " ");
  lblGekozenTelNummer = p0.VoegTekstToe("lblGekozenTelNummer", "");
  p0.VoegTekstToe("lblVerzondenAls", "Wordt verzonden als 00-00-jaar ");
  p0.VoegTekstToe("lblBankNotitie1", "Vanaf 2013 is het niet meer mogelijk om een (gewijzigd) bankrekening-");
  p0.VoegTekstToe("lblBankNotitie2", "nummer door te geven via een (voorlopige) aangifte. ");
  lblVaJaar = p0.VoegTekstToe("lblVaJaar", "VA ###+");
  lblVaJaar->SetLabelOpmaak(loSubKop);
  LVaVtAntwVol = p0.VoegTekstToe("LVaVtAntwVol", "");
  bbDELverzenddatVol = p0.VoegKnopToe("bbDELverzenddatVol", "-", 260, LVaVtAntwVol->Top() - 4, 24);
  // The coordinates only set the starting place; tying the button to the text lets it follow when
  // the page is laid out again.
  p0.HechtAan(bbDELverzenddatVol, "LVaVtAntwVol");
  bbDELverzenddatVol->SetHint("Onterechte verzendstatus VA 2022 op deze plek leegmaken");
  bbDELverzenddatVol->ShowHint = true;
  bbDELverzenddatVol->OnClick = [this](TObject*) { bbDELverzenddatVolClick(); };
  lblAanvragerTekst = p0.VoegTekstToe("lblAanvragerTekst", "Klantgegevens");
  lblAanvragerTekst->SetLabelOpmaak(loHtml);
  lblAanvragerTekst->OnClick = [this](TObject*) { lblAanvragerTekstClick(); };
  lblBerekening = p0.VoegTekstToe("lblBerekening", "Berekening is gebaseerd op cijfers ####");

  TVaIbPagina& p1 = Pagina(1);
  p1.VoegTekstToe("lblNotaris", "(bij samenwonen: notarieel samenlevingscontract)");
  p1.VoegTekstToe("lblGegevensPartner", "Gegevens partner")->SetLabelOpmaak(loSubKop);
  NlPartnersituatie = p1.VoegTekstToe("NlPartnersituatie", "");
  bbVol_GegsPartner = p1.VoegKnopToe("bbVol_GegsPartner", "Haal partnergegevens", 620,
                                     p1.Control("kgVol_PartnerSofi")->Top(), 160);
  p1.HechtAan(bbVol_GegsPartner, "kgVol_PartnerSofi");
  bbVol_GegsPartner->SetHint("Uit de klantenlijst");
  bbVol_GegsPartner->ShowHint = true;
  bbVol_GegsPartner->OnClick = [this](TObject*) { bbVol_GegsPartnerClick(); };

  // The liability caption leads to the page of the premium liability.
  if (TNewLabel* ph = p1.Titel("clVol_Buit_InNedPremiePl")) {
    ph->SetLabelOpmaak(loHtml);
    // The jump is made only when the current page may be left, so a refused page stays in view.
    ph->OnClick = [this](TObject*) {
      if (VerlaatPagOk()) ZetGeldigePagina(10);
    };
  }

  TVaIbPagina& p4 = Pagina(4);
  p4.VoegTekstToe("lblBuitPartnerBox3", "Buitenlander met partner: zie ook Box 3 Buitenlander ");
  bbBelastingplan = Create<TKorBitBtn>(this);
  bbBelastingplan->SetName("bbBelastingplan");
  bbBelastingplan->SetParent(&p4.Ouder());
  bbBelastingplan->SetCaption("Belastingplan...");
  // Beside the box-1 tax it works from.
  const TControl* box1 = p4.Control("clVol_Box1_Belasting");
  // Placed from the box's own bounds, so 12 pixels remain between them whatever width the page
  // gave the box.
  bbBelastingplan->SetBounds(box1->Left() + box1->Width() + 12, box1->Top() - 4, 116, 25);
  p4.HechtAan(bbBelastingplan, "clVol_Box1_Belasting");
  bbBelastingplan->SetHint("Belastingplan 2019 / 2020: belasting en tariefsaanpassing 2019 tot en met 2023");
  bbBelastingplan->ShowHint = true;
  bbBelastingplan->OnClick = [](TObject*) {
    // The main window is looked up at the click, not when the screen is built; without one the
    // button does nothing.
    if (TKorHoofdForm* h = HoofdVenster()) {
      TfBelastingPlan2019* dialoog = nullptr;
      h->DoeModaleDialoogZonderData(dialoog);
    }
  };

  TVaIbPagina& p5 = Pagina(5);
  // Two columns: the assets and debts with the notes on them, then what box 3 comes to.
  lblOp1_1 = p5.VoegTekstToe("lblOp1_1", "Waardes op 1-1-####", "kgVolBox3", true);
  p5.VoegTekstNaast("lblWinstrechten", "(winstrechten)", "kgVolBox3", 9);
  p5.VoegTekstToe("lblZieVolgend", "Bij buitenlander, zie ook volgend scherm. ", "KgSchuldenBox3");
  p5.VoegTekstToe("lblGroeneBeleggingen", "Vul (vrijgestelde) groene beleggingen ook in bij heffingskortingen",
                  "lblZieVolgend");
  p5.VoegTekstToe("lblUEnPartner", "van u en uw fiscale jaarpartner ", "KgGrondslag");
  sbVol_CalcBelasting = Create<TKorSpeedButton>(this);
  sbVol_CalcBelasting->SetName("sbVol_CalcBelasting");
  sbVol_CalcBelasting->SetParent(&p5.Ouder());
  // Beside the assessment it explains.
  const TControl* aanslag = p5.Control("clVol_Belasting");
  sbVol_CalcBelasting->SetBounds(aanslag->Left() + aanslag->Width() + 4, aanslag->Top() - 4, 24, 24);
  p5.HechtAan(sbVol_CalcBelasting, "clVol_Belasting");
  sbVol_CalcBelasting->SetHint("Berekening van de te verwachten aanslag");
  ZetRekenPlaatje(*sbVol_CalcBelasting);
  sbVol_CalcBelasting->ShowHint = true;
  sbVol_CalcBelasting->OnClick = [](TObject*) { ToonTeVerwachtenAanslag(HoofdVenster()); };

  TVaIbPagina& p7 = Pagina(7);
  lblLeeftijdKind = Label(&p7.Ouder(), "lblLeeftijdKind", "",
                          p7.Control("KgGebdatumKind")->Left() + p7.Control("KgGebdatumKind")->Width() + 8,
                          p7.Control("KgGebdatumKind")->Top() + 2, 130);
  p7.HechtAan(lblLeeftijdKind, "KgGebdatumKind");
  // Makes an empty mark 8 pixels to the right of a control and ties it to that control: with left
  // 100 and width 60 the mark starts at 168. Bereken fills the text on page 7.
  auto teken = [&](const char* naam, const char* control) {
    TNewLabel* l = Label(&p7.Ouder(), naam, "", p7.Control(control)->Left() + p7.Control(control)->Width() + 8,
                         p7.Control(control)->Top() + 4, 20);
    p7.HechtAan(l, control);
    return l;
  };
  lblCombiKort = teken("lblCombiKort", "ERgVolCombiKort_JN");
  lblAlleenOuder = teken("lblAlleenOuder", "ErgVol_AlOuderENKort_JN");
  lblJongGehand = teken("lblJongGehand", "ERgVol_JongGehandKorting");
  p7.VoegTekstToe("lblUitbetalingAHK", "Uitbetaling algemene heffingskorting (VT)");
  // These are titles the page already made for its rows; they are kept so that later code can
  // change their captions.
  lblPartnerBelast = p7.Titel("kgVol_PartnerInkBel");
  lblSomHefKort = p7.Titel("clVolSomHefKort");
  sbHKVolgJaar = Create<TKorSpeedButton>(this);
  sbHKVolgJaar->SetName("sbHKVolgJaar");
  sbHKVolgJaar->SetParent(&p7.Ouder());
  sbHKVolgJaar->SetBounds(560, 30, 24, 24);
  sbHKVolgJaar->SetHint("Berekening van de heffingskortingen");
  ZetRekenPlaatje(*sbHKVolgJaar);
  sbHKVolgJaar->ShowHint = true;
  sbHKVolgJaar->OnClick = [](TObject*) { ToonHeffingskortingen(HoofdVenster()); };

  Pagina(8).VoegTekstToe("lblCBiljetElders", "");

  TVaIbPagina& p10 = Pagina(10);
  lblDagenAowAnw = p10.Titel("kgVolPlichtAOW_AnwPeri");
  lblDagenWlzZvw = p10.Titel("kgVolPlichtAWBZ_ZvwPeri");
  // A non-resident's premium income comes from the second world-income page.
  if (TNewLabel* premie = p10.Titel("clVolPremieInk")) {
    premie->SetLabelOpmaak(loHtml);
    premie->OnClick = [this](TObject*) {
      if (VerlaatPagOk()) ZetGeldigePagina(13);
    };
  }

  Pagina(11).VoegTekstToe("lblRestNietVerzonden", "Rest van de vraag wordt niet verzonden");
  // The partner's heading above the partner's rows.
  Pagina(12).VoegTekstToe("lblPartnerWereld", "Partner", "KgWereldPartner", true)->SetLabelOpmaak(loSubKop);
  Pagina(13).VoegTekstToe("lblPartnerWereld2", "Partner", "KgWereldPartner2", true)->SetLabelOpmaak(loSubKop);
  Pagina(13).VoegTekstToe("lblKolomRest", "Kolom Inkomen Rest Aangever niet invullen bij kwalificeren.");

  // The page chosen here for the two labels and the send button is only a first parent.
  // PlaatsVerzendKnop and PlaatsVolgJaar move them later, and of the button's bounds only the size
  // lasts.
  lblVolgJaar_CM = Label(&p0.Ouder(), "lblVolgJaar_CM", "", 620, 28, 360);
  L_VolgJaar = Label(&Pagina(1).Ouder(), "L_VolgJaar", " VA ####", kBreedte - 200, 8, 100);
  L_VolgJaar->SetAlignment(taRightJustify);
  bbVerzendVaVtVol = Create<TKorBitBtn>(this);
  bbVerzendVaVtVol->SetName("bbVerzendVaVtVol");
  bbVerzendVaVtVol->SetParent(&p0.Ouder());
  bbVerzendVaVtVol->SetCaption("Verzend/Print...");
  bbVerzendVaVtVol->SetBounds(0, 0, 124, 25);
  bbVerzendVaVtVol->OnClick = [this](TObject*) { bbVerzendVaVtVolClick(); };

  // The light-blue cells.
  for (int p : {0, 2, 3, 4, 5, 10, 11})
    for (TKolomGrid* g : Pagina(p).Grids())
      g->OnCelKleur = [this](TObject* grid, int kol, int rij, TColor& kleur) { CelKleur(grid, kol, rij, kleur); };

  // Comes after all the captions above, so that tokens such as those in "VA ####" are in place
  // when the years are filled in.
  VervangJaarTokensInControls(this);
}

// Defined here, where TVaIbPagina is a complete type, which the unique_ptr members need to delete
// the pages.
TsubFrmGegIB::~TsubFrmGegIB() = default;

void TsubFrmGegIB::VoorStart() {
  lblBerekening->SetCaption("Berekening");
}

void TsubFrmGegIB::NaStart() {
  // Pages count from 0, so the last number is one less than their count.
  VaIbLaatstePagina = VaIbPaginas - 1;
  ZetAllesOpScherm();
  lblSomHefKort->SetCaption("Som heffingskortingen ");
  bbDELverzenddatVol->SetHint("Onterechte verzendstatus VA 2022 op deze plek leegmaken");
  lblOp1_1->SetCaption("Waardes op 1-1-2022");
  Application().HintHidePause = 10000;
  // Comes last, so that the layout is made with the values and captions set above.
  VernieuwAfgeleid();
}

// Binds only the page being shown; a page number outside the range binds just the record number.
// Row 0 is shown as record 1.
void TsubFrmGegIB::VulVarList() {
  TKlantSchermBasis::VulVarList();
  recordNr_ = HuidigeRij + 1;
  KoppelCalcLabelInteger(*clRecNoIB, recordNr_);
  const int p = HuidigePagina();
  if (p >= 0 && p < VaIbPaginas) Pagina(p).Koppel();
}

// Gives the chosen option of a radio group the heading style and the others the normal one. The
// control must have a binding in the table, because the first one found is used directly. If the
// stored letter leads to no item's index, every title stays normal.
void TsubFrmGegIB::ZetKeuzeStijl(int pagina, const char* control) {
  const TVaIbBinding* b = VaIbBindingenVanControl(pagina, control).front();
  const int gekozen = VaIbGekozenItem(b->Letters, Kad.VaKeuze(b->Veld.I).Str());
  for (int i = 0; i < static_cast<int>(b->Items.size()); ++i)
    if (TNewLabel* l = Pagina(pagina).ItemTitel(control, i)) l->SetLabelOpmaak(i == gekozen ? loSubKop : loNormaal);
}

// Recalculates what the current page needs and then refreshes it. Page 0 only sets texts from Kad
// and runs no calculation; page numbers outside the range skip the calculation too. The two
// closing calls run in every case: values first, then the derived texts and layout.
void TsubFrmGegIB::Bereken() {
  const int p = HuidigePagina();
  switch (p) {
    case 0: {
      lblVerstuurBankRekToeli->SetCaption(VaIbBankTekst(Kad));
      lblGekozenTelNummer->SetCaption(VaIbTelefoonTekst(Kad));
      // One status value decides both the text and whether the button to wipe it is shown, so the
      // two cannot disagree.
      const int32_t status = Kad.VaIbBedrag(VaIbStatusItem);
      LVaVtAntwVol->SetCaption(VaIbStatusTekst(status));
      bbDELverzenddatVol->SetVisible(VaIbStatusWisbaar(status));
      break;
    }
    case 1:
      BerekenVa();
      ZetKeuzeStijl(1, "ergVol_BeSuNaArDuitsOfBinPl");
      ZetKeuzeStijl(1, "ergVol_HuwSamAnders");
      // Both conditions must hold: keuze 5021 other than "4" and PartnerKeuze equal to 1. With "4"
      // the button is hidden whatever the partner choice.
      bbVol_GegsPartner->SetVisible(Kad.VaKeuze(5021).Str() != "4" && Kad.PartnerKeuze() == 1);
      bbVol_GegsPartner->SetHint("Uit de klantenlijst");
      lblVolgJaar_CM->SetCaption(VaIbCBiljetTekst(Kad));
      BerekenVa();
      break;
    case 3:
      // Any value other than "1", "2" or "3" is emptied in Kad before the calculation reads it.
      if (!IsEenVan(Kad.VaKeuze(5043).Str(), {"1", "2", "3"})) Kad.VaKeuze(5043) = "";
      BerekenVa();
      break;
    case 7: {
      // Must precede the marks below, which take their answer from the Uitkomst table this
      // calculation fills.
      BerekenVa();
      lblLeeftijdKind->SetCaption(VaIbKindLeeftijdTekst(LeeftijdOp1Januari(Kad.GeboorteDatumJongsteKind(), 2022)));
      const TKortingUitkomst& u = VaIbRekenVariabelen.Uitkomst;
      lblCombiKort->SetCaption(VaIbKortingTeken(u[103].Toepasbaar, Kad.VaKeuze(5004)));
      lblAlleenOuder->SetCaption(VaIbKortingTeken(u[108].Toepasbaar, Kad.VaKeuze(5009)));
      lblJongGehand->SetCaption(VaIbKortingTeken(u[109].Toepasbaar, Kad.VaKeuze(5011)));
      lblPartnerBelast->SetCaption("Door partner verschuldigde belasting");
      lblPartnerBelast->SetLabelOpmaak(loNormaal);
      break;
    }
    default:
      if (p >= 0 && p < VaIbPaginas) BerekenVa();
      break;
  }
  ZetAllesOpScherm();
  VernieuwAfgeleid();
}

// Also called by the base class after a client step or a type change, without Bereken. The record
// number is therefore set again here, since a step changes HuidigeRij without passing through
// VulVarList.
void TsubFrmGegIB::VernieuwAfgeleid() {
  recordNr_ = HuidigeRij + 1;
  lblNaam->SetCaption(VaIbNaamTekst(Kad));
  lblTypeKlant->SetCaption(VaIbTypeTekst(Kad.KlantSoort().Str()));
  const int p = HuidigePagina();
  if (p >= 0 && p < VaIbPaginas) ZetRegels(p);
  if (TqhHoofdForm* h = QhHoofdForm()) h->VulCaption();
}

// Order matters here: first what is visible and enabled, then the texts, then Schik to close up
// the rows. Only then can the send button be placed under the lowest row, the year label beside
// that button, and the tab order be read from the final positions.
void TsubFrmGegIB::ZetRegels(int pagina) {
  TVaIbPagina& pag = Pagina(pagina);
  for (const TVaIbStand& s : VaIbStanden(pagina, VaIbFeiten(Kad, VaIbRekenVariabelen.NietIngezetenModus))) {
    // A state with a row number concerns one row of a grid and only enables or greys its title;
    // the grid itself is left alone.
    if (s.Rij >= 0) {
      if (TNewLabel* l = pag.RijTitel(s.Control, s.Rij)) l->SetEnabled(s.Actief);
      continue;
    }
    for (TControl* c : pag.Groep(s.Control)) {
      c->SetVisible(s.Zichtbaar);
      c->SetEnabled(s.Actief);
    }
    // A grid has its own active state besides that of the control, so it is set separately.
    if (TKolomGrid* g = pag.Grid(s.Control)) g->SetActief(s.Actief);
  }
  if (pagina == 1) NlPartnersituatie->SetCaption(VaIbPartnersituatieTekst(Kad));
  if (pagina == 8)
    if (TNewLabel* l = pag.Tekst("lblCBiljetElders")) l->SetCaption(VaIbCBiljetTekst(Kad));
  // The rows shown close up; what stands under or beside them follows.
  const IDialoogHoofdvenster* hoofd = HoofdvensterDialogen();
  // The room the page's holder shows less the margin it keeps under the
  // controls; below the rows of pages after the first: the send button.
  const TWinControl* vlak = pag.Ouder().Parent();
  // With a holder 680 high, 678 remains. On later pages a button 25 high takes another 25 + 4,
  // since 25 / 6 rounds down to 4, leaving 649 for the rows.
  int ruimte = (vlak ? vlak->Height() : pag.Ouder().ClientHeight()) - 2;
  if (pagina > 0) ruimte -= bbVerzendVaVtVol->Height() + bbVerzendVaVtVol->Height() / 6;
  // Without a main window to ask, font size 9 is assumed.
  pag.Schik(hoofd ? hoofd->FontGrootte() : 9, ruimte);
  PlaatsVerzendKnop(pagina);
  PlaatsVolgJaar(pagina);
  // After the binding list's order and the send button's move: as the page reads.
  pag.ZetTabVolgorde();
}

// Moves the send button and the next-year text to the given page. On page 0 the button stands
// beside the year heading, elsewhere under the lowest visible control. It measures the controls as
// they stand, so visibility and layout must be settled first.
void TsubFrmGegIB::PlaatsVerzendKnop(int pagina) {
  if (pagina < 0 || pagina >= VaIbPaginas) return;
  TWinControl* blad = &Pagina(pagina).Ouder();
  bbVerzendVaVtVol->SetParent(blad);
  // The sizes as the form's scale made them.
  const int bw = bbVerzendVaVtVol->Width(), bh = bbVerzendVaVtVol->Height();
  const int lw = lblVolgJaar_CM->Width(), lh = lblVolgJaar_CM->Height();
  if (pagina == 0) {
    bbVerzendVaVtVol->SetBounds(lblVaJaar->Left() + lblVaJaar->Width() + 5, lblVaJaar->Top() - 2, bw, bh);
  } else {
    // Under the page's rows, at their left.
    int onder = 0, links = -1;
    // Finds the lowest bottom and the leftmost edge. With bottoms at 300 and 340 and lefts at 12
    // and 8, a button 25 high lands at left 8, top 344.
    for (int i = 0; i < blad->ControlCount(); ++i) {
      TControl* c = blad->Controls(i);
      // The moving controls are left out; otherwise the button would measure itself and sink
      // further at each call. Hidden controls must not hold space either.
      if (!c->Visible() || c == bbVerzendVaVtVol || c == lblVolgJaar_CM || c == L_VolgJaar) continue;
      onder = std::max(onder, c->Top() + c->Height());
      links = links < 0 ? c->Left() : std::min(links, c->Left());
    }
    // A page whose rows are all hidden: the button on top, at the left.
    if (links < 0) links = bh / 3;
    // On a page with nothing visible, onder is still 0, so a button 25 high comes at left 8, top
    // 4.
    bbVerzendVaVtVol->SetBounds(links, onder + bh / 6, bw, bh);
  }
  if (pagina > 1) {
    lblVolgJaar_CM->SetParent(blad);
    // Centred on the button's height: for a button of 25 and a text of 16 the text starts 4 pixels
    // lower.
    lblVolgJaar_CM->SetBounds(bbVerzendVaVtVol->Left() + bw + 10, bbVerzendVaVtVol->Top() + (bh - lh) / 2, lw, lh);
  } else {
    // Pages 0 and 1 have a fixed place for this text instead of one beside the button.
    lblVolgJaar_CM->SetParent(&Pagina(pagina).Ouder());
    lblVolgJaar_CM->SetBounds(620, 28, lw, lh);
  }
  lblVolgJaar_CM->SetAlignment(taLeftJustify);
}

// Runs the page base's own visibility step first, so that this screen's rules have the last word.
// Outside the page range nothing more is done.
void TsubFrmGegIB::ZetZichtbaarheid() {
  TKlantSchermBasis::ZetZichtbaarheid();
  const int p = HuidigePagina();
  if (p < 0 || p >= VaIbPaginas) return;
  // The rows shown first: the send button goes under them.
  ZetRegels(p);
  Pagina(p).SchikItemTeksten();
  if (p == 0 || p == 1) lblVolgJaar_CM->SetCaption(VaIbCBiljetTekst(Kad));
  if (p == 10) {
    // Read from the last calculation; nothing is calculated here, so the day counts are those
    // BerekenVa left behind.
    const TPremieGegevens& g = VaIbRekenVariabelen.Premie;
    lblDagenAowAnw->SetCaption(VaIbAowDagenTekst(g.AowAnwDagen, Kad.VaIbBedrag(1268), g.AowAnwDagenVoorAow));
    lblDagenWlzZvw->SetCaption(VaIbDagenTekst(g.WlzDagen));
  }
}

// Needs the send button in its final place, as that is where the label goes on pages without a
// visible grid to stand at. Page 0 does not show the label.
void TsubFrmGegIB::PlaatsVolgJaar(int p) {
  if (p < 0 || p >= VaIbPaginas) return;
  L_VolgJaar->SetVisible(p > 0);
  if (p > 0) {
    TVaIbPagina& pag = Pagina(p);
    L_VolgJaar->SetParent(&pag.Ouder());
    L_VolgJaar->SetCaption(" VA 2022");
    // Above the amounts: the residence grid on page 1, the profit grid on page 3.
    TControl* onder = p == 1 ? pag.Control("kgVol_Woonland") : p == 3 ? pag.Control("kgVol_WinstVoorAftrek") : nullptr;
    // A hidden grid counts as none, so the label falls back to the send button.
    if (onder && !onder->Visible()) onder = nullptr;
    // For a grid at left 100, top 40 and width 300, a label of 100 by 16 goes to left 300, top 22,
    // flush with the grid's right edge. With the grid at top 10 that would give -8, so the label
    // goes beside it, at left 406, top 12.
    const int w = L_VolgJaar->Width(), h = L_VolgJaar->Height();
    // Without room above the grid, beside it.
    if (onder && onder->Top() - h - 2 >= 0)
      L_VolgJaar->SetBounds(onder->Left() + onder->Width() - w, onder->Top() - h - 2, w, h);
    else if (onder)
      L_VolgJaar->SetBounds(onder->Left() + onder->Width() + 6, onder->Top() + 2, w, h);
    // Else beside the send button under the rows.
    else {
      L_VolgJaar->SetBounds(bbVerzendVaVtVol->Left() + bbVerzendVaVtVol->Width() + 10, bbVerzendVaVtVol->Top() + 4, w, h);
      // PlaatsVerzendKnop put this text at the same distance from the button, so it has to shift
      // to the right of the label.
      if (p > 1) lblVolgJaar_CM->SetLeft(L_VolgJaar->Left() + w + 10);
    }
  }
}

// Serves the grids of several pages and tells them apart by name. Column and row play no part, so
// a grid is coloured as a whole; for other grids kleur keeps the value it came with. The last two
// names are coloured only while keuze 5012 is "j".
void TsubFrmGegIB::CelKleur(TObject* grid, int /*kol*/, int /*rij*/, TColor& kleur) {
  auto* g = dynamic_cast<TKolomGrid*>(grid);
  if (!g) return;
  const std::string naam = g->Name();
  if (naam == "kgVaBankGiroNummer") kleur = VaIbLichtblauw;
  else if ((naam == "kgVolMilitair" || naam == "kgVolLoonWinstZvw") && Kad.VaKeuze(5012).Str() == "j")
    kleur = VaIbLichtblauw;
}

void TsubFrmGegIB::bbVerzendVaVtVolClick() {
  // Comes first so that the control being edited is dealt with before the dialog opens on the
  // data.
  VerwerkActieveControl();
  ToonVaVerzendDialoog(VerzendSoortVaIb);
  // Set whatever happened in the dialog, since it reports nothing back here; UpdateScherm then
  // follows with that status.
  UpdateStatus = usDataGewijzigd;
  UpdateScherm();
}

// Does nothing when the status is already 0, and changes it only after Yes. The file is marked as
// changed before DataGewijzigd brings the screen up to date.
void TsubFrmGegIB::bbDELverzenddatVolClick() {
  if (Kad.VaIbBedrag(VaIbStatusItem) == 0) return;
  if (ToonMelding(VaIbWisStatusVraag(), mtWarning, mbYesNo, 0) != mrYes) return;
  Kad.VaIbBedrag(VaIbStatusItem) = 0;
  BestandGewijzigd = true;
  DataGewijzigd();
}

void TsubFrmGegIB::lblAanvragerTekstClick() {
  if (TKorHoofdForm* h = HoofdVenster()) h->ActiveerSubForm(NaamUitstel, "", -1);
}

void TsubFrmGegIB::bbVol_GegsPartnerClick() {
  TKorHoofdForm* h = HoofdVenster();
  if (!h) return;
  int32_t modus = 0;
  TdlgLookUpVeltra* dlg = nullptr;
  h->DoeModaleDialoog(dlg, &modus);
  // Runs once the dialog has closed, whatever its outcome, as no result is tested here.
  DataGewijzigd();
}

// The one handler behind the detail buttons of all pages. The binding says which dialog to open
// and at which detail page; the button itself is passed along with the screen. The update
// afterwards runs for both kinds of dialog.
void TsubFrmGegIB::GelijkKnopClick(const TVaIbBinding& b, TKorBitBtn& knop) {
  TKorHoofdForm* h = HoofdVenster();
  if (b.Knop == TVaIbKnop::Extra) ToonVaVtExtra(h, b.DetailPagina, *this, knop);
  else ToonVaVtVol(h, b.DetailPagina, *this, knop);
  UpdateStatus = usDataGewijzigd;
  UpdateScherm();
}
