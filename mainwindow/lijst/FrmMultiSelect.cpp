/*
 * Lets the user pick one of ten changes and applies it to the selected rows, or closes and passes
 * those rows on. The chosen item decides which input fields are visible; Wijziging gathers the
 * bound fields into one record, and btnToepassenClick runs it with a progress bar. During that run
 * messages are still handled, so clicks arrive in the middle of the loop: bezig_ blocks a second
 * run and closing by Esc, and stop_ carries the stop button's click to the loop.
 */
#include "mainwindow/lijst/FrmMultiSelect.h"

#include "controls/ControlBouw.h"
#include "framework/KleurEnFont.h"
#include "framework/KorDlgForm.h"
#include "framework/VarList.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/core/StringList.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/LijstControles.h"
#include "store/clientfile/UitstelBestand.h"

using namespace platform;

namespace {

// The letters follow the items of rgUitsRegeling: Niet, Papier, Elektronisch, Apart. Index 2 gives
// "e".
constexpr const char* kRegelingLetters = "npea";

}  // namespace

TfrmMultiSelect::TfrmMultiSelect(TComponent* owner) : TKorBasisForm(owner) {
  SetName("frmMultiSelect");
  SetCaption("Groepsgewijs aanpassen voor geselecteerde klanten");
  SetBorderStyle(bsDialog);
  SetClientWidth(720);
  SetClientHeight(250);
  // Lets the form see keys before the focused control does, which the Esc handling in KeyUp needs.
  KeyPreview = true;

  gbWijzigen = Create<TGroupBox>(this);
  gbWijzigen->SetName("gbWijzigen");
  gbWijzigen->SetParent(this);
  gbWijzigen->SetCaption(" Wijzigen uitstel gegevens ");
  gbWijzigen->SetBounds(8, 4, 704, 204);

  rgWijzigKlantGegs = Create<TKorRadioGroup>(this);
  rgWijzigKlantGegs->SetName("rgWijzigKlantGegs");
  rgWijzigKlantGegs->SetParent(gbWijzigen);
  rgWijzigKlantGegs->SetBounds(8, 16, 330, 180);
  rgWijzigKlantGegs->SetArrangement(baVertical);
  TStringList items;
  // The position in this list is the ItemIndex that is compared with the gw constants and stored
  // in the change, so the order must agree with them. The printed numbers are one higher: "4 -"
  // has index 3.
  for (const char* t : {"  1 - Opnemen in uitstelregeling ", "  2 - Planmaand invullen", "  3 - Planmaand leegmaken (0)",
                        "  4 - 'Uitstel tot' datum vullen (indien leeg)", "  5 - 'Uitstel tot' datum aanpassen",
                        "  6 - 'Verzenddatum uitstel' leeg maken", "  7 - 'Verzenddatum uitstel' vullen",
                        "  8 - Markeren als uitstel afgewezen", "  9 - Markeren als uitstel toegekend",
                        "10 -Terugkoppeldatum uitstel leeg maken"})
    items.Add(t);
  rgWijzigKlantGegs->SetItems(items);
  rgWijzigKlantGegs->SetItemIndex(0);
  rgWijzigKlantGegs->OnClick = [this](TObject*) { rgWijzigKlantGegsClick(); };

  // The operations are the group box's; the scheme's group has a caption of its own.
  lblUitsRegeling = controlbouw::LabelVast(gbWijzigen, "lblUitsRegeling", "Uitstelregeling", 348, 16, 150);
  rgUitsRegeling = Create<TKorRadioGroup>(this);
  rgUitsRegeling->SetName("rgUitsRegeling");
  rgUitsRegeling->SetParent(gbWijzigen);
  rgUitsRegeling->SetBounds(348, 34, 150, 80);
  rgUitsRegeling->SetArrangement(baVertical);
  TStringList regelingen;
  for (const char* t : {"&Niet", "&Papier", "&Elektronisch", "&Apart"}) regelingen.Add(t);
  rgUitsRegeling->SetItems(regelingen);
  rgUitsRegeling->SetItemIndex(0);

  // The fields from here on share one spot to the right of the list; rgWijzigKlantGegsClick shows
  // those that belong to the chosen item.
  lblPlanMaand = controlbouw::LabelVast(gbWijzigen, "lblPlanMaand", "Planmaand", 348, 24, 80);
  kgPlanMaand = controlbouw::Cel(gbWijzigen, "kgPlanMaand", 436, 20, 40, 24, valPosInt, 2);
  // The cell takes two characters and limits the month number to 1 up to and including 25.
  kgPlanMaand->Kolom(0).SetMinValueStr("1");
  kgPlanMaand->Kolom(0).SetMaxValueStr("25");
  lblUitstelTotZet = controlbouw::LabelVast(gbWijzigen, "lblUitstelTotZet", "Datum:", 348, 24, 80);
  kgUitstelTotZet = controlbouw::Cel(gbWijzigen, "kgUitstelTotZet", 436, 20, 100, 24, valDatumEE, 0);
  lblUitAanvraagDat = controlbouw::LabelVast(gbWijzigen, "lblUitAanvraagDat", "Datum:", 348, 24, 80);
  kgUitAanvraagDat = controlbouw::Cel(gbWijzigen, "kgUitAanvraagDat", 436, 20, 100, 24, valDatumEE, 0);
  lblTerugKopUit = controlbouw::LabelVast(gbWijzigen, "lblTerugKopUit", "Terugkoppeldatum", 348, 24, 110);
  kgTerugKopUit = controlbouw::Cel(gbWijzigen, "kgTerugKopUit", 466, 20, 100, 24, valDatumEE, 0);
  lblLegeUitDats = controlbouw::LabelVast(gbWijzigen, "lblLegeUitDats", "(met Defaultuitsteltot)", 348, 24, 200);
  const char* letOp[] = {"Let op: De opties 4 t/m 10 worden door TAL automatisch ",
                         "gezet als u uitstel aanvraagt of bij verwerking van het SBU.",
                         "- Gebruik 4 t/m 10 ALLEEN als er iets is misgegaan! -"};
  // Names the labels lblLetOp1 to lblLetOp3 and sets them 16 pixels apart, at 120, 136 and 152.
  for (int i = 0; i < 3; ++i)
    lblLetOp[i] = controlbouw::LabelVast(gbWijzigen, ("lblLetOp" + std::to_string(i + 1)).c_str(), letOp[i], 348,
                                         120 + 16 * i, 350);

  btnToepassen =
      controlbouw::Knop(gbWijzigen, "btnToepassen", "&Toepassen", 348, 170, 100, [this] { btnToepassenClick(); });
  // Only raises the flag; the loop in btnToepassenClick reads it before the next row. The button
  // is visible during a run only.
  btnStop = controlbouw::Knop(gbWijzigen, "btnStop", "Annuleren", 456, 170, 100, [this] { stop_ = true; });
  btnStop->SetVisible(false);
  pbVoortgang = Create<TProgressBar>(this);
  pbVoortgang->SetName("pbVoortgang");
  pbVoortgang->SetParent(gbWijzigen);
  pbVoortgang->SetBounds(564, 174, 130, 18);
  pbVoortgang->SetVisible(false);

  btnUitstelAanvragen = controlbouw::Knop(this, "btnUitstelAanvragen", "Uitstel verzenden", 8, 216, 140,
                                          [this] { btnUitstelAanvragenClick(); });
  bbHelp = controlbouw::Knop(this, "bbHelp", "&Help", 508, 216, 96,
                             [this] { ToonHtmlHelp("Klantenlijst#Snelknop_Uitstelregeling"); });
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 612, 216, 100, {});
  // The button has no handler of its own: its ModalResult closes the dialog.
  bbSluiten->ModalResult = mrOk;
  // The unshifted top of the date cell. The shift for item 9 is added to this value, not to the
  // current top, so repeated clicks do not move the cell further down.
  gridTop_ = kgTerugKopUit->Top();
}

