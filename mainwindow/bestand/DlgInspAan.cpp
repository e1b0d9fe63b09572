/*
 * Builds the dialog, starts the run on a confirmed click and turns its result into captions and
 * report buttons. PasAlleInspectiesAan does the actual adjusting and is handed the counters and
 * both report lists. ToonUitkomst then reads those same three, after a failed run as well as after
 * a completed one. The lists are started on opening and again for each run, feed the two report
 * buttons, and are emptied on closing.
 */
#include "mainwindow/bestand/DlgInspAan.h"

#include <exception>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "mainwindow/bestand/DlgToonEenList.h"
#include "platform/Application.h"
#include "platform/core/Files.h"
#include "store/clientfile/KadToegang.h"

using namespace platform;

namespace {

// With 3 and "Breda" this gives ": 3 o.a. Breda"; without an example only ": 3". A zero count
// without an example therefore looks the same as the starting caption.
std::string MetVoorbeeld(int32_t aantal, const std::string& voorbeeld) {
  std::string t = ": " + std::to_string(aantal);
  if (!voorbeeld.empty()) t += " o.a. " + voorbeeld;
  return t;
}

}  // namespace

TdlgInspAan::TdlgInspAan(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgInspAan");
  SetCaption("Aanpassen van namen van de belastingkantoren");
  SetBorderStyle(bsDialog);
  SetClientWidth(560);
  SetClientHeight(330);
  lblKop = controlbouw::LabelVast(this, "lblKop", "Belastingkantoren aanpassen", 16, 8, 528);
  lblSubKop = controlbouw::LabelVast(this, "lblSubKop", "Rapport aanpassingen van de namen van de belastingkantoren",
                                     16, 30, 528);
  lblToelichting = controlbouw::LabelVast(
      this, "lblToelichting",
      "Indien het belastingkantoor niet conform het kantoor uit de lijst is, wordt deze aangepast", 16, 52, 528);
  controlbouw::LabelVast(this, "lblTxtAangepast", "Aangepast (in lijst voorkomend) ", 16, 84, 240);
  lblAangepast = controlbouw::LabelVast(this, "lblAangepast", ": 0", 260, 84, 200);
  controlbouw::LabelVast(this, "lblTxtNietAangepast", "Niet aangepast", 16, 108, 240);
  controlbouw::LabelVast(this, "lblTxtKeuze", "ivm Keuzemogelijkheid", 32, 128, 224);
  lblKeuzeMog = controlbouw::LabelVast(this, "lblKeuzeMog", ": 0", 260, 128, 200);
  controlbouw::LabelVast(this, "lblTxtOnbekend", "ivm Onbekend belastingkantoor", 32, 148, 224);
  lblOnbekend = controlbouw::LabelVast(this, "lblOnbekend", ": 0", 260, 148, 200);
  controlbouw::LabelVast(this, "lblTxtNietKlop", "ivm Nummer klopt niet met kantoornaam", 32, 168, 224);
  lblNietKlop = controlbouw::LabelVast(this, "lblNietKlop", ": 0", 260, 168, 200);
  lblVerlaatNiet = controlbouw::LabelVast(this, "lblVerlaatNiet",
                                          "Tijdens het aanpassen kunt u deze pagina niet verlaten", 16, 196, 528);
  // Hidden until a run starts. ToonUitkomst hides this warning again, while the 0% and 100% labels
  // stay visible after the first run.
  lblVerlaatNiet->SetVisible(false);
  lbl0 = controlbouw::LabelVast(this, "lbl0", "0%", 16, 220, 30);
  lbl100 = controlbouw::LabelVast(this, "lbl100", "100%", 510, 220, 40);
  lbl0->SetVisible(false);
  lbl100->SetVisible(false);
  pbVoortgang = Create<TProgressBar>(this);
  pbVoortgang->SetName("pbVoortgang");
  pbVoortgang->SetParent(this);
  pbVoortgang->SetBounds(48, 218, 456, 18);
  btnInsAan = controlbouw::Knop(this, "btnInsAan", "Pas aan", 16, 250, 100, [this] { btnInsAanClick(); });
  btnWELAangepast =
      controlbouw::Knop(this, "btnWELAangepast", "Rapport", 448, 80, 96, [this] { btnWELAangepastClick(); });
  btnWELAangepast->SetHint("Toon de klanten waarbij het belastingkantoor WEL is aangepast");
  // Both report buttons start hidden; ToonUitkomst decides after each run whether their list has
  // enough lines to show.
  btnWELAangepast->SetVisible(false);
  btnToonAangep =
      controlbouw::Knop(this, "btnToonAangep", "Rapport", 448, 124, 96, [this] { btnToonNietAangepClick(); });
  btnToonAangep->SetHint("Toon de klanten waarbij het belastingkantoor niet is aangepast");
  btnToonAangep->SetVisible(false);
  bbHelp = controlbouw::Knop(this, "bbHelp", "&Help", 344, 292, 96, {});
  bbHelp->HelpContext = 2130;
  bbHelp->SetGlyphSoort(gsHelp);
  bbHelp->OnClick = [this](TObject*) {
    BepaalHelpOnderwerp();
    ToonHelp();
  };
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 448, 292, 96, {});
  // The modal result closes the dialog by itself, so the button needs no click handler.
  bbSluiten->ModalResult = mrOk;
}

