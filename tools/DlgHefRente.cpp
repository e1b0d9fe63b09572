/*
 * Lets the user compute heffingsrente over a table of periods, kept in parallel global arrays
 * (rate, start, end, days, amount) that share one index. Three stacked grids are windows on
 * consecutive parts of that table. VulVarList fills the arrays, first with the built-in table and
 * then from the file, and binds the grid cells to them; Bereken recomputes and refreshes the
 * screen. CloseQuery writes the table back.
 */
#include "tools/DlgHefRente.h"

#include <exception>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/Foutmelding.h"
#include "printing/AfdrukTaak.h"
#include "printing/RapportStatus.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelMappen.h"
#include "tools/FrmHefSchermAf.h"
#include "tools/core/Heffingsrente.h"
#include "tools/core/HeffingsrenteAfdruk.h"

using namespace platform;
using namespace controlbouw;

namespace {

constexpr int kHistorie = 58;  // rows of the history grid

// The five columns of a table grid; `open` tells per column whether it can be entered.
void TabelKolommen(TKolomGrid& g, const bool (&open)[5]) {
  // `open` says what may be entered while Kolom asks for read-only, hence the negations. The three
  // grids share these columns, so that they line up as one table.
  Kolom(g, 0, valPercExt, 3, "RENTE", !open[0], 2, false);
  Kolom(g, 1, valDatumEE, 0, "AANVANG", !open[1], 0, false);
  Kolom(g, 2, valDatumEE, 0, "AANSLAG", !open[2], 0, false);
  Kolom(g, 3, valPosExt, 3, "DAGEN", !open[3], 0, false);
  Kolom(g, 4, valExt, 10, "BEDRAG", !open[4], 2, false);
  for (int k = 0; k < 5; ++k) g.ZetKolomDisplayNul(k, true);
  Klaar(g);
}

// Binds one grid row to period i. Rows count from 0 and periods from 1, so callers must convert:
// row 0 of the history is period 1.
void KoppelPeriode(TKolomGrid& g, int rij, size_t i) {
  KoppelGridCelExtended(0, rij, g, HefRente[i]);
  KoppelGridCelString(1, rij, g, HefVanaf[i]);
  KoppelGridCelString(2, rij, g, HefTotEnMet[i]);
  KoppelGridCelExtended(3, rij, g, HefDagen[i]);
  KoppelGridCelExtended(4, rij, g, HefBedrag[i]);
}

TGroupBox* Groep(TComponent* eigenaar, TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                 int breedte) {
  return MaakMetTekst<TGroupBox>({eigenaar, ouder}, naam, tekst, x, y, breedte, 50);
}

// Owner and parent are separate here, so that a cell can sit inside a group box; x and y are then
// relative to that box.
TKolomGrid* EenCel(TComponent* eigenaar, TWinControl* ouder, const char* naam, int x, int y, TvalType type,
                   int decimalen, int kars, bool alleenLezen) {
  TKolomGrid* g = Grid({eigenaar, ouder}, naam, x, y, 100, 24, 1, 1, 0, 1);
  Kolom(*g, 0, type, kars, "", alleenLezen, decimalen, false);
  Klaar(*g);
  return g;
}

}  // namespace

TdlgHefRente::TdlgHefRente(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgHefRente");
  SetCaption("Heffingsrente berekening");
  SetHint("Herbereken");
  SetBorderStyle(bsDialog);
  SetClientWidth(640);
  SetClientHeight(660);

  gbAanslag = Groep(this, this, "gbAanslag", "Bedrag waarover rente wordt berekend: ", 12, 8, 300);
  kgAanslag = EenCel(this, gbAanslag, "kgAanslag", 12, 20, valExt, 2, 10, false);
  gbVanDat = Groep(this, this, "gbVanDat", "Datum aanvang berekening: ", 12, 64, 300);
  kgVanDat = EenCel(this, gbVanDat, "kgVanDat", 12, 20, valDatumEE, 0, 0, false);
  gbTotDat = Groep(this, this, "gbTotDat", "Datum van aanslag/einde berekening: ", 12, 120, 300);
  kgTotDat = EenCel(this, gbTotDat, "kgTotDat", 12, 20, valDatumEE, 0, 0, false);

  lblBelastingrente1 = LabelVast({this, this}, "lblBelastingrente1", "Vanaf aangiftejaar 2013 geldt ", 340, 16, 280);
  lblBelastingrente2 =
      LabelVast({this, this}, "lblBelastingrente2", "belastingrente. Cijfers van deze tool ", 340, 34, 280);
  lblBelastingrente3 = LabelVast({this, this}, "lblBelastingrente3", "vanaf 1-4-2014 alleen voor IB.", 340, 52, 280);
  for (TNewLabel* l : {lblBelastingrente1, lblBelastingrente2, lblBelastingrente3}) l->OnClick = [](TObject*) {};

  HefGrid = Grid({this, this}, "HefGrid", 12, 180, 100, 24, 5, kHistorie, 1, 15);
  TabelKolommen(*HefGrid, {false, false, false, false, false});
  // Each grid is placed 8 below the actual bottom of the one before, so showing more history rows
  // pushes the rest down.
  kgPartVarGrid = Grid({this, this}, "kgPartVarGrid", 12, HefGrid->Top() + HefGrid->Height() + 8, 100, 24, 5, 1, 0, 1);
  TabelKolommen(*kgPartVarGrid, {false, false, true, false, false});
  kgVarGrid =
      Grid({this, this}, "kgVarGrid", 12, kgPartVarGrid->Top() + kgPartVarGrid->Height() + 8, 100, 24, 5, 4, 0, 4);
  // Days and amount stay closed even in the free rows.
  TabelKolommen(*kgVarGrid, {true, true, true, false, false});

  const int y = kgVarGrid->Top() + kgVarGrid->Height() + 8;
  lblTotaal = LabelVast({this, this}, "lblTotaal", "Totaal", 12, y + 3, 120);
  kgTotaal = EenCel(this, this, "kgTotaal", 300, y, valExt, 2, 10, true);
  kgTotaal->ZetKolomDisplayNul(0, true);
  lblHefOpslagDirectory = LabelVast({this, this}, "lblHefOpslagDirectory", "Opgeslagen in bestand: ", 12, y + 30, 616);

  const int k = y + 56;
  btnAfdrukken = Knop({this, this}, "btnAfdrukken", "&Afdrukken", 12, k, 110);
  btnAfdrukVrbld = Knop({this, this}, "btnAfdrukVrbld", "Afdruk&voorbeeld", 128, k, 130);
  bbSluiten = Knop({this, this}, "bbSluiten", "&Sluiten", 400, k, 100);
  bbSluiten->ModalResult = mrOk;
  bbHelp = Knop({this, this}, "bbHelp", "&Help", 528, k, 100);
  btnAfdrukken->OnClick = [this](TObject*) { btnAfdrukkenClick(); };
  btnAfdrukVrbld->OnClick = [this](TObject*) { btnAfdrukVrbldClick(); };
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
  // Replaces the height of 660 set at the start, now that the position of the buttons is known.
  SetClientHeight(k + 40);
}

