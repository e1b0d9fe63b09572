/*
 * Builds and runs the two-page client screen for a company's provisional corporate tax. The
 * constructor makes both pages once; after that VulVarList ties the controls of the page in view
 * to fields of the current client Kad, Bereken recomputes the assessment, and ZetZichtbaarheid
 * shows, hides or locks controls by the layout that VaVpbIndeling derives from Kad. Picking a
 * currency or clearing the send status changes Kad directly, sets BestandGewijzigd and then
 * redraws. A switch to another client has to pass MagKlantWisselen first and ends in
 * NaKlantWissel.
 */
#include "screens/FrmGegVPB.h"

#include "controls/ControlBouw.h"
#include "framework/VarList.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/ActnList.h"
#include "platform/Application.h"
#include "screens/DlgVaVerzend.h"
#include "screens/SchermBouw.h"
#include "screens/core/VaVpbIndeling.h"
#include "store/clientfile/KadToegang.h"
#include "store/va/BerekenVa.h"
#include "store/va/ValutaLijst.h"

using namespace platform;
using namespace controlbouw;
using namespace schermbouw;

namespace {

constexpr int kX = 16, kX2 = 330;

void Toon(TControl* c, bool aan) { c->SetVisible(aan); }

// Clearing first makes the call repeatable: ZetZichtbaarheid fills these lists on each layout
// pass, and without it the same messages would pile up. An empty vector leaves an empty list.
void VulLijst(TKorListBox* lijst, const std::vector<std::string>& regels) {
  lijst->Items().Clear();
  for (const std::string& r : regels) lijst->Items().Add(r);
}

}  // namespace

