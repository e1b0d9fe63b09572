/*
 * Builds the belastingrente dialog in code and ties its controls to fields of one global record,
 * BelastingRenteGegevens, by their address. initialiseer loads the saved inputs, VulVarList makes
 * the bindings, and Bereken has the core compute the interest. The outcome comes back through the
 * Br variables: the amount and dates are bound to a read-only cell and labels, while
 * ZetZichtbaarheid puts the texts in the captions and hides the questions that do not apply.
 * CloseQuery saves the inputs when the dialog closes.
 */
#include "tools/DlgBelastingRente.h"

#include <string>
#include <vector>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/Instellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/RapportStatus.h"
#include "store/clientfile/KadToegang.h"
#include "tools/FrmBelRenteSchermAf.h"
#include "tools/core/Belastingrente.h"
#include "tools/core/BelastingrenteAfdruk.h"

using namespace platform;
using namespace controlbouw;
using G = TBelastingRenteGegevens;

namespace {

// Makes a radio group whose choices are stored as letters: letter n of `letters` belongs to item
// n, so {"Ja", "Nee"} with "jn" gives "j" for Ja. Keep both in the same order and of the same
// length. The owner also serves as parent through an unchecked static_cast, so it must be a
// TWinControl, as the dialog is.
TKorRadioGroup* Keuze(TComponent* eigenaar, const char* naam, const std::vector<std::string>& items,
                      const std::string& letters, TArrangement schikking, int x, int y, int breedte, int hoogte) {
  auto* g = Plaats<TKorRadioGroup>({eigenaar, static_cast<TWinControl*>(eigenaar)}, naam);
  g->SetSoortgroep(sgGeen);
  g->ReturnedChars = letters;
  g->SetArrangement(schikking);
  g->SetBounds(x, y, breedte, hoogte);
  TStringList lijst;
  for (const std::string& i : items) lijst.Add(i);
  g->SetItems(lijst);
  return g;
}

// An entry field is a grid of one column and one row, so that typed values such as dates and
// amounts go through the same column types and cell bindings as the real tables.
TKolomGrid* EenCel(TComponent* eigenaar, const char* naam, int x, int y, TvalType type, int decimalen, int kars,
                   bool alleenLezen) {
  TKolomGrid* g = Grid({eigenaar, static_cast<TWinControl*>(eigenaar)}, naam, x, y, 100, 24, 1, 1, 0, 1);
  Kolom(*g, 0, type, kars, "", alleenLezen, decimalen, false);
  Klaar(*g);
  return g;
}

TCalcLabel* DatumLabel(TComponent* eigenaar, const char* naam, int x, int y) {
  auto* l = Plaats<TCalcLabel>({eigenaar, static_cast<TWinControl*>(eigenaar)}, naam);
  l->SetHetType(valDatumEE);
  l->SetBounds(x, y, 90, 16);
  return l;
}

// These helpers turn an offset in the record into a binding to its bytes: one character for a
// choice, eight for a date. The width must match the record's layout, or a binding would reach
// into the neighbouring field.
TVarRef Letter(int offset) { return TVarRef::RecordTekst(BelastingRenteGegevens.Adres(offset), 1); }
TVarRef Datum(int offset) { return TVarRef::RecordTekst(BelastingRenteGegevens.Adres(offset), 8); }
// Takes an index and not an offset: the rates lie 10 bytes apart, so index 2 is found at G::Rente
// + 20.
TVarRef Rente(int i) { return TVarRef::RecordExt(BelastingRenteGegevens.Adres(G::Rente + 10 * i)); }

}  // namespace

