/*
 * Offers two repairs of this year's extension file: taking over client numbers from last year's
 * file and restoring the send data. The work is done by NeemKlantNummersOver and
 * HerstelVerzendData, while the dialog asks for confirmation of the first and shows progress. Both
 * get the global Resultaten, which is cleared when the dialog opens and when it closes.
 */
#include "mainwindow/bestand/DlgRepVeltra.h"

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Resultaten.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/core/RepVeltra.h"
#include "platform/ControlBouw.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

// All groups share the left edge 12 and the width 536, which leaves 12 on the right in a dialog
// 560 wide.
TGroupBox* Groep(TWinControl* ouder, const char* naam, const char* tekst, int y, int h) {
  return MaakMetTekst<TGroupBox>(ouder, naam, tekst, 12, y, 536, h);
}

}  // namespace

TdlgRepVeltra::TdlgRepVeltra(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgRepVeltra");
  SetCaption("Speciale aanpassingen");
  SetBorderStyle(bsDialog);
  SetClientWidth(560);
  SetClientHeight(360);
  controlbouw::LabelVast(this, "lblKopVorigJaar",
                         "Het uitstelbestand van vorig jaar (Quilor2021) is opgeslagen in:", 16, 8, 528);
  lblDirVorigJaar = controlbouw::LabelVast(this, "lblDirVorigJaar", "", 32, 26, 512);
  controlbouw::LabelVast(this, "lblKopDitJaar", "Het uitstelbestand van dit jaar (Quilor2022) is opgeslagen in:", 16,
                         48, 528);
  lblDirDitJaar = controlbouw::LabelVast(this, "lblDirDitJaar", "", 32, 66, 512);

  gbKlantNrs = Groep(this, "gbKlantNrs", "Klantnummers nogmaals overnemen van vorig jaar ", 92, 120);
  controlbouw::LabelVast(gbKlantNrs, "lblZoekBsn", "Klanten worden in Quilor2021 opgezocht met hun BSN", 12, 20, 500);
  lblAantGedaan = controlbouw::LabelVast(gbKlantNrs, "lblAantGedaan", "", 12, 44, 300);
  lblMislukt = controlbouw::LabelVast(gbKlantNrs, "lblMislukt", "", 12, 64, 300);
  // The result labels and the button for the causes stay hidden until a takeover has something to
  // show.
  lblAantGedaan->SetVisible(false);
  lblMislukt->SetVisible(false);
  btnKlantNrsOverhalen = controlbouw::Knop(gbKlantNrs, "btnKlantNrsOverhalen", "Overnemen", 12, 86, 110,
                                           [this] { btnKlantNrsOverhalenClick(); });
  btnToonMislukt =
      controlbouw::Knop(gbKlantNrs, "btnToonMislukt", "Toon oorzaak", 130, 86, 110, [this] { btnToonMisluktClick(); });
  btnToonMislukt->SetVisible(false);

  gbVerzendData = Groep(this, "gbVerzendData", "Verzenddata herstellen ", 220, 90);
  btnVerzDatLeegMaken = controlbouw::Knop(gbVerzendData, "btnVerzDatLeegMaken", "repareren", 12, 24, 110,
                                          [this] { btnVerzDatLeegMakenClick(); });
  pbVoortgang = Create<TProgressBar>(gbVerzendData);
  pbVoortgang->SetName("pbVoortgang");
  pbVoortgang->SetParent(gbVerzendData);
  pbVoortgang->SetBounds(12, 58, 510, 18);

  bbSluiten = controlbouw::Knop(this, "bbSluiten", "Sluiten", 448, 324, 96, {});
  bbSluiten->SetGlyphSoort(gsClose);
  // The button has an empty click handler; its modal result closes the dialog.
  bbSluiten->ModalResult = mrOk;
}

void TdlgRepVeltra::initialiseer(void*) {
  // The current client is written and unlocked before either repair can be started.
  SchrijfEnUnlockKlant();
  // Has to run before the captions are set, as the first one shows last year's folder.
  LeesMapVorigJaar();
  lblDirVorigJaar->SetCaption(UitstelMapVorigJaar.Str());
  lblDirDitJaar->SetCaption(UitstelMap.Str());
  Resultaten.Clear();
}

void TdlgRepVeltra::btnKlantNrsOverhalenClick() {
  // Any answer other than Yes stops here, before anything is changed.
  if (ToonMelding("Reeds ingevoerde Klantnummers in Quilor2022 worden overschreven.\r\n\r\n"
                  "Deze actie is niet meer ongedaan te maken!\r\n\r\nWilt u doorgaan?",
                  mtWarning, mbYes | mbNo, 0) != mrYes)
    return;
  btnToonMislukt->SetVisible(false);
  TOverneemTelling telling;
  // Handed to the takeover to show the counts. The label for failures appears at the first one:
  // with 12 done and 0 failed only "Overgenomen: 12" becomes visible.
  auto toon = [this](const TOverneemTelling& t) {
    lblAantGedaan->SetVisible(true);
    lblAantGedaan->SetCaption("Overgenomen: " + std::to_string(t.Gedaan));
    if (t.Mislukt > 0) lblMislukt->SetVisible(true);
    lblMislukt->SetCaption("Niet overgenomen: " + std::to_string(t.Mislukt));
  };
  NeemKlantNummersOver(Resultaten, telling, toon);
  btnToonMislukt->SetVisible(Resultaten.Count() > 0);
  // The client list starts again at its first row.
  if (TKorHoofdForm* hoofd = HoofdVenster())
    if (hoofd->HuidigeSubForm) hoofd->HuidigeSubForm->Invalidate();
}

void TdlgRepVeltra::btnToonMisluktClick() {
  if (Resultaten.Count() > 0) ToonResultaten(Resultaten, "De volgende klantnummers konden niet worden overgenomen");
}

void TdlgRepVeltra::btnVerzDatLeegMakenClick() {
  // The bar belongs to this dialog but is registered outside it. It therefore has to be withdrawn
  // on both ways out, or the registration could outlive the bar.
  RegistreerVoortgang(pbVoortgang, nullptr, nullptr);
  try {
    HerstelVerzendData(Resultaten);
  } catch (...) {
    VergeetVoortgang();
    throw;
  }
  VergeetVoortgang();
}

void TdlgRepVeltra::DoClose(TCloseAction& actie) {
  // The list is global and would otherwise keep its messages after the dialog is gone.
  Resultaten.Clear();
  TKorDlgForm::DoClose(actie);
}

// No data is passed along; initialiseer ignores its parameter.
void ToonRepVeltra(TKorHoofdForm* hoofd) { ToonModaleDialoog<TdlgRepVeltra>(hoofd); }
