/*
 * Checks the extension dates of the clients and lists the deviations in a grid, which then serves
 * as the source of the print preview. A run goes through fixed stages: lock the dialog and the
 * client navigation, clear the grid, let TUitstelControle do the work with progress shown, fill
 * the grid, and restore the controls. The flag bezig_ keeps the dialog from closing, printing or
 * starting again meanwhile, and afwijkingen_ tells the report whether the grid holds real rows.
 */
#include "mainwindow/bestand/DlgChkUitTot.h"

#include <array>
#include <vector>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "mainwindow/bestand/ControlePauze.h"
#include "mainwindow/bestand/FrmChkUitSchermAf.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/LijstControles.h"
#include "store/clientfile/UitstelBestand.h"

using namespace platform;

namespace {

// These widths add up to 640, and the dialog and its controls are laid out from that sum: the grid
// becomes 662 wide and the client area 686.
constexpr std::array<int, 5> kBreedtes = {50, 90, 220, 60, 220};
constexpr std::array<const char*, 5> kKoppen = {"Rec.Nr", "BSN/FiNummer", "Naam", "Klanttype",
                                                "Afwijkende uitsteldatum"};
// The report's field widths.
constexpr std::array<int, 5> kVelden = {8, 13, 36, 10, 36};

TNewLabel* Label(TForm* f, const char* naam, const std::string& tekst, int x, int y, int b) {
  return controlbouw::LabelVast(f, naam, tekst, x, y, b);
}

TKorBitBtn* Knop(TForm* f, const char* naam, const std::string& tekst, int x, int y) {
  return MaakMetTekst<TKorBitBtn>(f, naam, tekst, x, y, 120, 26);
}

void Navigatie(bool aan) {
  // Does nothing when no main window has registered itself for the client list.
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->ZetKlantNavigatie(aan, aan);
}

}  // namespace

TdlgChkUitTot::TdlgChkUitTot(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgChkUitTot");
  SetCaption("Checken uitsteldatums");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  int som = 0;
  for (int b : kBreedtes) som += b;
  SetClientWidth(som + 22 + 24);
  SetClientHeight(480);

  lblTitel = Label(this, "lblTitel", "Check van de uitsteldatums", 12, 10, 400);
  NewLabel1 = Label(this, "NewLabel1", "", 12, 34, 400);
  lblAlleenUitstel = Label(this, "lblAlleenUitstel", "(Alleen klanten die in de uitstelregeling zijn opgenomen)", 12,
                           54, 500);
  lblVerlaatNiet = Label(this, "lblVerlaatNiet", "Tijdens het checken kunt u deze pagina niet verlaten", 12, 74, 500);
  lblVerlaatNiet->SetVisible(false);
  bChkStart = Knop(this, "bChkStart", "Check starten", 560, 30);
  bChkStart->OnClick = [this](TObject*) { bChkStartClick(); };

  sgResultOfCheck = Maak<TStringGrid>(this, "sgResultOfCheck", 12, 96, som + 22, 300);
  sgResultOfCheck->SetFixedCols(0);
  sgResultOfCheck->SetDefaultRowHeight(18);

  ProgressBar1 = Maak<TProgressBar>(this, "ProgressBar1", 40, 406, som - 56, 18);
  ProgressBar1->SetEnabled(false);
  lbl0 = Label(this, "lbl0", "0%", 12, 408, 26);
  lbl100 = Label(this, "lbl100", "100%", som - 12, 408, 40);

  btnPrint = Knop(this, "btnPrint", "Afdrukvoorbeeld", 12, 442);
  btnPrint->OnClick = [this](TObject*) { btnPrintClick(); };
  bbHelp = Knop(this, "bbHelp", "&Help", som - 240, 442);
  bbHelp->HelpContext = 2120;
  bbHelp->OnClick = [this](TObject*) { ToonHelp(); };
  bbSluiten = Knop(this, "bbSluiten", "&Sluiten", som - 110, 442);
  bbSluiten->OnClick = [this](TObject*) { bbSluitenClick(); };
}

void TdlgChkUitTot::ZetKoppen() {
  // The column count is set each time because a check without deviations leaves the grid with one
  // wide column.
  sgResultOfCheck->SetColCount(static_cast<int>(kBreedtes.size()));
  for (size_t c = 0; c < kBreedtes.size(); ++c) sgResultOfCheck->SetColWidths(static_cast<int>(c), kBreedtes[c]);
}

void TdlgChkUitTot::initialiseer(void*) {
  // The current client is written and unlocked before any check can start, through the main window
  // if there is one and directly otherwise.
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->SchrijfEnUnlockKlant();
  else SchrijfEnUnlockKlant();
  NewLabel1->SetCaption("Check uitsteldatums:");
  // The row count goes first: a grid needs more rows than it has fixed ones.
  sgResultOfCheck->SetRowCount(2);
  sgResultOfCheck->SetFixedRows(1);
  ZetKoppen();
  for (int r = 0; r < sgResultOfCheck->RowCount(); ++r)
    for (int c = 0; c < sgResultOfCheck->ColCount(); ++c) sgResultOfCheck->SetCells(c, r, "");
}

