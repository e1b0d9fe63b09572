/*
 * Makes the extension send file for the clients selected in the client list.
 * ToonMultiUitstelAanvraag puts their record numbers in the global UitstelRegeling and opens the
 * dialog, whose initialiseer loads the office data and sets the texts for the batch kind. The send
 * button validates the input, copies the choices to UitstelRegeling and only then starts the run.
 * While the run is going, bezig_ blocks both a second start and closing, so each way out of the
 * run has to reset it.
 */
#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"

#include <algorithm>
#include <exception>

#include "controls/ControlBouw.h"
#include "filing/uitstel/UitstelInzender.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelSelectie.h"
#include "filing/uitstel/UitstelVerslag.h"
#include "filing/uitstel/XbrlTAL.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/bestand/FrmDiskSchermAf.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/bestand/UitstelActies.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"

using namespace platform;

namespace {

// Builds the whole list first and hands it over at once, so that a later call replaces the earlier
// text.
void ZetRegels(TKorEtiket& etiket, std::initializer_list<const char*> regels) {
  TStringList l;
  for (const char* r : regels) l.Add(r);
  etiket.SetLines(l);
}

}  // namespace

TdlgMultiUitstelAanvraag::TdlgMultiUitstelAanvraag(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgMultiUitstelAanvraag");
  SetCaption("Uitstel verzenden voor de geselecteerde klant(en)");
  SetBorderStyle(bsDialog);
  // Wide enough for the notes on the left and the explanation beside them.
  SetClientWidth(840);
  SetClientHeight(560);

  lblKop = controlbouw::LabelVast(this, "lblKop", "Verzendbestand uitstel IB/VPB aanmaken", 8, 8, 400);
  lblKop->SetLabelOpmaak(loKleineKop);
  lblLetOp1 = controlbouw::LabelVast(this, "lblLetOp1", "", 8, 32, 400);
  lblLetOp1->SetLabelOpmaak(loAttentie);
  etiMeldingSelectie = Create<TKorEtiket>(this);
  etiMeldingSelectie->SetName("etiMeldingSelectie");
  etiMeldingSelectie->SetParent(this);
  etiMeldingSelectie->SetBounds(8, 56, 280, 60);
  etiMeldingSelectie->SetHint(
      "In de 1e weken van mei kunt u nog aanvullingen en verbetering op uw oorspronkelijke uitstelaanvraag sturen");
  ZetRegels(*etiMeldingSelectie,
            {"Met de verzendknop kunt u na 1 april ###+ ", "uitstel aanvragen voor NIEUWE klanten ", "en herstelposten insturen."});
  sbMaakUitstel =
      controlbouw::Knop(this, "sbMaakUitstel", "Verzendbestand maken", 8, 124, 180, [this] { sbMaakUitstelClick(); });
  lblVerzendingVanaf = controlbouw::LabelVast(this, "lblVerzendingVanaf",
                                              "Verzending vanaf 1 maart ###+ mogelijk met een update", 196, 128, 390);
  Lvoortgang = Create<TLabel>(this);
  Lvoortgang->SetName("Lvoortgang");
  Lvoortgang->SetParent(this);
  Lvoortgang->SetBounds(8, 156, 280, 16);
  ProgressBar1 = Create<TProgressBar>(this);
  ProgressBar1->SetName("ProgressBar1");
  ProgressBar1->SetParent(this);
  ProgressBar1->SetBounds(8, 174, 280, 16);
  ProgressBar1->SetVisible(false);
  etiUitlegBijDisk = Create<TKorEtiket>(this);
  etiUitlegBijDisk->SetName("etiUitlegBijDisk");
  etiUitlegBijDisk->SetParent(this);
  etiUitlegBijDisk->SetBounds(396, 56, 436, 140);
  // The group paints no caption: its label stands above it.
  controlbouw::LabelVast(this, "lblTerugkopUitstel", "Terugkoppeling", 8, 204, 150);
  ergTerugkopUitstel = Create<TKorRadioGroup>(this);
  ergTerugkopUitstel->SetName("ergTerugkopUitstel");
  ergTerugkopUitstel->SetParent(this);
  ergTerugkopUitstel->SetBounds(8, 222, 150, 48);
  ergTerugkopUitstel->SetCaption("Terugkoppeling");
  ergTerugkopUitstel->SetArrangement(baVertical);
  // One character for each item, in the order of the items: c for Cd-rom, l for Lijst. VulVarList
  // ties the choice to medium_, which holds one character.
  ergTerugkopUitstel->ReturnedChars = "cl";
  TStringList items;
  items.Add("Cd-rom");
  items.Add("Lijst");
  ergTerugkopUitstel->SetItems(items);
  // The panel gets a callback, because a change of the contact data means this dialog has to load
  // its data again.
  Kantoor.Maak(this, 8, 276, [this] { bbUitInstHuidiGebrClick(); });
  bbHelp = controlbouw::Knop(this, "bbHelp", "&Help", 8, 524, 90, [this] { bbHelpClick(); });
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 742, 524, 90, [this] { SetModalResult(mrCancel); });
}

