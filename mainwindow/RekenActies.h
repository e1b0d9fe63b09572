// The main window's actions that open the calculators: the main window puts
// them in its action list and menus.
#pragma once

namespace platform {
class TAction;
class TComponent;
}  // namespace platform

// "acMiddeling", caption "Middeling": the averaging dialog modally over the
// main window. The action is owned by `eigenaar`.
platform::TAction* MaakActieMiddeling(platform::TComponent* eigenaar);
