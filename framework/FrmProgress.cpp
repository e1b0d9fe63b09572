/*
 * Builds a small progress window and refreshes its texts from a timer. Showing the window starts
 * the time estimate and then the timer; each tick feeds the clock and the bar's position to the
 * estimate and displays the texts it returns. Hiding stops the timer. The bar's position is only
 * read here, so the code that opened the window has to set it.
 */
#include "framework/FrmProgress.h"

#include "platform/core/DatumTijd.h"

using namespace platform;

TfrmProgress::TfrmProgress(TComponent* owner) : TForm(owner) {
  SetCaption("Melding");
  SetBorderStyle(bsDialog);
  Position = poOwnerFormCenter;
  SetClientWidth(520);
  SetClientHeight(72);
  lblPerc = Create<TLabel>(this);
  lblPerc->SetParent(this);
  lblPerc->SetBounds(240, 4, 60, 16);
  ProgressBar1 = Create<TProgressBar>(this);
  ProgressBar1->SetParent(this);
  ProgressBar1->SetBounds(8, 24, 504, 18);
  ProgressBar1->SetSmooth(true);
  lblVoortgang = Create<TLabel>(this);
  lblVoortgang->SetParent(this);
  lblVoortgang->SetBounds(8, 48, 504, 16);
  lblVoortgang->SetCaption("0%                           Verwerken van het bestand                                  100%");
  Timer1 = Create<TTimer>(this);
  // Off until DoShow, so that no tick reaches the estimate before it has been given a start time.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(100);
  Timer1->SetOnTimer([this](TObject*) { Tik(); });
}

void TfrmProgress::DoShow() {
  // Both labels stay blank until the first tick, about 100 ms later; this also removes the texts
  // of an earlier showing.
  lblPerc->SetCaption("");
  lblVoortgang->SetCaption("");
  // Restarted at every showing, so a reused window measures from now and not from its first use.
  schatting_.Start(Now());
  Timer1->SetEnabled(true);
  TForm::DoShow();
}

void TfrmProgress::DoHide() {
  Timer1->SetEnabled(false);
  TForm::DoHide();
}

void TfrmProgress::Tik() {
  // The estimate must take in the new time and position before its two texts are read, or the
  // labels would lag one tick behind.
  schatting_.Tik(Now(), ProgressBar1->Position());
  lblPerc->SetCaption(schatting_.PercentageTekst());
  lblVoortgang->SetCaption(schatting_.VoortgangsTekst());
}