TdlgBelastingRente::TdlgBelastingRente(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgBelastingRente");
  SetCaption("Belastingrente berekening");
  SetHint("Herbereken");
  SetBorderStyle(bsDialog);
  SetClientWidth(680);

  // Left edge of the answer column; the captions start at 12. Further down, y is the top of the
  // current row and is raised after each one, so a row put in between moves the rest along.
  constexpr int x = 264;
  lblBelastingsoort = LabelVast({this, this}, "lblBelastingsoort", "Belastingsoort", 12, 12, 200);
  ErgBelastingsoort = Keuze(this, "ErgBelastingsoort", {"IB", "Vpb"}, "iv", baHorizontal, x, 8, 140, 24);
  lblBeljaar = LabelVast({this, this}, "lblBeljaar", "Belastingjaar", 12, 42, 200);
  kgBeljaar = EenCel(this, "kgBeljaar", x, 38, valJaarInt, 0, 4, false);
  NLgebrokenBoekjaar = LabelVast({this, this}, "NLgebrokenBoekjaar", "Gebroken boekjaar?", 12, 72, 200);
  ErgGebrokenBoekjaar = Keuze(this, "ErgGebrokenBoekjaar", {"Ja", "Nee"}, "jn", baHorizontal, x, 68, 140, 24);
  NlEinddatum = LabelVast({this, this}, "NlEinddatum", "Tot (ddmmjj)", 420, 72, 80);
  KgEindDatum = EenCel(this, "KgEindDatum", 510, 68, valDatumEE, 0, 0, false);
  lblTypeAanslag = LabelVast({this, this}, "lblTypeAanslag", "Type aanslag ", 12, 102, 200);
  ERgTypeAanslag = Keuze(this, "ERgTypeAanslag",
                         {"1 Voorlopige aanslag na VA-biljet", "2 Voorlopige aanslag na Aangifte", "3 Definitieve aanslag ",
                          "4 Navorderingsaanslag na verzoek", "5 Navorderingsaanslag zonder verzoek"},
                         "12345", baVertical, x, 98, 300, 100);
  int y = 176;
  lblDagTekening = LabelVast({this, this}, "lblDagTekening", "Dagtekening aanslag", 12, y + 4, 210);
  kgDagTekening = EenCel(this, "kgDagTekening", x, y, valDatumEE, 0, 0, false);
  y += 30;
  // Wider than the caption column: on two lines beside its cell.
  lblBelastingBedrag = LabelVast({this, this}, "lblBelastingBedrag",
                                 "Bedrag van de te betalen/ontvangen (-/-) aanslag ", 12, y - 2, 215);
  // Auto-size goes off first, so that the label keeps the fixed box set below. That box is 244
  // wide (264 - 20) and runs from 12 to 256, which leaves 8 free before the cell.
  lblBelastingBedrag->SetAutoSize(false);
  lblBelastingBedrag->SetWordWrap(true);
  lblBelastingBedrag->SetBounds(12, y - 2, x - 20, 30);
  kgBelastingBedrag = EenCel(this, "kgBelastingBedrag", x, y, valInt64, 0, 12, false);
  y += 30;
  NlDatumIndieningString = LabelVast({this, this}, "NlDatumIndieningString", "", 12, y + 4, 210);
  kgDatumIndiening = EenCel(this, "kgDatumIndiening", x, y, valDatumEE, 0, 0, false);
  y += 30;
  NlAanslagConformaangifte = LabelVast({this, this}, "NlAanslagConformaangifte", "", 12, y + 4, 210);
  rgAanslagConform = Keuze(this, "rgAanslagConform", {"Ja", "Nee"}, "jn", baHorizontal, x, y, 140, 24);
  y += 36;

  lblWettelijk = LabelVast({this, this}, "lblWettelijk", "Wettelijke rente ", 12, y, 200);
  // Here y is 302: 176, three rows of 30 and one of 36. The columns are the kinds of tax and the
  // two rows the start dates, whose labels stand to the left at y + 21 and y + 39.
  KgWettelijk = Grid({this, this}, "KgWettelijk", x, y, 100, 24, 2, 2, 1, 2);
  Kolom(*KgWettelijk, 0, valPercExt, 3, "IB", false, 2, false);
  Kolom(*KgWettelijk, 1, valPercExt, 3, "VPB", false, 2, false);
  Klaar(*KgWettelijk);
  lblWettelijk1 = LabelVast({this, this}, "lblWettelijk1", "Vanaf 01/01/2022 ", 140, y + 21, 115);
  lblWettelijk2 = LabelVast({this, this}, "lblWettelijk2", "Vanaf 01/07/2022", 140, y + 39, 115);
  lblNoot1 = LabelVast({this, this}, "lblNoot1", "Belastingrente VPB gaat steeds in 2 maanden na", 410, y + 4, 240);
  lblNoot2 =
      LabelVast({this, this}, "lblNoot2", "ingaan van een nieuw percentage wettelijke rente. ", 410, y + 22, 240);
  for (TNewLabel* l : {lblNoot1, lblNoot2}) {
    // The font is changed in a copy and set back as a whole; or-ing in fsItalic keeps the styles
    // the label already had.
    TFont f = l->Font();
    f.SetStyle(f.Style() | fsItalic);
    l->SetFont(f);
  }
  // Continues from the bottom the grid really has, so the rows below follow if its height changes.
  y = KgWettelijk->Top() + KgWettelijk->Height() + 14;

  lbl6maandenNa = LabelVast({this, this}, "lbl6maandenNa", "Zes maanden na belastingtijdvak", 12, y, 210);
  Cl6maandenNa = DatumLabel(this, "Cl6maandenNa", x, y);
  y += 22;
  lblZesWeken = LabelVast({this, this}, "lblZesWeken", "Zes weken na datum aanslag ", 12, y, 210);
  ClZesWekenNaAanslag = DatumLabel(this, "ClZesWekenNaAanslag", x, y);
  y += 22;
  lblBrVan = LabelVast({this, this}, "lblBrVan", "Periode belastingrente  van", 12, y, 210);
  clBrVanDatum = DatumLabel(this, "clBrVanDatum", x, y);
  lblBrTot = LabelVast({this, this}, "lblBrTot", "tot", x + 100, y, 30);
  clBrTotDatum = DatumLabel(this, "clBrTotDatum", x + 134, y);
  y += 28;
  NLconclusiestring = LabelVast({this, this}, "NLconclusiestring", "", 12, y, 636);
  NLconclusiestring->SetLabelOpmaak(loSubKop);
  y += 28;
  lblRenteAlles = LabelVast({this, this}, "lblRenteAlles", "Bedrag belastingrente", 12, y + 4, 210);
  KgRenteAlles = EenCel(this, "KgRenteAlles", x, y, valInt64, 0, 12, true);
  KgRenteAlles->ZetKolomDisplayNul(0, true);
  KgRenteAlles->Kolom(0).SetValutaDisp(vdNormaal);
  y += 32;
  lblHefOpslagDirectory = LabelVast({this, this}, "lblHefOpslagDirectory", "Opgeslagen in bestand: ", 12, y, 636);
  y += 26;
  btnAfdrukken = Knop({this, this}, "btnAfdrukken", "&Afdrukken", 12, y, 110);
  btnAfdrukVrbld = Knop({this, this}, "btnAfdrukVrbld", "Afdruk&voorbeeld", 128, y, 130);
  bbSluiten = Knop({this, this}, "bbSluiten", "&Sluiten", 440, y, 100);
  // Closes the dialog with a result; the inputs are saved in CloseQuery and not by a click handler
  // here.
  bbSluiten->ModalResult = mrOk;
  bbHelp = Knop({this, this}, "bbHelp", "&Help", 568, y, 100);
  btnAfdrukken->OnClick = [this](TObject*) { btnAfdrukkenClick(); };
  btnAfdrukVrbld->OnClick = [this](TObject*) { btnAfdrukVrbldClick(); };
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
  SetClientHeight(y + 40);
}