void TfrmMultiSelect::DoShow() {
  // The scheme's colours in Arial 9 whatever the main window's size: the
  // form is not scaled, so its controls keep the size it is laid out for.
  ::ZetKleurEnFont(*this, 9, "Arial");
  TFont f = Font();
  f.SetName("Arial");
  f.SetSize(9);
  SetFont(f);
  TFont g = kgPlanMaand->Font();
  g.SetSize(9);
  kgPlanMaand->SetFont(g);
  const std::string s = StandaardUitstelTot;
  // Puts dashes in a date of bare digits: "01052024" becomes "01-05-2024". The text needs at least
  // four characters, or substr throws.
  lblLegeUitDats->SetCaption("(met " + s.substr(0, 2) + "-" + s.substr(2, 2) + "-" + s.substr(4) + ")");
  // Each time the dialog is shown the feedback date starts at DatumVandaag; the other two dates
  // get no value here.
  terugkoppelDatum_ = DatumVandaag.Str();
  TKorBasisForm::DoShow();
  initzelfstandig();
  // The constructor leaves the overlapping fields as created, so the handler is run once to fit
  // them to the chosen item.
  rgWijzigKlantGegsClick();
}

void TfrmMultiSelect::VulVarList() {
  TKorBasisForm::VulVarList();
  // Ties each cell to a member. Wijziging reads these members, not the cells, so the input has to
  // be processed before the change is built.
  KoppelGridCelInteger(0, 0, *kgPlanMaand, planMaand_);
  KoppelGridCelString(0, 0, *kgUitstelTotZet, uitstelTot_);
  KoppelGridCelString(0, 0, *kgUitAanvraagDat, aanvraagDatum_);
  KoppelGridCelString(0, 0, *kgTerugKopUit, terugkoppelDatum_);
}