// Creates the controls at their designed places without reading client data. The caption with ####
// is replaced in NaStart; the empty captions are filled by Bereken and the layout methods.
TsubFrmGegVPB::TsubFrmGegVPB(TComponent* owner) : TKlantSchermBasis(owner) {
  TWinControl* kop = MaakKop(this);
  clRecNo_VpB = Bedrag(OpVorm(kop), "clRecNo_VpB", 8, 6, 60, valInt);
  clRecNo_VpB->SetMaxLength(6);
  lblNaam = Label(OpVorm(kop), "lblNaam", "", 80, 6, 400);
  lblTypeKlant = Label(OpVorm(kop), "lblTypeKlant", "Vennootschap ", 490, 6, 120);
  lblGeenKlanttype = Label(OpVorm(kop), "lblGeenKlanttype", "Geen klanttype ingevuld", 620, 6, 160);

  std::vector<TWinControl*> p = MaakPaginas(this, {"Vragen vooraf", "Schatting"});

  // ---- "Vragen vooraf" ----
  TWinControl* v = p[PaginaVragen];
  lblJaar0 = Label(OpVorm(v), "lblJaar0", "2022", kX, 8, 60);
  lblAanvrager = Label(OpVorm(v), "lblAanvrager", "", 80, 8, 300);
  lblAangiften = Label(OpVorm(v), "lblAangiften", "", 390, 8, 200);
  lblUitstelBoekJaar = Label(OpVorm(v), "lblUitstelBoekJaar", "Boekjaar uitstel (begin / einde)", kX, 36, 220);
  kgUitstelBoekJaar = Rijen(OpVorm(v), "kgUitstelBoekJaar", 240, 34, 90, 2, valDatumEE, 8);
  lbUitstelFouten = Maak<TKorListBox>(OpVorm(v), "lbUitstelFouten", kX2 + 20, 34, 286, 44);
  lblVABoekJaar = Label(OpVorm(v), "lblVABoekJaar", "Boekjaar VA (begin / einde)", kX, 92, 220);
  kgVABoekJaar = Rijen(OpVorm(v), "kgVABoekJaar", 240, 90, 90, 2, valDatumEE, 8);
  lbVaFouten = Maak<TKorListBox>(OpVorm(v), "lbVaFouten", kX2 + 20, 90, 286, 44);
  cbxUitstelRlgNvt = Vinkje(OpVorm(v), "cbxUitstelRlgNvt", "Uitstelregeling  #### niet van toepassing", kX, 142, 330);
  lbBoekjaarNotitie = Maak<TKorListBox>(OpVorm(v), "lbBoekjaarNotitie", kX2 + 20, 142, 286, 36);
  // The two questions, each caption a label beside its Nee/Ja.
  ergBuitBelPlicht_VpB = GroepNaast(OpVorm(v), "ergBuitBelPlicht_VpB", "Buitenlands belastingplichtig", {"Nee", "Ja"},
                                    "nj", kX, 300, kX2, 190);
  // The letters pair with the captions by position: Nee stores "n", Ja stores "j".
  // ToonValutaCellen compares this answer with "j", so captions and letters can only be reordered
  // together.
  ergVol_FuncValJN = GroepNaast(OpVorm(v), "ergVol_FuncValJN", "a Heeft u een beschikking functionele valuta?",
                                {"Nee", "Ja"}, "nj", kX, 300, kX2, 240);
  Label(OpVorm(v), "lblVerzondenOp", "Verzonden op", kX, 292, 120);
  kgVaVpbVerzOpVol = Rijen(OpVorm(v), "kgVaVpbVerzOpVol", 150, 290, 90, 1, valDatumEE, 8);
  lblVerzendStatus = Label(OpVorm(v), "lblVerzendStatus", "", 250, 292, 220);
  bbDELverzenddatVol = Knop(OpVorm(v), "bbDELverzenddatVol", "-", 480, 288, 24, [this] { bbDELverzenddatVolClick(); });
  cbxSchatOK_Ingevuld = Vinkje(OpVorm(v), "cbxSchatOK_Ingevuld", "Klaar met invullen (zelf aanvinken)", kX, 322, 300);
  bbVerzendVaVpbVol =
      Knop(OpVorm(v), "bbVerzendVaVpbVol", "Verzend/Print", kX, 352, 120, [this] { bbVerzendVaVpbClick(); });

  // ---- "Schatting" ----
  TWinControl* s = p[PaginaSchatting];
  lblJaar1 = Label(OpVorm(s), "lblJaar1", "2022", kX, 8, 60);
  lblValuta = Label(OpVorm(s), "lblValuta", "Bij gebruik functionele valuta: Valuta", kX, 36, 230);
  cmbVolVal_CodeVpb = Maak<TKorComboBox>(OpVorm(s), "cmbVolVal_CodeVpb", 250, 34, 180, 22);
  cmbVolVal_CodeVpb->OnCloseUp = [this](TObject*) { cmbVolVal_CodeVpbCloseUp(); };
  lblValutaCode = Label(OpVorm(s), "lblValutaCode", "Valutacode", kX, 64, 120);
  kgVolVal_CodeVpb = Rijen(OpVorm(s), "kgVolVal_CodeVpb", 250, 62, 60, 1, valTekst, 3);
  lblValutaFactor = Label(OpVorm(s), "lblValutaFactor", "Valutafactor", kX, 90, 120);
  kgVolVal_FactVpb = Rijen(OpVorm(s), "kgVolVal_FactVpb", 250, 88, 90, 1, valPosExt, 11);
  lblKoers = Label(OpVorm(s), "lblKoers", "Koers (gemiddeld):", kX, 116, 120);
  lblEenheid = Label(OpVorm(s), "lblEenheid", "", 150, 116, 90);
  kgVolKoersVpb = Rijen(OpVorm(s), "kgVolKoersVpb", 250, 114, 120, 1, valPosExt, 14);
  // Eight decimals, so that a small rate such as 0.00612345 keeps its digits.
  kgVolKoersVpb->Kolom(0).SetDecs(8);
  imgValuta = Label(OpVorm(s), "imgValuta", "€", 376, 116, 20);
  lblHelpValuta = Label(OpVorm(s), "lblHelpValuta", "Zie Help voor toevoegen/gebruik functionele valuta", 90, 8, 400);

  Label(OpVorm(s), "lblBelWinst", "c   Belastbare winst (voor te verrekenen verliezen)", kX, 156, 330);
  lblSterC = Label(OpVorm(s), "lblSterC", " * ", 346, 156, 20);
  kgVol_BelWinst = Rijen(OpVorm(s), "kgVol_BelWinst", 370, 154, 110, 1, valExt, 13);
  Label(OpVorm(s), "lblMaxVerlies", "    Maximaal te verrekenen verlies", kX, 182, 330);
  clVolMaxVerrekVerlies = Bedrag(OpVorm(s), "clVolMaxVerrekVerlies", 370, 182, 110, valExt);
  Label(OpVorm(s), "lblVerlies", "d   Te verrekenen verliezen", kX, 208, 330);
  lblSterD = Label(OpVorm(s), "lblSterD", " * ", 346, 208, 20);
  kgVol_Verlies = Rijen(OpVorm(s), "kgVol_Verlies", 370, 206, 110, 1, valPosExt, 13);
  Label(OpVorm(s), "lblBelastbaar", "e   Belastbaar bedrag", kX, 234, 330);
  clVolBelastbaar = Bedrag(OpVorm(s), "clVolBelastbaar", 370, 234, 110, valExt);
  lblGrondslag = Label(OpVorm(s), "lblGrondslag", "h   Belastbare grondslag (in EUR, afgerond op € 5)", kX, 260, 330);
  clVol_BelastbareGrondslag = Bedrag(OpVorm(s), "clVol_BelastbareGrondslag", 370, 260, 110, valExt);
  Label(OpVorm(s), "lblBelVerm", "i    Totaal belastingverminderingen", kX, 286, 330);
  kgVol_BelVerm = Rijen(OpVorm(s), "kgVol_BelVerm", 370, 284, 110, 1, valPosExt, 13);
  Label(OpVorm(s), "lblNaVerm", "     Verwachte VPB na verminderingen", kX, 312, 330);
  clVol_AanslNaVermPreBel = Bedrag(OpVorm(s), "clVol_AanslNaVermPreBel", 370, 312, 110, valExt);
  Label(OpVorm(s), "lblKansDiv", "j    Te verrekenen voorheffingen (kansspel- / dividendbelasting)", kX, 338, 350);
  kgVol_KansDivBel = Rijen(OpVorm(s), "kgVol_KansDivBel", 370, 336, 110, 1, valPosExt, 13);
  Label(OpVorm(s), "lblMaxVoorhef", "     Maximaal te verrekenen voorheffingen", kX, 364, 330);
  clVol_MaxVerrekVoorhef = Bedrag(OpVorm(s), "clVol_MaxVerrekVoorhef", 370, 364, 110, valExt);
  lblAanslag = Label(OpVorm(s), "lblAanslag", "Verwachte aanslag VA-VPB ", kX, 386, 330);
  clVol_Aanslag_Vpb = Bedrag(OpVorm(s), "clVol_Aanslag_Vpb", 370, 386, 110, valExt);
  // Lies exactly on top of lblAanslag and clVol_Aanslag_Vpb, at height 386. ToonAanslag keeps one
  // of the two pairs visible, so moving one pair means moving the other as well.
  lblAanslag2 = Label(OpVorm(s), "lblAanslag2", "Verwachte aanslag VPB gebroken boekjaar ", kX, 386, 330);
  clVol_Aanslag_Vpb2 = Bedrag(OpVorm(s), "clVol_Aanslag_Vpb2", 370, 386, 110, valExt);
  lblOpmerkingCD =
      Label(OpVorm(s), "lblOpmerkingCD",
            "* c/d Vul in: Het bedrag in functionele valuta gedeeld door de valuta factor; zie de Help", kX, 404, 600);
}