void TdlgBelastingRente::initialiseer(void*) {
  // The client is let go before anything else, since the calculator works on its own record and
  // file and needs no client while it is open.
  SchrijfEnUnlockKlant();
  lblHefOpslagDirectory->SetCaption("Opgeslagen in bestand: " + BelastingRenteBestand());
  InitBelastingRente();
}

// Binds by position: the first two numbers of a grid binding are column and row, counted from 0.
// Since the controls refer to the record itself, an entry ends up where the computation, the
// visibility rules and the saving find it. A new input needs a field in the record as well as a
// binding here.
void TdlgBelastingRente::VulVarList() {
  TKorDlgForm::VulVarList();
  G& g = BelastingRenteGegevens;
  KoppelRadioGroepString(*ErgBelastingsoort, Letter(G::Soort));
  KoppelGridCelInteger(0, 0, *kgBeljaar, TVarRef::RecordInt(g.Adres(G::Jaar)));
  KoppelRadioGroepString(*ErgGebrokenBoekjaar, Letter(G::Gebroken));
  KoppelGridCelString(0, 0, *KgEindDatum, Datum(G::EindePeriode));
  KoppelRadioGroepString(*ERgTypeAanslag, Letter(G::Type));
  KoppelGridCelString(0, 0, *kgDagTekening, Datum(G::Dagtekening));
  KoppelGridCelInt64(0, 0, *kgBelastingBedrag, TVarRef::RecordInt64(g.Adres(G::Bedrag)));
  KoppelGridCelString(0, 0, *kgDatumIndiening, Datum(G::Indiening));
  KoppelRadioGroepString(*rgAanslagConform, Letter(G::Conform));
  // Column 0 is IB and column 1 VPB; row 0 holds from 01/01/2022 and row 1 from 01/07/2022. Cell
  // (1, 0) is thus the first VPB rate.
  KoppelGridCelExtended(0, 0, *KgWettelijk, Rente(G::RenteIb1));
  KoppelGridCelExtended(0, 1, *KgWettelijk, Rente(G::RenteIb2));
  KoppelGridCelExtended(1, 0, *KgWettelijk, Rente(G::RenteVpb1));
  KoppelGridCelExtended(1, 1, *KgWettelijk, Rente(G::RenteVpb2));
  KoppelGridCelInt64(0, 0, *KgRenteAlles, BrRenteAfgerond);
  // From here on the bindings show results. The slots of BrDatums have fixed meanings: 6 is six
  // months after the tax period, 8 six weeks after the assessment, 0 and 1 the start and end of
  // the interest period.
  KoppelCalcLabelString(*Cl6maandenNa, BrDatums[6]);
  KoppelCalcLabelString(*ClZesWekenNaAanslag, BrDatums[8]);
  KoppelCalcLabelString(*clBrVanDatum, BrDatums[0]);
  KoppelCalcLabelString(*clBrTotDatum, BrDatums[1]);
}

