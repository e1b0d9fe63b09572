/*
 * Shows the filing schedule as a row of grids, one line per period, tied to the shared
 * Inleverschema slots and to the dialog's own arrays. Opening stores the current client and runs
 * Tellen, which reads the schedule, counts the returns and calculates the derived columns. After
 * that Bereken recalculates from the values in memory. Closing checks that the targets do not fall
 * and then writes the schedule, or reads it again to drop the edits. Because the slots are shared,
 * every reading of the schedule replaces targets that were not yet written.
 */
#include "screens/DlgInlev.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "controls/ControlBouw.h"
#include "filing/uitstel/TerugkoppelVerslag.h"
#include "framework/KorHoofdForm.h"
#include "framework/ResultatenVenster.h"
#include "framework/VarList.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "platform/core/Printers.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "screens/FrmInlevSchermAf.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

// The periods as the closing message names them.
constexpr const char* PeriodenKlein[InlevRijen] = {"april t/m augustus", "september",     "oktober",
                                                   "november",           "december",      "januari 2023",
                                                   "februari 2023",      "maart 2023",    "april 2023"};
// From 30 to 100 in eight equal steps of 8.75, one value for each period.
constexpr long double Percentages[InlevRijen] = {30.0L, 38.75L, 47.5L, 56.25L, 65.0L, 73.75L, 82.5L, 91.25L, 100.0L};

// Makes a grid with one column for each entry of `breedtes`, which gives the column's maximum
// number of characters. All columns share one validation and one read-only setting. The height
// follows from the rows: 20 * 9 + 4 = 184 pixels.
TKolomGrid* Kolommen(TWinControl* ouder, const char* naam, int x, int breedte, const std::vector<int>& breedtes,
                     TvalType val, bool alleenLezen) {
  TKolomGrid* g = controlbouw::Grid(ouder, naam, x, 120, breedte, 20 * InlevRijen + 4, static_cast<int>(breedtes.size()),
                                    InlevRijen);
  for (size_t k = 0; k < breedtes.size(); ++k) {
    TColObject& c = g->Kolom(static_cast<int>(k));
    c.SetValidatie(val);
    c.SetMaxKars(static_cast<int16_t>(breedtes[k]));
    c.SetReadonly(alleenLezen);
    c.SetDisplayNul(true);
  }
  g->Loaded();
  return g;
}

// A printer that cannot turn is left as it is, so callers need no check of their own.
void ZetLiggend(bool liggend) {
  TPrinter& pr = Printer();
  if (pr.KanOrientatie()) pr.SetOrientatie(liggend ? poLandscape : poPortrait);
}

}  // namespace