// ---- Binding ----------------------------------------------------------------

void TsubFrmGegVPB::VulVarList() {
  // Binds the top panel and then just the page in view. A control on the other page has no tie to
  // Kad until this runs with that page open.
  TKlantSchermBasis::VulVarList();
  // Rows count from 0 and the number on screen from 1: row 0 shows 1, row 41 shows 42.
  recNr_ = HuidigeRij + 1;
  KoppelCalcLabelInteger(*clRecNo_VpB, recNr_);
  if (HuidigePagina() == PaginaVragen) {
    KoppelGridCelString(0, 0, *kgUitstelBoekJaar, Veld(Kad.BoekjaarBegin()));
    KoppelGridCelString(0, 1, *kgUitstelBoekJaar, Veld(Kad.BoekjaarEinde()));
    KoppelGridCelString(0, 0, *kgVABoekJaar, Veld(Kad.VaBoekjaarBegin()));
    KoppelGridCelString(0, 1, *kgVABoekJaar, Veld(Kad.VaBoekjaarEinde()));
    KoppelRadioGroepString(*ergBuitBelPlicht_VpB, Veld(Kad.VaKeuze(5026)));
    KoppelRadioGroepString(*ergVol_FuncValJN, Veld(Kad.VaKeuze(VaVpbValutaVraag)));
    KoppelGridCelString(0, 0, *kgVaVpbVerzOpVol, Veld(Kad.VaVerzonden()));
    KoppelCheckBoxString(*cbxSchatOK_Ingevuld, Veld(Kad.VaKlaar()));
    KoppelCheckBoxString(*cbxUitstelRlgNvt, Veld(Kad.VaKeuze(VaVpbBoekjarenLos)));
    KoppelControl(*bbVerzendVaVpbVol);
  } else if (HuidigePagina() == PaginaSchatting) {
    KoppelControl(*cmbVolVal_CodeVpb);
    KoppelGridCelString(0, 0, *kgVolVal_CodeVpb, Veld(Kad.VaTekst50(VaVpbValutaCode)));
    KoppelGridCelExtended(0, 0, *kgVolVal_FactVpb, Veld(Kad.VaVpbBedrag(VaVpbValutaFactor)));
    KoppelGridCelExtended(0, 0, *kgVolKoersVpb, Veld(Kad.VaVpbBedrag(VaVpbKoers)));
    KoppelGridCelExtended(0, 0, *kgVol_BelWinst, Veld(Kad.VaVpbBedrag(6004)));
    KoppelGridCelExtended(0, 0, *kgVol_Verlies, Veld(Kad.VaVpbBedrag(6007)));
    KoppelGridCelExtended(0, 0, *kgVol_BelVerm, Veld(Kad.VaVpbBedrag(6015)));
    KoppelGridCelExtended(0, 0, *kgVol_KansDivBel, Veld(Kad.VaVpbBedrag(6001)));
    KoppelCalcLabelExtended(*clVolMaxVerrekVerlies, Veld(Kad.VaVpbBedrag(6016)));
    KoppelCalcLabelExtended(*clVolBelastbaar, Veld(Kad.VaVpbBedrag(6010)));
    KoppelCalcLabelExtended(*clVol_BelastbareGrondslag, Veld(Kad.VaVpbBedrag(6009)));
    KoppelCalcLabelExtended(*clVol_AanslNaVermPreBel, Veld(Kad.VaVpbBedrag(6017)));
    KoppelCalcLabelExtended(*clVol_MaxVerrekVoorhef, Veld(Kad.VaVpbBedrag(6018)));
    // Both assessments stay bound, the regular one (6005) and the one for a broken book year
    // (6014), whichever of them is visible.
    KoppelCalcLabelExtended(*clVol_Aanslag_Vpb, Veld(Kad.VaVpbBedrag(6005)));
    KoppelCalcLabelExtended(*clVol_Aanslag_Vpb2, Veld(Kad.VaVpbBedrag(6014)));
  }
}