void TfrmMultiSelect::rgWijzigKlantGegsClick() {
  const int item = rgWijzigKlantGegs->ItemIndex();
  // Each field is switched on or off by comparison with the item, so none stays visible from an
  // earlier choice. An item that needs no input, such as clearing the planned month, simply hides
  // them all.
  rgUitsRegeling->SetVisible(item == gwOpnemenInRegeling);
  lblUitsRegeling->SetVisible(item == gwOpnemenInRegeling);
  lblPlanMaand->SetVisible(item == gwPlanmaandInvullen);
  kgPlanMaand->SetVisible(item == gwPlanmaandInvullen);
  lblLegeUitDats->SetVisible(item == gwUitstelTotVullen);
  lblUitstelTotZet->SetVisible(item == gwUitstelTotAanpassen);
  kgUitstelTotZet->SetVisible(item == gwUitstelTotAanpassen);
  lblUitAanvraagDat->SetVisible(item == gwVerzenddatumVullen);
  kgUitAanvraagDat->SetVisible(item == gwVerzenddatumVullen);
  const bool terug = item == gwAfgewezen || item == gwToegekend;
  lblTerugKopUit->SetVisible(terug);
  kgTerugKopUit->SetVisible(terug);
  // Item 9's date sits one line lower than item 8's.
  const int top = gridTop_ + (item == gwToegekend ? 22 : 0);
  kgTerugKopUit->SetTop(top);
  lblTerugKopUit->SetTop(top + 3);
}

// Fills every field whichever item is chosen; Item tells which of them matter.
TGroepsWijziging TfrmMultiSelect::Wijziging() const {
  TGroepsWijziging w;
  w.Item = rgWijzigKlantGegs->ItemIndex();
  const int r = rgUitsRegeling->ItemIndex();
  // An index outside the four letters falls back to the first, "n".
  w.Regeling = std::string(1, kRegelingLetters[r >= 0 && r < 4 ? r : 0]);
  w.PlanMaand = planMaand_;
  w.UitstelTot = AlleenCijfers(uitstelTot_.Str());
  w.AanvraagDatum = AlleenCijfers(aanvraagDatum_.Str());
  w.TerugkoppelDatum = AlleenCijfers(terugkoppelDatum_.Str());
  return w;
}

void TfrmMultiSelect::btnToepassenClick() {
  // A click on this button can come in while a run handles messages; bezig_ turns it away.
  // VerwerkInvoer has to succeed before Wijziging reads the bound members.
  if (bezig_ || !VerwerkInvoer()) return;
  const TGroepsWijziging w = Wijziging();
  // Tested before bezig_, the cursor and the buttons are changed, so this return has nothing to
  // put back.
  if (GroepsWijzigingMistDatum(w)) {
    ToonMelding("Vul een datum in", mtInformation, mbOKOnly, 0);
    return;
  }
  bezig_ = true;
  // Clears a stop left over from an earlier run, which would otherwise end this one at its first
  // row.
  stop_ = false;
  const TCursor oudeCursor = Screen().Cursor();
  Screen().SetCursor(crBezig);
  pbVoortgang->SetPosition(0);
  pbVoortgang->SetVisible(true);
  btnStop->SetVisible(true);
  // Puts the buttons, the flag and the cursor back when the method ends, also after an exception.
  // The initializer fills the members in declaration order: first f, then cursor.
  struct TNaafloop {
    TfrmMultiSelect* f;
    ~TNaafloop() {
      f->btnStop->SetVisible(false);
      f->pbVoortgang->SetVisible(false);
      f->bezig_ = false;
      Screen().SetCursor(cursor);
    }
    TCursor cursor;
  } naafloop{this, oudeCursor};
  // Declared after naafloop, so it is destroyed first, while the progress bar is still visible.
  TEigenVoortgang voortgang(pbVoortgang, nullptr);
  // The stop button's click is handled before each row.
  VoerGroepsWijzigingUit(SelectieBoven, SelectieOnder, w, [this] {
    // Without this the click on the stop button would wait until the run was over and stop_ could
    // not change in time.
    Application().ProcessMessages();
    return !stop_;
  });
}

void TfrmMultiSelect::btnUitstelAanvragenClick() {
  // While the extension file has locks the request is refused and the dialog stays open.
  if (ErZijnRecordLocks()) {
    ToonMelding(
        "Het uitstelbestand is in gebruik\r\nAls u de enige gebruiker bent, ga naar menu 'Instellingen/Vrijgeven "
        "uitstelbestand'.",
        mtWarning, mbOKOnly, 0);
    return;
  }
  // Copies for the queued call, which may run when this dialog no longer exists; that is why the
  // lambda captures the values and not this.
  const auto aanvragen = UitstelAanvragen;
  const int32_t boven = SelectieBoven, onder = SelectieOnder;
  SetModalResult(mrOk);
  // Queued, not called directly, so that the modal loop can end before the request opens. An unset
  // handler just closes the dialog.
  if (aanvragen) QueueNaarHoofdThread([aanvragen, boven, onder] { aanvragen(boven, onder); });
}

void TfrmMultiSelect::KeyUp(uint16_t& key, TShiftState shift) {
  // During a run Esc does not close the dialog, as the loop still uses its controls; the key then
  // goes to the base class.
  if (key == VK_ESCAPE && !bezig_) {
    key = 0;
    SetModalResult(mrCancel);
    return;
  }
  TKorBasisForm::KeyUp(key, shift);
}