void TdlgHefRente::initialiseer(void*) {
  SchrijfEnUnlockKlant();
  // Folder and name are joined as they are, so the folder text must end in its separator.
  bestand_ = UitstelMap.Str() + HefBestandNaam;
  lblHefOpslagDirectory->SetCaption("Opgeslagen in bestand: " + bestand_);
  // The table is not built here but at the first VulVarList; the flag keeps a later binding from
  // building it again.
  teBouwen_ = true;
}

void TdlgHefRente::VulVarList() {
  TKorDlgForm::VulVarList();
  if (teBouwen_) {
    VulHeffingsrenteTabel();
    teBouwen_ = false;
  }
  // Set before the file is read, from the same folder that bestand_ was made with.
  HefMap = UitstelMap.Str();
  LeesHefBestand();
  // With the heading as row 0, the periods are rows 1 to 58. Fifteen are visible, so top row 44
  // shows 44 to 58, the latest history, right above the current period.
  HefGrid->SetTopRow(44);
  // Covers the bindings and the first display; an exception from reading the file above is not
  // caught here.
  try {
    KoppelGridCelExtended(0, 0, *kgAanslag, HefAanslag);
    KoppelGridCelString(0, 0, *kgVanDat, HefVanDatum);
    KoppelGridCelString(0, 0, *kgTotDat, HefTotDatum);
    for (int r = 0; r < kHistorie; ++r) KoppelPeriode(*HefGrid, r, static_cast<size_t>(r + 1));
    KoppelPeriode(*kgPartVarGrid, 0, HefHuidigePeriode);
    // The free rows follow the built-in periods: row 0 is period 60, row 3 period 63. The grid was
    // made with four rows, so HefAantal - HefIngebouwd may not exceed 4 unless the grid grows too.
    for (int r = 0; r < HefAantal - HefIngebouwd; ++r)
      KoppelPeriode(*kgVarGrid, r, static_cast<size_t>(HefIngebouwd + 1 + r));
    KoppelGridCelExtended(0, 0, *kgTotaal, HefTotaal);
    ZetAllesOpScherm();
  } catch (const std::exception& e) {
    MeldFout("Fout bij openen bestand: " + bestand_ + "\n\r" + e.what(), true);
    VulHeffingsrenteTabel();
  }
}

// The order matters: the arrays are computed first, then shown through the bindings, and then the
// inherited step runs.
void TdlgHefRente::Bereken() {
  BerekenHeffingsrente();
  ZetAllesOpScherm();
  TKorDlgForm::Bereken();
}

void TdlgHefRente::BepaalHelpOnderwerp() { HelpOnderwerp = "Heffingsrente"; }

void TdlgHefRente::btnAfdrukkenClick() {
  // Chosen at each print, because the output kind is shared with other print jobs.
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit(PrintHeffingsrente);
}

void TdlgHefRente::btnAfdrukVrbldClick() {
  LijstModus = false;
  TfrmHefSchermAf* voorbeeld = nullptr;
  DoeModaleDialoogZonderData(voorbeeld);
}

void TdlgHefRente::bbHelpClick() {
  // Without a main window the dialog sets its own topic and shows that.
  if (TKorHoofdForm* hoofd = HoofdVenster()) {
    hoofd->HelpBijScherm();
    return;
  }
  BepaalHelpOnderwerp();
  ToonHelp();
}

bool TdlgHefRente::CloseQuery() {
  if (!TKorDlgForm::CloseQuery()) return false;
  // Leaving the edited cell hands its value to the bound array, so the focus must move before the
  // table is written.
  if (btnAfdrukVrbld->CanFocus()) btnAfdrukVrbld->SetFocus();
  SchrijfHefBestand();
  return true;
}
