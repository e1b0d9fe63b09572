/*
 * Lets one copy of the program run and hands a later start over to the running one.
 * ControleerEnkeleInstantie claims the name and registers ToonHoofdvenster as the callback for
 * later starts. If another copy already holds the name, this process ends through the hook from
 * Einde, or through _Exit when no hook is set.
 */
#include "framework/EnkeleInstantie.h"

#include <cstdlib>

#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Forms.h"

namespace {
// The function-local static is built on first use, so a hook can be set before this file's other
// statics exist.
std::function<void()>& Einde() {
  static std::function<void()> e;
  return e;
}

// A later start asked for the main window.
void ToonHoofdvenster() {
  // A second start may arrive before a main window exists, in which case nothing happens. A
  // minimised window is restored and a hidden one shown before it is brought to the front.
  platform::Veilig([] {
    platform::TCustomForm* hoofd = platform::Application().MainForm();
    if (!hoofd) return;
    if (hoofd->WindowState() == platform::wsMinimized) hoofd->SetWindowState(platform::wsNormal);
    if (!hoofd->Visible()) hoofd->Show();
    hoofd->BringToFrontEnActiveer();
  });
}
}  // namespace

void ZetInstantieEinde(std::function<void()> einde) { Einde() = std::move(einde); }

bool ControleerEnkeleInstantie(const std::string& naam) {
  // Only AndereDraait stops this copy; every other result, a failed claim included, lets it run.
  if (platform::ClaimInstantie(naam, ToonHoofdvenster) != platform::TInstantie::AndereDraait) return true;
  if (Einde()) {
    Einde()();
    return false;
  }
  // _Exit skips destructors and atexit handlers, so nothing of this half-started copy is cleaned
  // up or written. With a hook that returns, the caller gets false instead and must stop by
  // itself.
  std::_Exit(0);
}
