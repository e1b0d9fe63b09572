/*
 * Shows a few program options and stores the lasting ones as they change, so closing has nothing
 * left to save. The constructor makes more controls than the user sees: initialiseer hides a group
 * of them and fills in the help file. VulVarList ties the two cells to global variables, and
 * Bereken works from those globals. The first two check boxes have handlers of their own that
 * write straight to the settings file.
 */
#include "mainwindow/dialogen/DlgOpties.h"

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/Instellingen.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/Wijzigvlaggen.h"
#include "mainwindow/core/Opties.h"
#include "platform/Help.h"
#include "store/clientfile/DatumVandaag.h"

using namespace platform;

namespace {


TCheckBox* Vink(TWinControl* ouder, const char* naam, const char* tekst, int y) {
  return MaakMetTekst<TCheckBox>(ouder, naam, tekst, 16, y, 520, 20);
}

}  // namespace

TdlgOpties::TdlgOpties(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgOpties");
  SetCaption("Opties");
  SetBorderStyle(bsDialog);
  SetClientWidth(560);
  SetClientHeight(380);
  controlbouw::LabelVast(this, "lblDatumTbvTellingen", "Datum tbv tellingen", 16, 16, 380);
  kgDatumTbvTellingen = controlbouw::Cel(this, "kgDatumTbvTellingen", 420, 12, 100, 24, valDatumEE, 0);
  controlbouw::LabelVast(this, "lblAantDagWaarsch",
                         "Aantal dagen van tevoren waarschuwen voor overschrijden uitsteldatum", 16, 48, 400);
  kgAantDagWaarsch = controlbouw::Cel(this, "kgAantDagWaarsch", 420, 44, 40, 24, valPosInt, 2);
  cbxWilEersteRij = Vink(this, "cbxWilEersteRij", "Selecteer eerste rij in overzichten na iedere schermwissel", 80);
  cbxWilEersteRij->OnClick = [this](TObject*) { cbxWilEersteRijClick(); };
  cbxMeldjaarRecs = Vink(this, "cbxMeldjaarRecs", "Bij opstarten Ontbrekende Jaarrecords melden ", 104);
  cbxMeldjaarRecs->OnClick = [this](TObject*) { cbxMeldjaarRecsClick(); };
  cbxAutoFilter = Vink(this, "cbxAutoFilter", "Autofilter op persoonlijke klantenlijst van huidige gebruiker", 128);
  lblAutoFilterWachtwoord =
      controlbouw::LabelVast(this, "lblAutoFilterWachtwoord", "Wachtwoord autofilter", 16, 156, 200);
  btnAutoFilterWachtwoord = controlbouw::Knop(this, "btnAutoFilterWachtwoord", "Wachtwoord...", 420, 152, 100, {});
  lblKopTekstBestanden =
      controlbouw::LabelVast(this, "lblKopTekstBestanden", "Opslaggebied tekstbestanden", 16, 188, 380);
  lblTekstBestanden = controlbouw::LabelVast(this, "lblTekstBestanden", "", 16, 206, 400);
  sbTekstBestanden = Create<TKorSpeedButton>(this);
  sbTekstBestanden->SetName("sbTekstBestanden");
  sbTekstBestanden->SetParent(this);
  sbTekstBestanden->SetCaption("wijzigen...");
  sbTekstBestanden->SetBounds(440, 200, 80, 24);
  lblKopCentraalIni = controlbouw::LabelVast(this, "lblKopCentraalIni", "Centraal instellingenbestand", 16, 232, 380);
  lblCentraalIni = controlbouw::LabelVast(this, "lblCentraalIni", "", 16, 250, 500);
  lblKopMigratieServer = controlbouw::LabelVast(this, "lblKopMigratieServer", "Migratieserver", 16, 272, 380);
  lblMigratieServer = controlbouw::LabelVast(this, "lblMigratieServer", "", 16, 290, 500);
  // This heading and the label under it take the same place as the check boxes at 80 and 104. That
  // works because initialiseer hides those; making them visible again means moving one of the two
  // groups.
  controlbouw::LabelVast(this, "lblKopHelpBestand", "Opslaggebied helpbestand", 16, 80, 380);
  lblHelpBestand = controlbouw::LabelVast(this, "lblHelpBestand", "", 16, 100, 528);
  bbHelp = controlbouw::Knop(this, "bbHelp", "&Help", 344, 340, 96, {});
  bbHelp->SetGlyphSoort(gsHelp);
  bbHelp->OnClick = [this](TObject*) {
    BepaalHelpOnderwerp();
    ToonHelp();
  };
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 448, 340, 96, {});
  bbSluiten->ModalResult = mrOk;
}

// The controls are hidden, not left out, so the pointers stay valid for the handlers. The data
// pointer is ignored.
void TdlgOpties::initialiseer(void*) {
  ZetZichtbaar(false, {cbxWilEersteRij, cbxMeldjaarRecs, cbxAutoFilter, btnAutoFilterWachtwoord,
                       lblAutoFilterWachtwoord, lblKopTekstBestanden, lblTekstBestanden, sbTekstBestanden,
                       lblKopCentraalIni, lblCentraalIni, lblKopMigratieServer, lblMigratieServer});
  lblHelpBestand->SetCaption(HelpBestand());
}

void TdlgOpties::VulVarList() {
  TKorDlgForm::VulVarList();
  // The date is tied as text and the number of days as an integer. Both go to globals, so Bereken
  // needs no access to the grids.
  KoppelGridCelString(0, 0, *kgDatumTbvTellingen, DatumVandaag);
  KoppelGridCelInteger(0, 0, *kgAantDagWaarsch, AantalWaarschuwDagen);
}

void TdlgOpties::Bereken() {
  // Counts and selections use the day number: it follows the date.
  HerberekenDagnummerVandaag();
  // The number is written after a change on the screen, not at each recalculation. Clearing the
  // flag afterwards keeps the next call from writing again.
  if (SchermGewijzigd) {
    TIniHouder ini = HaalIniBestand();
    ini->WriteString(kProgrammaSectie, "AantWrschDagen", std::to_string(AantalWaarschuwDagen));
    SchermGewijzigd = false;
  }
}

void TdlgOpties::BepaalHelpOnderwerp() { HelpOnderwerp = "Opties"; }

void TdlgOpties::cbxWilEersteRijClick() {
  // The global changes along with the stored value, so the running program and the settings file
  // agree: checked gives "j" in both.
  WilEersteRij = cbxWilEersteRij->Checked() ? "j" : "n";
  TIniHouder ini = HaalIniBestand();
  ini->WriteString(kSectieTalKeuzes, "WilEersteRij", WilEersteRij.Str());
}

void TdlgOpties::cbxMeldjaarRecsClick() {
  TIniHouder ini = HaalIniBestand();
  // The stored value is the reverse of the check mark: checked writes 0, unchecked writes 1. No
  // variable in memory is changed here.
  ini->WriteInteger(kProgrammaSectie, "JaarRecordsMelding", cbxMeldjaarRecs->Checked() ? 0 : 1);
}

void ToonOpties(TKorHoofdForm* hoofd) { ToonModaleDialoog<TdlgOpties>(hoofd); }
