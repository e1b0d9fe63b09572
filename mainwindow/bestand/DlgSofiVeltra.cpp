/*
 * Builds a dialog that lists records sharing a BSN/fiscal number in a grid of six columns, one
 * pair per row. The constructor derives the layout from the column widths, and initialiseer writes
 * the current client back and blanks the grid. The start button then runs a TBsnControle and puts
 * its pairs, or one sentence when there are none, into the same grid. While that runs, bezig_
 * holds off a second start and refuses closing, so it has to be cleared on every way out.
 */
#include "mainwindow/bestand/DlgSofiVeltra.h"

#include <array>
#include <vector>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "mainwindow/bestand/ControlePauze.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/LijstControles.h"
#include "store/clientfile/UitstelBestand.h"

using namespace platform;

namespace {

// Pixel widths of the six grid columns. Their sum, 485, also drives the layout: the client width
// becomes 531, and the grid (12 + 507) and the right-hand buttons (409 + 110) both end at 519.
constexpr std::array<int, 6> kBreedtes = {70, 45, 30, 45, 210, 85};

TNewLabel* Label(TForm* f, const char* naam, const std::string& tekst, int x, int y, int b) {
  return controlbouw::LabelVast(f, naam, tekst, x, y, b);
}

TKorBitBtn* Knop(TForm* f, const char* naam, const std::string& tekst, int x, int y) {
  return MaakMetTekst<TKorBitBtn>(f, naam, tekst, x, y, 110, 26);
}

}  // namespace

TdlgSofiVeltra::TdlgSofiVeltra(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgSofiVeltra");
  SetCaption("Checken van dubbele BSN/Fi-nummers");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  int som = 0;
  for (int b : kBreedtes) som += b;
  SetClientWidth(som + 46);
  SetClientHeight(440);

  NewLabel1 = Label(this, "NewLabel1", "", 12, 14, 330);
  bChkStart = Knop(this, "bChkStart", "Check starten", som - 76, 10);
  bChkStart->OnClick = [this](TObject*) { bChkStartClick(); };

  sgResultOfCheck = Maak<TStringGrid>(this, "sgResultOfCheck", 12, 46, som + 22, 290);
  sgResultOfCheck->SetFixedCols(0);
  sgResultOfCheck->SetFixedRows(0);
  sgResultOfCheck->SetDefaultRowHeight(18);

  ProgressBar1 = Maak<TProgressBar>(this, "ProgressBar1", 40, 346, som - 50, 18);
  ProgressBar1->SetEnabled(false);
  lbl0 = Label(this, "lbl0", "0%", 12, 348, 26);
  lbl100 = Label(this, "lbl100", "100%", som - 6, 348, 40);
  lblSterBetekent = Label(this, "lblSterBetekent",
                          "BSN/Fi-nummers met * zijn in de klantenlijst gemarkeerd om te verwijderen", 12, 372, som);
  lblSterBetekent->SetVisible(false);

  bbHelp = Knop(this, "bbHelp", "&Help", som - 196, 402);
  bbHelp->HelpContext = 2110;
  bbHelp->OnClick = [this](TObject*) { ToonHelp(); };
  bbSluiten = Knop(this, "bbSluiten", "&Sluiten", som - 76, 402);
  bbSluiten->OnClick = [this](TObject*) { bbSluitenClick(); };
}

// A check without pairs leaves the grid with one wide column, so both initialiseer and each new
// check call this to get the six columns back.
void TdlgSofiVeltra::ZetKolommen() {
  sgResultOfCheck->SetColCount(static_cast<int>(kBreedtes.size()));
  for (size_t c = 0; c < kBreedtes.size(); ++c) sgResultOfCheck->SetColWidths(static_cast<int>(c), kBreedtes[c]);
}

void TdlgSofiVeltra::initialiseer(void*) {
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->SchrijfEnUnlockKlant();
  else SchrijfEnUnlockKlant();
  NewLabel1->SetCaption("Check BSNs:");
  sgResultOfCheck->SetRowCount(1);
  ZetKolommen();
  for (int c = 0; c < sgResultOfCheck->ColCount(); ++c) sgResultOfCheck->SetCells(c, 0, "");
}

void TdlgSofiVeltra::bChkStartClick() {
  if (bezig_) return;
  bezig_ = true;
  TBezigCursor cursor;
  // Shared by the normal and the error path. Without it after an exception, bezig_ would stay true
  // and the dialog could be neither closed nor restarted.
  auto herstel = [this] {
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetEnabled(false);
    bezig_ = false;
  };
  try {
    // Reset before the check, so that AantalParen gives 0 rather than the previous count when the
    // check throws.
    paren_ = 0;
    sgResultOfCheck->SetRowCount(1);
    ZetKolommen();
    for (int c = 0; c < sgResultOfCheck->ColCount(); ++c) sgResultOfCheck->SetCells(c, 0, "");
    BeginKlantDoorloop(0, "");
    ProgressBar1->SetEnabled(true);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(AantalKlantRecords);
    ProgressBar1->SetPosition(0);
    ControlePauze(500);

    lblSterBetekent->SetVisible(false);
    TBsnControle controle;
    // The lambda limits the life of voortgang to the check itself: the progress object is gone
    // before the grid is filled, also when Controleer throws.
    const std::vector<TBsnPaar> paren = [this, &controle] {
      TEigenVoortgang voortgang(ProgressBar1, NewLabel1);
      return controle.Controleer();
    }();
    paren_ = static_cast<int32_t>(paren.size());
    if (paren.empty()) {
      sgResultOfCheck->SetRowCount(1);
      sgResultOfCheck->SetColCount(1);
      sgResultOfCheck->SetColWidths(0, 445);
      // With more records than MaxBsnControle the sentence speaks of the first ones only, not of
      // all.
      const bool alles = controle.AantalRecords <= MaxBsnControle;
      sgResultOfCheck->SetCells(0, 0, std::string(alles ? "Alle " : "De eerste ") + IntNaarStr(controle.Gecontroleerd) +
                                          " BSNs verschillen van elkaar");
    } else {
      // There is no heading row, so pair r goes to grid row r, starting at 0.
      sgResultOfCheck->SetRowCount(paren_);
      for (size_t r = 0; r < paren.size(); ++r)
        for (size_t c = 0; c < paren[r].size(); ++c)
          sgResultOfCheck->SetCells(static_cast<int>(c), static_cast<int>(r), paren[r][c]);
      lblSterBetekent->SetVisible(controle.MetSter);
    }
    ControlePauze(500);
  } catch (...) {
    herstel();
    throw;
  }
  herstel();
}

void TdlgSofiVeltra::bbSluitenClick() {
  if (!bezig_) SetModalResult(mrOk);
}

bool TdlgSofiVeltra::CloseQuery() { return !bezig_ && TKorDlgForm::CloseQuery(); }

int ToonCheckDubbeleBsns() {
  TKorHoofdForm* hoofd = HoofdVenster();
  if (!hoofd) return 0;
  TdlgSofiVeltra* dlg = nullptr;
  return hoofd->DoeModaleDialoogZonderData(dlg);
}