// ---- Showing values -------------------------------------------------------------

void TsubFrmGegVPB::Bereken() {
  // Comes before the calculation; the other way round it would wipe a message set during it.
  ZetInfoMelding("");
  BerekenVa();
  lblTypeKlant->SetCaption("Vennootschap ");
  if (HuidigePagina() == PaginaVragen) {
    // The layout is read after BerekenVa, so that the status text and the clear button follow the
    // values just computed. The estimate page has neither control and skips this.
    const TVaVpbIndeling l = VaVpbIndeling(Kad);
    lblVerzendStatus->SetCaption(l.StatusTekst);
    Toon(lblVerzendStatus, l.StatusZichtbaar);
    Toon(bbDELverzenddatVol, l.WisStatusKnop);
  }
  Repaint();
}

// ---- Layout ---------------------------------------------------------------------

void TsubFrmGegVPB::ZetZichtbaarheid() {
  // Has to come before the layout is read. When it reports a change, the screen is filled again
  // from Kad, and the layout below is then that of the changed client; a layout read earlier could
  // still show currency fields for values that are gone.
  if (WisValutaZonderRegeling(Kad)) ZetAllesOpScherm();
  const TVaVpbIndeling l = VaVpbIndeling(Kad);
  lblJaar0->SetCaption("2022");
  lblJaar1->SetCaption("2022");

  for (TControl* c : std::initializer_list<TControl*>{lblUitstelBoekJaar, kgUitstelBoekJaar, lbUitstelFouten})
    Toon(c, l.UitstelBoekjaarZichtbaar);
  VulLijst(lbUitstelFouten, l.UitstelFouten);
  VulLijst(lbVaFouten, l.VaFouten);

  for (TControl* c : std::initializer_list<TControl*>{lblValuta, lblValutaCode, lblValutaFactor, lblKoers})
    c->SetEnabled(l.ValutaLabelsAan);
  for (TControl* c : std::initializer_list<TControl*>{cmbVolVal_CodeVpb, kgVolVal_CodeVpb, kgVolVal_FactVpb,
                                                       kgVolKoersVpb, lblEenheid, imgValuta})
    Toon(c, l.ValutaZichtbaar);
  // A hidden combo box drops its selection, so it does not hold on to an earlier choice. The
  // visible case is set further down from ValutaKeuze.
  if (!l.ValutaZichtbaar) cmbVolVal_CodeVpb->SetItemIndex(-1);

  lblAanvrager->SetCaption(l.Aanvrager);
  lblAangiften->SetCaption(l.Aangiften);
  VulLijst(lbBoekjaarNotitie, l.BoekjaarNotitie);
  Toon(lbBoekjaarNotitie, HuidigePagina() == PaginaVragen && !l.BoekjaarNotitie.empty());

  lblNaam->SetCaption(l.Naam);
  VerversHoofdvensterNaam();
  // Must follow the currency block above: it sets the visibility of imgValuta again with its own
  // test, and the last call wins.
  ToonValutaCellen();
  if (l.ValutaZichtbaar) cmbVolVal_CodeVpb->SetItemIndex(l.ValutaKeuze);
  Toon(lblGeenKlanttype, l.GeenKlanttype);
  ToonAanslag();
}