TdlgInlev::TdlgInlev(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgInlev");
  SetCaption("Inleverschema");
  SetBorderStyle(bsDialog);
  SetClientWidth(820);
  SetClientHeight(420);
  controlbouw::LabelVast(this, "lblTitel", "Inleverschema Uitstelregeling Belastingconsulenten ###+", 8, 8, 500)
      ->SetLabelOpmaak(loKleineKop);
  lblKantoor = controlbouw::LabelVast(this, "lblKantoor", "Kantoor:", 8, 28, 400);
  // Column captions in two lines, as the printed schedule heads its columns;
  // above them the two groups of counts. Each stands at its grid's left edge
  // (NaLaden).
  controlbouw::LabelVast(this, "lblTotEnMet", "Tot en met", 8, 86, 120);
  // The column sizes 2 and 22 match the short strings of Markering and Periode that fill them;
  // change them together.
  kgTotEnMetTxt = Kolommen(this, "kgTotEnMetTxt", 8, 180, {2, 22}, valTekst, true);
  kgPercentageTxt = Kolommen(this, "kgPercentageTxt", 190, 70, {8}, valPercExt, true);
  kgPercentageTxt->Kolom(0).SetDecs(2);
  kgHaakRechts = Kolommen(this, "kgHaakRechts", 262, 30, {2}, valTekst, true);
  kgHaakRechts->Font().SetColor(clRed);
  // The only grid the user can edit. The others show fixed texts, counts or values calculated from
  // these targets.
  kgInTeLevCum = Kolommen(this, "kgInTeLevCum", 300, 70, {4}, valPosInt, false);
  kgInTeLevPer = Kolommen(this, "kgInTeLevPer", 374, 70, {6}, valInt, true);
  kgInGeLevUitAan = Kolommen(this, "kgInGeLevUitAan", 460, 70, {6}, valInt, true);
  kgAchterStandUitAan = Kolommen(this, "kgAchterStandUitAan", 534, 70, {6}, valInt, true);
  kgInGeLevUitToe = Kolommen(this, "kgInGeLevUitToe", 620, 70, {6}, valInt, true);
  kgAchterStandUitToe = Kolommen(this, "kgAchterStandUitToe", 694, 70, {6}, valInt, true);
  struct TKop {
    const char* naam;
    const char* tekst;
    TKolomGrid* grid;
    int regel, breedte;
  };
  // Lines 0 and 1 name a group of columns, 2 and 3 the column.
  const TKop koppen[] = {
      {"lblInTeLeveren", "In te leveren", kgInTeLevCum, 0, 144},
      {"lblUitstelAangevraagd", "Klanten waarvoor uitstel", kgInGeLevUitAan, 0, 150},
      {"lblAangevraagd", "aangevraagd", kgInGeLevUitAan, 1, 150},
      {"lblUitstelToegekend", "Klanten waarvoor uitstel", kgInGeLevUitToe, 0, 190},
      {"lblToegekend", "toegekend (terugkoppeling)", kgInGeLevUitToe, 1, 190},
      {"lblCumulatief", "Cumulatief", kgPercentageTxt, 2, 100},
      {"lblPercentage", "percentage", kgPercentageTxt, 3, 100},
      {"lblCumulatiefAantal", "Cumulatief", kgInTeLevCum, 2, 72},
      {"lblCumulatiefAantal2", "aantal", kgInTeLevCum, 3, 72},
      {"lblPerPeriode", "Per periode", kgInTeLevPer, 2, 84},
      {"lblPerPeriodeAantal", "aantal", kgInTeLevPer, 3, 84},
      {"lblIngeleverdAan", "Ingeleverd", kgInGeLevUitAan, 2, 72},
      {"lblAchterstandAan", "Achterstand", kgAchterStandUitAan, 2, 84},
      {"lblIngeleverdToe", "Ingeleverd", kgInGeLevUitToe, 2, 72},
      {"lblAchterstandToe", "Achterstand", kgAchterStandUitToe, 2, 84},
  };
  for (const TKop& k : koppen)
    kolomKoppen_.push_back(
        {controlbouw::Label(this, k.naam, k.tekst, k.grid->Left(), 52 + 17 * k.regel, k.breedte), k.grid, k.regel});
  lblNietMeegeteld = controlbouw::LabelVast(this, "lblNietMeegeteld", "Niet meegeteld:", 8, 310, 120);
  lblTeLaatAantal = controlbouw::LabelVast(this, "lblTeLaatAantal", "", 130, 310, 680);
  lblTeVroegWie = controlbouw::LabelVast(this, "lblTeVroegWie", "", 130, 328, 680);
  lblTeLaatWie = controlbouw::LabelVast(this, "lblTeLaatWie", "", 130, 346, 680);
  lblKlikTellen =
      controlbouw::LabelVast(this, "lblKlikTellen", "Klik op 'Aangiften tellen' voor actuele stand   ", 300, 28, 300);
  btnTellen = controlbouw::Knop(this, "btnTellen", "Aangiften tellen", 620, 24, 140, [this] { Tellen(); });
  btnGeteldeKlanten = controlbouw::Knop(this, "btnGeteldeKlanten", "Details van telling", 8, 384, 150,
                                        [this] { btnGeteldeKlantenClick(); });
  btnAfdrukVrbld =
      controlbouw::Knop(this, "btnAfdrukVrbld", "Afdruk&voorbeeld", 166, 384, 120, [this] { btnAfdrukVrbldClick(); });
  btnDrukVoortgangAf =
      controlbouw::Knop(this, "btnDrukVoortgangAf", "&Afdrukken", 294, 384, 100, [this] { btnDrukVoortgangAfClick(); });
  bbHelp = controlbouw::Knop(this, "bbHelp", "&Help", 620, 384, 90, [this] { bbHelpClick(); });
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 718, 384, 90, [this] { Close(); });
}