// The current client is dealt with first, before a run over all client records can be started from
// here.
void TdlgInspAan::initialiseer(void*) {
  SchrijfEnUnlockKlant();
  BeginInspAanRapport(Aangepast, InspAanKopAangepast);
  BeginInspAanRapport(NietAangepast, InspAanKopNietAangepast);
  for (TNewLabel* l : {lblAangepast, lblKeuzeMog, lblOnbekend, lblNietKlop}) l->SetCaption(": 0");
}

// Any answer but Yes returns before the lists, counters or labels are touched, so the outcome of
// an earlier run stays on screen.
void TdlgInspAan::btnInsAanClick() {
  if (ToonMelding("Belastingkantoren aanpassen is niet meer ongedaan te maken, doorgaan?", mtConfirmation,
                  mbYes | mbNo, 0) != mrYes)
    return;
  BeginInspAanRapport(Aangepast, InspAanKopAangepast);
  BeginInspAanRapport(NietAangepast, InspAanKopNietAangepast);
  lblVerlaatNiet->SetVisible(true);
  lbl0->SetVisible(true);
  lbl100->SetVisible(true);
  // Without this a second run in the same dialog would be handed the counts and examples of the
  // previous one.
  Tellers = {};
  pbVoortgang->SetPosition(0);
  try {
    // Lives until the end of the try block, so it spans both pauses. On an exception it is
    // destroyed before the handler runs, and thus before the error message appears.
    TBezigCursor bezig;
    Slaap(PauzeMs);
    {
      // The inner block ends the progress object's life before the second pause.
      TEigenVoortgang voortgang(pbVoortgang, nullptr);
      PasAlleInspectiesAan(Tellers, Aangepast, NietAangepast);
    }
    Slaap(PauzeMs);
  } catch (const std::exception& e) {
    // Comes before the message, so that the counts reached so far are already in the labels while
    // the user reads the error.
    ToonUitkomst();
    MeldFout("Fout bij aanpassen belastingkantoren:\r\n" + std::string(e.what()));
    return;
  }
  ToonUitkomst();
}

void TdlgInspAan::ToonUitkomst() {
  lblAangepast->SetCaption(": " + std::to_string(Tellers.Aangepast));
  lblKeuzeMog->SetCaption(MetVoorbeeld(Tellers.Keuze, Tellers.VoorbeeldKeuze));
  std::string onbekend = ": " + std::to_string(Tellers.Onbekend);
  // Here an empty example has a meaning of its own, which is why MetVoorbeeld is not used: 2
  // without an example becomes ": 2 o.a. leeg belastingkantoor-veld", and 0 stays ": 0".
  if (Tellers.Onbekend != 0)
    onbekend += " o.a. " + (Tellers.VoorbeeldOnbekend.empty() ? std::string("leeg belastingkantoor-veld")
                                                              : Tellers.VoorbeeldOnbekend);
  lblOnbekend->SetCaption(onbekend);
  lblNietKlop->SetCaption(MetVoorbeeld(Tellers.NietKlop, Tellers.VoorbeeldNietKlop));
  lblVerlaatNiet->SetVisible(false);
  // Three lines or fewer keep the button hidden, a fourth brings it up. The limit has to stay in
  // step with the number of lines BeginInspAanRapport puts in a new report.
  btnWELAangepast->SetVisible(Aangepast.Count() > 3);
  btnToonAangep->SetVisible(NietAangepast.Count() > 3);
}

void TdlgInspAan::btnWELAangepastClick() {
  if (Aangepast.Count() > 0) ToonEenList(this, Aangepast);
}

void TdlgInspAan::btnToonNietAangepClick() {
  if (NietAangepast.Count() > 0) ToonEenList(this, NietAangepast);
}

// Empties the reports before the base class handles the closing; initialiseer starts them afresh
// at the next opening.
void TdlgInspAan::DoClose(TCloseAction& actie) {
  Aangepast.Clear();
  NietAangepast.Clear();
  TKorDlgForm::DoClose(actie);
}

void ToonInspAan(TKorHoofdForm* hoofd) { ToonModaleDialoog<TdlgInspAan>(hoofd); }
