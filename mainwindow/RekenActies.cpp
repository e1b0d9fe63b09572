/*
 * Builds the Middeling action; the window its dialog belongs to is looked up when the action runs,
 * not when it is made.
 */
#include "mainwindow/RekenActies.h"

#include "framework/KorHoofdForm.h"
#include "platform/ActnList.h"
#include "tools/calculators/DlgMiddeling.h"

platform::TAction* MaakActieMiddeling(platform::TComponent* eigenaar) {
  auto* actie = platform::Create<platform::TAction>(eigenaar);
  actie->SetName("acMiddeling");
  actie->SetCaption("Middeling");
  actie->OnExecute = [](platform::TObject*) { ToonMiddeling(HoofdVenster()); };
  return actie;
}
