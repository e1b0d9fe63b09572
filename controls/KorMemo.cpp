/*
 * Reports a changed text once on leaving, by comparing it with onthouden_.
 */
#include "controls/KorMemo.h"

#include "controls/KorFocus.h"
#include "framework/VarList.h"

using namespace platform;

void TKorMemo::SetWaarde(const TWaardeRec& waarde) {
  SetText(waarde.Tekst.Str());
  // Reads the text back from the control, so any adjustment it makes does not count as a change.
  onthouden_ = Text();
}

void TKorMemo::GetWaarde(TWaardeRec& waarde) {
  waarde = TWaardeRec();
  waarde.Soort = valTekst;
  waarde.Tekst = Text();
}

void TKorMemo::VerwerkVerlaten() {
  if (Text() == onthouden_) return;
  ControlGewijzigd(itemNr_, this);
  onthouden_ = Text();
}

void TKorMemo::DoEnter() {
  FocusRichting = FocusGeen;
  MeldFocusAanHost(this);
  TMemo::DoEnter();
}

void TKorMemo::DoExit() {
  TMemo::DoExit();
  VerwerkVerlaten();
}