void TdlgMultiUitstelAanvraag::initialiseer(void* data) {
  TUitstelRegeling& u = UitstelRegeling;
  // Without data the kind is UitstelBatch. The value is copied, so the caller's variable may be a
  // local one.
  soort_ = data ? *static_cast<const uint8_t*>(data) : uint8_t{UitstelBatch};
  u.BatchSoort = soort_;
  // The current client is written and unlocked before anything else is read, through the client
  // list's main window when there is one and directly otherwise.
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->SchrijfEnUnlockKlant();
  else SchrijfEnUnlockKlant();
  u.DialoogVlag = false;
  // Each initialisation puts the choice back to L, also the one after a change of the contact
  // data.
  medium_ = "L";
  LeesKantoorEnVoorkeuren();

  aantal_ = static_cast<int32_t>(u.Selectie.size());
  NeemKantoorBeconOver();

  std::string achtervoegsel = " (IB/VPB)";
  lblLetOp1->SetCaption(" Voor geselecteerde IB en VPB klant(en)");
  etiMeldingSelectie->ShowHint = true;
  if (soort_ == VpbTweedeBoekjaarBatch) {
    achtervoegsel = " (alleen VPB 2e boekjaar in dit jaar)";
    lblLetOp1->SetCaption("Alleen VPB 2e boekjaar in dit jaar");
    ZetRegels(*etiMeldingSelectie, {"Met de verzendknop kunt u ALLEEN", "uitstel aanvragen voor VPB", "2e boekjaar in dit jaar."});
    etiMeldingSelectie->ShowHint = false;
  }
  // Only a count of 1 gets the singular text. Three clients in the ordinary batch give
  // "Uitstelverzoek verzenden voor 3 geselecteerde klanten (IB/VPB)".
  SetCaption(aantal_ == 1 ? "Uitstelverzoek verzenden voor 1 geselecteerde klant" + achtervoegsel
                          : "Uitstelverzoek verzenden voor " + IntNaarStr(aantal_) + " geselecteerde klanten" +
                                achtervoegsel);

  Kantoor.ZetContact();
  // Taken when the dialog is initialised and not renewed by Bereken. It serves both as the send
  // date and as the date for the early-creation check.
  aanmaakDatum_ = Vandaag();

  sbMaakUitstel->SetEnabled(true);
  lblVerzendingVanaf->SetVisible(false);
  ZetRegels(*etiUitlegBijDisk, {"Voor elektronische verzending via Digipoort dient Zendra (Zendra)",
                                "versie 13.3 (of hoger) geïnstalleerd te zijn.",
                                "Na aanmaken van het verzendbestand wordt bij afsluiten van dit scherm ",
                                "Zendra automatisch opgestart, zodat u het bestand kunt verzenden.", "",
                                "De terugkoppeling zit in het Service Bericht Uitstel (SBU)",
                                "Voor het verwerken hiervan heeft u de databaseversies van TAL en Zendra nodig.", ""});
  vandaagDag_ = DagNummer(Vandaag());
  vanafDag_ = DagNummer(UitstelVerzendbaarVanaf);
}

void TdlgMultiUitstelAanvraag::VulVarList() {
  TKorDlgForm::VulVarList();
  Kantoor.Koppel();
  KoppelRadioGroepString(*ergTerugkopUitstel, medium_);
}

void TdlgMultiUitstelAanvraag::Bereken() {
  NormaliseerUitstelBsn();
  Kantoor.ZetMarkeringen();
  vandaagDag_ = DagNummer(Vandaag());
}

void TdlgMultiUitstelAanvraag::bbHelpClick() {
  // The topic has to be set before the base class shows the help. That class is called by name,
  // because the ToonHelp of this class comes back here.
  BepaalHelpOnderwerp();
  TKorDlgForm::ToonHelp();
}