// Lays the grids out from left to right, starting from kgTotEnMetTxt, which keeps its place. Each
// step needs the final position of the grid before it, so the order of `rij` is the order on the
// screen.
void TdlgInlev::NaLaden() {
  TKorDlgForm::NaLaden();
  // Each column grid has sized itself to its columns in the font it now has;
  // the next stands beside it with the gap of the layout.
  const std::pair<TKolomGrid*, int> rij[] = {{kgPercentageTxt, 2}, {kgHaakRechts, 2},       {kgInTeLevCum, 8},
                                             {kgInTeLevPer, 4},    {kgInGeLevUitAan, 16},   {kgAchterStandUitAan, 4},
                                             {kgInGeLevUitToe, 16}, {kgAchterStandUitToe, 4}};
  // A column's caption may be wider than its cells: the next column then
  // starts beyond the caption.
  auto zetKoppen = [this](const TKolomGrid* grid) {
    int rechts = grid->Left() + grid->Width();
    for (const TKolomKop& k : kolomKoppen_)
      if (k.grid == grid) {
        k.label->SetLeft(grid->Left());
        if (k.regel >= 2) rechts = std::max(rechts, k.label->Left() + k.label->Width());
      }
    return rechts;
  };
  TKolomGrid* vorige = kgTotEnMetTxt;
  for (const auto& [g, tussen] : rij) {
    // The larger of two positions wins. Unscaled, a grid at 300 that is 70 wide with a gap of 4
    // gives 374, but a caption 72 wide ends at 372 and with its 6 pixels gives 378, so the next
    // grid starts at 378.
    g->SetLeft(std::max(vorige->Left() + vorige->Width() + SchaalMaat(tussen), zetKoppen(vorige) + SchaalMaat(6)));
    vorige = g;
  }
  // The loop places captions only for a grid that has a successor, so the last grid's are placed
  // here.
  zetKoppen(vorige);
  int rechts = vorige->Left() + vorige->Width();
  // Now the group captions count too, so that none is cut off at the right. The dialog only grows;
  // a width that is already enough stays.
  for (const TKolomKop& k : kolomKoppen_) rechts = std::max(rechts, k.label->Left() + k.label->Width());
  SetClientWidth(std::max(ClientWidth(), rechts + SchaalMaat(8)));
}

void TdlgInlev::initialiseer(void*) {
  for (int r = 0; r < InlevRijen; ++r) {
    Periode[static_cast<size_t>(r)] = InleverPeriodeNamen[static_cast<size_t>(r)];
    Percentage[static_cast<size_t>(r)] = Percentages[r];
  }
  ZetMarkeringen();
  for (TKolomGrid* g : {kgTotEnMetTxt, kgHaakRechts}) g->SetColor(clBtnFace);
  InleverschemaMetAantallen = true;
  for (TNewLabel* l : {lblTeLaatAantal, lblTeVroegWie, lblTeLaatWie, lblNietMeegeteld}) {
    l->SetCaption(l == lblNietMeegeteld ? "Niet meegeteld:" : "");
    l->SetVisible(false);
  }
  // The open client is written and unlocked before the count at the end of this method. Without a
  // main client list the general routine does it, and there is no info label to set.
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) {
    h->SchrijfEnUnlockKlant();
    h->ZetInfoLabel(0, "Vorig / volgend scherm = PgUp / PgDn");
  } else {
    SchrijfEnUnlockKlant();
  }
  lblKantoor->SetCaption("");
  btnTellen->SetVisible(false);
  lblKlikTellen->SetVisible(false);
  Tellen();
}