// Sets the locks of the three currency cells and the remarks that go with them. VaVpbValutaCellen
// tells what may be edited while the grids want to know what is read-only, hence the negations.
void TsubFrmGegVPB::ToonValutaCellen() {
  const TValutaCellen c = VaVpbValutaCellen(Kad);
  kgVolVal_CodeVpb->ZetKolomReadOnly(0, !c.CodeBewerkbaar);
  kgVolVal_FactVpb->ZetKolomReadOnly(0, !c.FactorBewerkbaar);
  kgVolKoersVpb->ZetKolomReadOnly(0, !c.KoersBewerkbaar);
  for (TControl* x : std::initializer_list<TControl*>{lblGrondslag, clVol_BelastbareGrondslag, lblOpmerkingCD,
                                                       lblSterC, lblSterD})
    Toon(x, c.Opmerking);
  Toon(lblHelpValuta, c.HelpValuta);
  lblEenheid->SetCaption(c.Eenheid);
  // The currency sign needs both a "j" on the functional currency question and a unit text. With
  // "j" and an empty Eenheid it stays hidden, and so it does while the question is unanswered.
  const bool valuta = Kad.VaKeuze(VaVpbValutaVraag) == "j";
  Toon(imgValuta, valuta && !c.Eenheid.empty());
}

// Reads the layout itself because NaStart also calls it, outside ZetZichtbaarheid. One flag drives
// both pairs in opposite directions, so exactly one assessment is visible: the second pair for a
// broken book year, otherwise the first.
void TsubFrmGegVPB::ToonAanslag() {
  const bool gebroken = VaVpbIndeling(Kad).GebrokenBoekjaar;
  Toon(lblAanslag, !gebroken);
  Toon(clVol_Aanslag_Vpb, !gebroken);
  Toon(lblAanslag2, gebroken);
  Toon(clVol_Aanslag_Vpb2, gebroken);
}

// ---- The screen's other operations --------------------------------------------------

void TsubFrmGegVPB::ResetScherm() {
  TKlantSchermBasis::ResetScherm();
  // Emptied first, or a second reset would list each currency twice. The names go in by list
  // order, because cmbVolVal_CodeVpbCloseUp hands the item index to KiesValuta and
  // ZetZichtbaarheid sets it from ValutaKeuze.
  cmbVolVal_CodeVpb->Items().Clear();
  for (const TValuta& v : ValutaLijst()) cmbVolVal_CodeVpb->Items().Add(v.Naam);
  klantType_ = Kad.KlantSoort();
}

