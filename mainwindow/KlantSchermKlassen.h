// The classes of the six pages the main window registers, by page. The
// client list is filled here; each client screen, which sits above the main
// window, puts its class in when the program starts. A page without a class
// is not registered.
#pragma once
#include <array>
#include <functional>

#include "mainwindow/core/KlantSchermKeten.h"

namespace platform {
class TComponent;
}
class TKorSubForm;

using TSchermKlasse = std::function<TKorSubForm*(platform::TComponent* eigenaar)>;
using TKlantSchermKlassen = std::array<TSchermKlasse, AantalKlantSchermen>;

// The table, indexed by TKlantScherm; the client list's class from the start.
TKlantSchermKlassen& KlantSchermKlassen();
// The table as it is at the start (tests put it back).
void HerstelKlantSchermKlassen();