// Ties every cell to its variable. Rows count from 0 and slots from 1: row 0 shows Slot(1), row 8
// shows Slot(9). DoelPerPeriode and the dialog's arrays use the row number itself.
void TdlgInlev::VulVarList() {
  TKorDlgForm::VulVarList();
  for (int r = 0; r < InlevRijen; ++r) {
    const size_t i = static_cast<size_t>(r);
    TInleverSlot& s = Inleverschema.Slot(r + 1);
    KoppelGridCelString(0, r, *kgTotEnMetTxt, Markering[i]);
    KoppelGridCelString(1, r, *kgTotEnMetTxt, Periode[i]);
    KoppelGridCelExtended(0, r, *kgPercentageTxt, Percentage[i]);
    KoppelGridCelString(0, r, *kgHaakRechts, HaakRechts[i]);
    KoppelGridCelInteger(0, r, *kgInTeLevCum, s.DoelCumulatief);
    KoppelGridCelInteger(0, r, *kgInTeLevPer, DoelPerPeriode[i]);
    KoppelGridCelInteger(0, r, *kgInGeLevUitAan, s.AantalVerzonden);
    KoppelGridCelInteger(0, r, *kgAchterStandUitAan, s.Achterstand);
    KoppelGridCelInteger(0, r, *kgInGeLevUitToe, s.AantalMetTerugkoppeling);
    KoppelGridCelInteger(0, r, *kgAchterStandUitToe, s.AchterstandTerugkoppeling);
  }
}

// Marks the current period on both sides and empties every other row, so an earlier mark
// disappears. Row 2 puts \">>\" and \"<<\" around October; a row number outside 0 to 8 leaves no
// mark at all.
void TdlgInlev::ZetMarkeringen() {
  const int32_t huidig = HuidigeInleverRij(DatumVandaag.Str());
  for (int r = 0; r < InlevRijen; ++r) {
    Markering[static_cast<size_t>(r)] = r == huidig ? ">>" : "";
    HaakRechts[static_cast<size_t>(r)] = r == huidig ? "<<" : "";
  }
}

// Works on the targets as they now stand. Unlike Tellen it neither reads the schedule nor counts
// again, so edits survive.
void TdlgInlev::Bereken() {
  BerekenInleverschema(1);
  ZetMarkeringen();
}

// The order matters: the schedule is read first, the count then fills in its results, and the
// calculation comes last because the arrears depend on both targets and counts.
void TdlgInlev::Tellen() {
  UitstelStation = "";
  LeesInleverschema();
  {
    // The count shows its progress in the dialog's label while it runs.
    TLabelAlsVoortgang voortgang(*lblKantoor);
    TelInleverschema(1);
  }
  // The progress object has gone at the end of its block; what it left in the label is removed
  // here.
  lblKantoor->SetCaption("");
  struct TResultaat {
    TNewLabel* label;
    const char* kop;
    const std::string& tekst;
  };
  bool getoond = false;
  // A text that is empty hides its whole line, heading included. The caption \"Niet meegeteld:\"
  // appears as soon as at least one of the three texts is filled.
  for (const TResultaat& r : {TResultaat{lblTeLaatAantal, "Later ingeleverd", InleverTekstMeiSeptember},
                              TResultaat{lblTeVroegWie, "Inleverdatum voor ", InleverTekstJanuari},
                              TResultaat{lblTeLaatWie, "Inleverdatum na ", InleverTekstJuni}}) {
    r.label->SetCaption(r.tekst.empty() ? std::string() : r.kop + r.tekst);
    r.label->SetVisible(!r.tekst.empty());
    getoond |= !r.tekst.empty();
  }
  lblNietMeegeteld->SetVisible(getoond);
  BerekenInleverschema(1);
  ZetMarkeringen();
  // The first count runs from initialiseer, when the dialog may not be on the screen yet; the
  // refresh is for a later count.
  if (Getoond()) UpdateScherm();
}