void TsubFrmGegVPB::ZetPagina(int32_t pagina) {
  TKlantSchermBasis::ZetPagina(pagina);
  // Asks for the current page after the base call instead of using the argument, so the focus goes
  // by the page really in view.
  if (HuidigePagina() == PaginaSchatting) SetTeFocussenControl(kgVol_BelWinst);
}

// Settles what does not depend on the layout. The hidden check box is still bound in VulVarList,
// so taking it out means changing both places. The fill of the screen comes last, after the
// captions and visibility are set.
void TsubFrmGegVPB::NaStart() {
  klantType_ = Kad.KlantSoort();
  // Of the designed controls this screen keeps these out of sight.
  cbxSchatOK_Ingevuld->Hide();
  lblAanvrager->Hide();
  cbxUitstelRlgNvt->SetCaption("VA-boekjaar hoeft niet aan te sluiten op uitstelboekjaar");
  bbDELverzenddatVol->SetHint("Onterechte verzendstatus VA-VPB 2022 op deze plek leegmaken");
  bbDELverzenddatVol->ShowHint = true;
  ToonAanslag();
  ZetAllesOpScherm();
}

// Decides whether the user may leave the current client; false keeps the screen on it. The two
// browse actions are enabled before the input is checked, so they are on after a refusal too. The
// main window can be null, hence the test around them. DataGewijzigd runs just for input that was
// accepted.
bool TsubFrmGegVPB::MagKlantWisselen() {
  if (TqhHoofdForm* h = QhHoofdForm())
    for (TAction* a : {h->AcVorigeKlant, h->acVolgendeklant}) a->SetEnabled(true);
  if (!VerwerkInvoer()) return false;
  DataGewijzigd();
  return true;
}

void TsubFrmGegVPB::NaKlantWissel() {
  klantType_ = Kad.KlantSoort();
  // The pages are 0 and 1, so a higher number falls back to the estimate page: 2 becomes 1. The
  // focus is set again after the rebuild, because a page that stays the same does not pass through
  // ZetPagina here.
  if (HuidigePagina() > PaginaSchatting) ZetPagina(PaginaSchatting);
  HerbouwScherm(false);
  if (HuidigePagina() == PaginaSchatting) SetTeFocussenControl(kgVol_BelWinst);
}

void TsubFrmGegVPB::KeyUp(uint16_t& key, TShiftState shift) {
  // The main window's actions take Ctrl+Up and Ctrl+Down when they are there;
  // their release no longer comes here.
  if ((shift & ssCtrl) && key == VK_UP) {
    VorigeKlant();
    key = 0;
  } else if ((shift & ssCtrl) && key == VK_DOWN) {
    VolgendeKlant();
    key = 0;
  }
  // A key of 0 means that the client switch above has used it. Passing it on regardless would let
  // the base class handle the same key press a second time.
  if (key != 0) TKlantSchermBasis::KeyUp(key, shift);
}

// ---- Event handlers ----------------------------------------------------------------

void TsubFrmGegVPB::bbVerzendVaVpbClick() {
  ToonVaVerzendDialoog(VerzendSoortVaVpb);
  // Runs however the dialog ends, as sending can change the status shown here.
  UpdateScherm();
}

void TsubFrmGegVPB::bbDELverzenddatVolClick() {
  if (ToonMelding("Leegmaken van de verzendstatus VA-VPB 2022 in TAL\r\n(In Zendra blijft zij gehandhaafd)\r\nWeet u "
                  "het zeker?",
                  mtWarning, mbYesNo, 0) != mrYes)
    return;
  // Zero stands for no status. The change is made in the client file alone, as the question warns,
  // and the rebuild brings the status text and the clear button in line with it.
  Kad.VaIbBedrag(VaStatusItem) = 0;
  BestandGewijzigd = true;
  HerbouwScherm(false);
}

void TsubFrmGegVPB::cmbVolVal_CodeVpbCloseUp() {
  // The choice is written into Kad before BerekenVa, so the calculation works with the new
  // currency. The cells and their locks are redrawn last, from the result.
  KiesValuta(Kad, cmbVolVal_CodeVpb->ItemIndex());
  BestandGewijzigd = true;
  BerekenVa();
  ZetAllesOpScherm();
  ToonValutaCellen();
}
