// The frame's side of the sending module: starting it with the main window,
// the version warning, showing it, and changing its storage areas.
#include <cmath>
#include <exception>

#include "filing/sending/StatusUpdates.h"
#include "filing/sending/ZendraFormDLL.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/KorHoofdForm.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/frame/KorFrame.h"
#include "platform/core/Exceptions.h"

using namespace platform;

bool IsVerouderdeZendraVersie(long double versie) {
  // A version read as a binary fraction (12.7 as 12.6999...) still counts as its text.
  return std::llround(versie * 10000.0L) < 127000;
}

void TKorHoofdFrame::StartZendra() {
  try {
    // Cleared first, so each way out that does not load the module leaves it marked as not loaded.
    ZendraGeladen = false;
    if (!ZendraHost) throw Exception("ZendraformDLL niet created!");
    std::string melding;
    bool gevonden = HaalZendradirsUitINI(melding);
    // The global setting, not this method: inside the class the plain name StartZendra would mean
    // the method.
    if (::StartZendra) {
      if (gevonden) {
        ZendraGeladen = LaadZendra();
      } else if (ToonMelding("Opslaggebied Zendra niet gevonden.\r\nWilt u dit opslaggebied nu instellen?",
                             mtConfirmation, mbYesNo, 0) == mrYes) {
        // The storage dialog's handler does the loading itself and leaves the result in
        // ZendraGeladen.
        axOpslagZendraExecute(this);
        gevonden = ZendraGeladen;
      } else {
        if (EigenaarForm && EigenaarForm->IniBestandObject())
          EigenaarForm->IniBestand().WriteBool(EigenaarForm->IniBestand().pc_SectieNaam, "StartZendra", false);
        gevonden = false;
      }
    }
    // Depends on the storage areas being found, not on the module being loaded: it also runs when
    // the setting is off or LaadZendra returned false.
    if (gevonden) UpdateVerwerkteAangifteStatussen();
  } catch (const std::exception& e) {
    ZendraGeladen = false;
    ErrorMessage(std::string("Fout bij opstarten Zendra:") + e.what(), mtError, mbOKOnly, 0, 0);
  }
}

// Returns the result without setting ZendraGeladen; the callers store it. An outdated version
// brings a warning but still counts as loaded.
bool TKorHoofdFrame::LaadZendra() {
  if (!ZendraHost) return false;
  const intptr_t venster = EigenaarForm ? static_cast<intptr_t>(EigenaarForm->Handle()) : 0;
  const bool geladen = ZendraHost->Laden(venster);
  ZendraVersie = ZendraHost->Versie();
  if (geladen && IsVerouderdeZendraVersie(ZendraVersie))
    ToonMelding("U heeft een verouderde versie van de Zendra (" + VersieNaarTekst(ZendraVersie) + ")\r\n" +
                    "Download en/of installeer de meest recente versie.",
                mtWarning, mbOKOnly, 0);
  return geladen;
}

void TKorHoofdFrame::SluitZendra() {
  if (ZendraHost) ZendraHost->Sluiten();
  ZendraGeladen = false;
}

void TKorHoofdFrame::ToonZendra() {
  if (ZendraGeladen && ZendraHost) ZendraHost->Tonen();
  else ToonTeVerzendenAangiften();
}

void TKorHoofdFrame::axOpslagZendraExecute(TObject*) {
  const auto& form = HoofdvensterHaken().ZendraOpslaggebieden;
  if (!form) return;
  // ZendraGeladen is the starting value for the form's choice to start the module, so it must be
  // read before SluitZendra clears it.
  bool opstarten = ZendraGeladen;
  if (!form(this, opstarten)) return;
  // Takes the old cursor when it is constructed, so it has to stand before the busy cursor is set;
  // the destructor puts it back after an exception too.
  struct CursorTerug {
    TCursor oud = Screen().Cursor();
    ~CursorTerug() { Screen().SetCursor(oud); }
  } terug;
  Screen().SetCursor(crBezig);
  // A running module is closed before it is loaded again for the changed areas, and stays closed
  // when opstarten is false.
  SluitZendra();
  if (opstarten) {
    ZendraGeladen = LaadZendra();
    if (ZendraGeladen) ToonMelding("Zendra is geactiveerd", mtInformation, mbOKOnly, 0);
    else ToonMelding("Kon de Zendra niet activeren.", mtError, mbOKOnly, 0);
  }
}