void TdlgInlev::btnGeteldeKlantenClick() {
  if (InleverRegels.Count() == 0) {
    ToonMelding("Geen aangiften ingeleverd", mtWarning, mbOKOnly, 0);
    return;
  }
  ToonResultatenMetKop(InleverDetails(InleverRegels),
                       "Getelde aangiften van klanten, waarvoor uitstel aangevraagd (en niet afgewezen of geweigerd: "
                       "uitstelregeling = \"e\")",
                       "Ingeleverd  ur Aangevr. op Uitstel tot BSN        Naam", "");
}

void TdlgInlev::btnAfdrukVrbldClick() {
  if (!InvoerOk()) return;
  UitvoerSoort = uvScherm;
  auto* frm = Create<TfrmInlevSchermAf>(this);
  frm->ZetGestart(this, true, nullptr);
  // The preview is freed on both ways out. As it is owned by this dialog, it would otherwise stay
  // in memory until the dialog itself goes, one more for each preview.
  try {
    frm->ShowModal();
  } catch (...) {
    platform::Free(frm);
    throw;
  }
  platform::Free(frm);
}

// Prints only when the input is valid. The printer is turned to landscape for the report and set
// to portrait afterwards, also when printing fails, so that the next printout does not come out
// sideways.
void TdlgInlev::btnDrukVoortgangAfClick() {
  if (!InvoerOk()) return;
  UitvoerSoort = uvPrinter;
  WinPrinterCalc();
  ZetLiggend(true);
  try {
    LijstModus = false;
    VoerAfdrukUit(InleverschemaVerslag);
  } catch (...) {
    ZetLiggend(false);
    throw;
  }
  ZetLiggend(false);
}

void TdlgInlev::bbHelpClick() {
  BepaalHelpOnderwerp();
  // The base class is named explicitly because this class's ToonHelp calls bbHelpClick; a plain
  // call would go round endlessly. The help topic has to be set before it.
  TKorDlgForm::ToonHelp();
}

bool TdlgInlev::CloseQuery() {
  if (!TKorDlgForm::CloseQuery()) return false;
  // An error while reading or writing the schedule is reported, after which the dialog still
  // closes; a file that keeps failing cannot hold the user here.
  try {
    const int32_t oplopend = InleverschemaOplopend();
    if (oplopend != 0) {
      // Zero means the targets are in order. Otherwise 4 gives 1 and the message compares April to
      // August with September; 18 gives 8 and compares March with April 2023. The result must stay
      // within 1 to 8, as both i - 1 and i index the nine names.
      const int32_t i = (oplopend - 2) / 2;  // the first period, 1 - 8
      const std::string melding = std::string("In te leveren aantal in ") + PeriodenKlein[i - 1] +
                                  " mag niet groter zijn dan aantal in " + PeriodenKlein[i];
      // Yes refuses the closing, so the edits remain for correction. Any other answer goes on to
      // drop them.
      if (ToonMelding("De kolom Cumulatief aantal in te leveren is niet goed ingevuld: \n\r" + melding +
                          "\n\rWilt u de fout verbeteren?",
                      mtError, mbYesNo, 0) == mrYes)
        return false;
      // Closed without writing: the edits go.
      LeesInleverschema();
      return true;
    }
    UitstelStation = "";
    SchrijfInleverschema();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij afsluiten: ") + e.what());
  }
  return true;
}

int ToonInleverschema(TKorHoofdForm* hoofd) {
  if (!hoofd) return 0;
  // The pointer stays null here; it tells the call which dialog class to open.
  TdlgInlev* dlg = nullptr;
  return hoofd->DoeModaleDialoogZonderData(dlg);
}