void TdlgChkUitTot::bChkStartClick() {
  // The pauses below run the message loop, so a second click can arrive while a check is still
  // going on.
  if (bezig_) return;
  bezig_ = true;
  TBezigCursor cursor;
  // Runs on both ways out, after a normal end and before an exception is passed on. If bezig_
  // stayed true, the dialog could no longer be closed.
  auto herstel = [this] {
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetEnabled(false);
    Navigatie(true);
    lblVerlaatNiet->SetVisible(false);
    bezig_ = false;
  };
  try {
    lblVerlaatNiet->SetVisible(true);
    Navigatie(false);
    afwijkingen_ = 0;
    sgResultOfCheck->SetRowCount(1);
    for (int c = 0; c < sgResultOfCheck->ColCount(); ++c) sgResultOfCheck->SetCells(c, 0, "");
    BeginKlantDoorloop(0, "");
    ProgressBar1->SetEnabled(true);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(AantalKlantRecords);
    ProgressBar1->SetPosition(0);
    ControlePauze(500);

    ZetKoppen();
    sgResultOfCheck->SetRowCount(2);
    // The grid was cut down to one row above, which leaves no room for a fixed heading row, so the
    // heading is fixed again once there are two.
    sgResultOfCheck->SetFixedRows(1);
    for (size_t c = 0; c < kKoppen.size(); ++c) {
      sgResultOfCheck->SetCells(static_cast<int>(c), 0, kKoppen[c]);
      sgResultOfCheck->SetCells(static_cast<int>(c), 1, "");
    }
    TUitstelControle controle;
    // The lambda limits the life of voortgang to the check itself: the progress bar and NewLabel1
    // are released before the results go into the grid.
    const std::vector<TUitstelAfwijking> rijen = [this, &controle] {
      TEigenVoortgang voortgang(ProgressBar1, NewLabel1);
      return controle.Controleer();
    }();
    afwijkingen_ = static_cast<int32_t>(rijen.size());
    if (rijen.empty()) {
      // The message takes the place of a data row, in a single column. The next run or ZetKoppen
      // brings the five columns back.
      sgResultOfCheck->SetColCount(1);
      sgResultOfCheck->SetColWidths(0, 445);
      sgResultOfCheck->SetCells(0, 1, "Alle uitsteldatums zijn volgens de standaard ingevuld");
    } else {
      // One row more than the deviations, for the heading: 3 deviations give 4 rows, with the
      // first one in row 1.
      sgResultOfCheck->SetRowCount(afwijkingen_ + 1);
      for (size_t r = 0; r < rijen.size(); ++r)
        for (size_t c = 0; c < rijen[r].size(); ++c)
          sgResultOfCheck->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, rijen[r][c]);
    }
    ControlePauze(500);
  } catch (...) {
    herstel();
    throw;
  }
  herstel();
}

void TdlgChkUitTot::PrintAfwijkingen() {
  // The row count alone is not enough: after a check without deviations the grid still has two
  // rows, the second holding the message. The number of deviations keeps that message out of the
  // report.
  if (afwijkingen_ <= 0 || sgResultOfCheck->RowCount() < 2) {
    // Nothing to show: no pages of an earlier preview either.
    SchermPaginas.GeefPaginaObjectenVrij();
    SchermPaginas.Clear();
    SchermRegels.Clear();
    return;
  }
  ResetPaginaKop();
  VoegPaginaKopToe(RegelCode::VetAan +
                   std::string("Afwijkende uitsteldatum van klanten die in de uitstelregeling zijn opgenomen  pag. ###") +
                   RegelCode::VetUit);
  VoegPaginaKopToe("");
  LijstModus = true;
  NieuweLijst = true;
  // The output kind is shared with other reports, such as the office list that sets it to the
  // printer, so it is set anew for each preview.
  UitvoerSoort = uvScherm;
  VoerAfdrukUit([this] {
    PrintRegel("Datum: " + DatumVoluit(DatumVandaag.Str()));
    PrintLegeRegel();
    std::string kop;
    // Stops before the last heading, because the report uses the shorter text "Datum uitstel"
    // there instead of the grid's own.
    for (size_t c = 0; c + 1 < kKoppen.size(); ++c) kop += LinksUitlijnen(kKoppen[c], kVelden[c]);
    PrintRegel(kop + "Datum uitstel");
    PrintLegeRegel();
    for (int r = 1; r < sgResultOfCheck->RowCount(); ++r) {
      std::string regel;
      for (size_t c = 0; c < kVelden.size(); ++c)
        regel += LinksUitlijnen(sgResultOfCheck->Cells(static_cast<int>(c), r), kVelden[c]);
      PrintRegel(regel);
      // Closes a block after every tenth row, and the call after the loop closes the remainder: 25
      // rows give blocks after rows 10, 20 and 25.
      if (r % 10 == 0) PrintBlok();
    }
    PrintBlok();
  });
}

void TdlgChkUitTot::btnPrintClick() {
  if (bezig_) return;
  TfrmChkUitSchermAf* voorbeeld = nullptr;
  DoeModaleDialoog(voorbeeld, nullptr);
}

void TdlgChkUitTot::bbSluitenClick() {
  if (!bezig_) SetModalResult(mrOk);
}

// The close button tests bezig_ itself; this covers the other ways of closing the window. The base
// class is asked only when no check is running.
bool TdlgChkUitTot::CloseQuery() { return !bezig_ && TKorDlgForm::CloseQuery(); }

int ToonCheckUitsteldatums() {
  TKorHoofdForm* hoofd = HoofdVenster();
  if (!hoofd) return 0;
  TdlgChkUitTot* dlg = nullptr;
  return hoofd->DoeModaleDialoogZonderData(dlg);
}