void TdlgMultiUitstelAanvraag::HerleesHuidigeKlant() {
  // HuidigeRij counts from 0 and the read from 1, so row 0 asks for record 1. Without records
  // there is nothing to read.
  if (AantalKlantRecords > 0) LeesKadVanDisk(Kad, HuidigeRij + 1, false);
}

void TdlgMultiUitstelAanvraag::sbMaakUitstelClick() {
  // The test on bezig_ comes first, so a click during a run does not touch the input.
  if (bezig_ || !InvoerOk() || !VerwerkInvoer()) return;
  Bereken();
  TUitstelRegeling& u = UitstelRegeling;
  u.TerugkoppelingKeuze = medium_;
  u.VerzendDatum = aanmaakDatum_;
  u.BatchSoort = soort_;
  u.DialoogVlag = false;
  // Up to here neither the screen nor bezig_ has changed, so a refused check can simply return.
  if (!ControleerUitstelContact()) return;
  if (!BevestigVroegeAanmaak(aanmaakDatum_, "kan")) return;

  // The focus moves to the office panel before the button is hidden, as a hidden control cannot
  // keep it.
  if (Kantoor.pnlKantoorUitstel->CanFocus()) Kantoor.pnlKantoorUitstel->SetFocus();
  bezig_ = true;
  RegistreerVoortgang(ProgressBar1, Lvoortgang, nullptr);
  sbMaakUitstel->SetVisible(false);
  // Undoes the three changes above. It is called after a normal end and in both outer catch
  // blocks.
  auto herstel = [this] {
    bezig_ = false;
    sbMaakUitstel->SetVisible(true);
    VergeetVoortgang();
  };
  bool gelukt = false;
  try {
    // The cursor object ends with the try block, so before an error message or the preview is
    // shown.
    TBezigCursor cursor;
    // If this check refuses, gelukt stays false and the dialog remains open without a further
    // message here.
    if (ControleerVerzender()) {
      try {
        gelukt = TXbrl_TAL().MaakVerzendbestanden();
      } catch (...) {
        // The current client is read back after a failure too; the rethrow then leaves restoring
        // the screen to the outer handlers.
        HerleesHuidigeKlant();
        throw;
      }
      bezig_ = false;
      HerleesHuidigeKlant();
    }
  } catch (const std::exception& e) {
    herstel();
    MeldFout(std::string("Fout in sbMaakUitstelClick: ") + e.what());
    return;
  } catch (...) {
    herstel();
    throw;
  }
  // Must come before SetModalResult, because CloseQuery refuses to close as long as bezig_ is
  // true.
  herstel();
  if (!gelukt) return;
  ToonUitstelVoorbeeld(*this, LijstVerslag17);
  SetModalResult(mrOk);
  ToonZendraNaRun();
}

void TdlgMultiUitstelAanvraag::bbUitInstHuidiGebrClick() {
  if (!PasUitstelContactAan(*this)) return;
  // The kind is passed on again, since initialiseer without data would fall back to UitstelBatch.
  uint8_t soort = UitstelRegeling.BatchSoort;
  initialiseer(&soort);
  BouwVarList();
}

bool TdlgMultiUitstelAanvraag::CloseQuery() {
  // The base class is asked only when no run is going, and the office data is written only once
  // both agree to the closing.
  if (bezig_ || !TKorDlgForm::CloseQuery()) return false;
  SchrijfKantoorEnVoorkeuren();
  return true;
}

int ToonMultiUitstelAanvraag(TKorHoofdForm* hoofd, int32_t boven, int32_t onder) {
  // Tested before the selection is touched, so a refusal leaves the earlier selection as it was.
  if (ErZijnRecordLocks()) {
    ToonMelding("Het uitstelbestand is in gebruik\r\nAls u de enige gebruiker bent, ga naar menu "
                "'Instellingen/Vrijgeven uitstelbestand'.",
                mtWarning, mbOKOnly, 0);
    return 0;
  }
  if (!hoofd) return 0;
  std::vector<int32_t>& selectie = UitstelRegeling.Selectie;
  selectie.clear();
  // Both ends are limited to existing rows and `onder` is included: -1 to 5 with 3 records selects
  // rows 0, 1 and 2. If `boven` lies past `onder` the selection is empty, but the dialog is still
  // opened.
  for (int32_t rij = std::max(boven, 0); rij <= onder && rij < AantalKlantRecords; ++rij)
    selectie.push_back(RecNrUitIndex(rij));
  uint8_t soort = UitstelBatch;
  TdlgMultiUitstelAanvraag* dlg = nullptr;
  return hoofd->DoeModaleDialoog(dlg, &soort);
}