// Computes before the inherited step, so that this step already finds the new results.
void TdlgBelastingRente::Bereken() {
  BerekenBelastingrente();
  TKorDlgForm::Bereken();
}

void TdlgBelastingRente::ZetZichtbaarheid() {
  const G& g = BelastingRenteGegevens;
  const std::string soort = g.Letter(G::Soort), type = g.Letter(G::Type);
  // The broken book year counts for Vpb alone. A "j" left from an earlier choice stays in the
  // record after a switch to IB, but the test on vpb keeps the end date hidden.
  const bool vpb = soort == "v", gebroken = vpb && g.Letter(G::Gebroken) == "j";
  NLgebrokenBoekjaar->SetVisible(vpb);
  ErgGebrokenBoekjaar->SetVisible(vpb);
  NlEinddatum->SetVisible(gebroken);
  KgEindDatum->SetVisible(gebroken);
  // The types are the characters "1" to "5" and compare as text. Type "4" shows the filing date
  // but not the question about conformity, "5" shows neither, and "1" to "3" show both. An empty
  // type sorts before these and shows both too.
  NlDatumIndieningString->SetVisible(type < "5");
  kgDatumIndiening->SetVisible(type < "5");
  NlAanslagConformaangifte->SetVisible(type < "4");
  rgAanslagConform->SetVisible(type < "4");
  // These labels were made without text; their wording is taken over here each time, together with
  // the conclusion.
  NlDatumIndieningString->SetCaption(BrLabelIndiening);
  NlAanslagConformaangifte->SetCaption(BrLabelConform);
  NLconclusiestring->SetCaption(BrConclusie.Str());
  TKorDlgForm::ZetZichtbaarheid();
}

void TdlgBelastingRente::BepaalHelpOnderwerp() { HelpOnderwerp = "Heffingsrente"; }

void TdlgBelastingRente::btnAfdrukkenClick() {
  // The output kind is shared state outside the dialog, so it is set before the print job starts.
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit(PrintBelastingrente);
}

void TdlgBelastingRente::btnAfdrukVrbldClick() {
  LijstModus = false;
  // The pointer's type tells which preview form is opened.
  TfrmBelRenteSchermAf* voorbeeld = nullptr;
  DoeModaleDialoogZonderData(voorbeeld);
}

void TdlgBelastingRente::bbHelpClick() {
  // The main window's own help goes first; the dialog's topic is the fallback when there is no
  // main window.
  if (TKorHoofdForm* hoofd = HoofdVenster()) {
    hoofd->HelpBijScherm();
    return;
  }
  BepaalHelpOnderwerp();
  ToonHelp();
}

bool TdlgBelastingRente::CloseQuery() {
  if (!TKorDlgForm::CloseQuery()) return false;
  // Moving the focus to a button makes the cell being edited give up its value. This has to come
  // before the save, or the last entry would be missing from the file. A refusal by the inherited
  // check returns earlier and saves nothing.
  if (btnAfdrukVrbld->CanFocus()) btnAfdrukVrbld->SetFocus();
  SchrijfBelastingRenteBestand();
  return true;
}
