// The main window's actions of group printing: "VA IB printen
// (groepsgewijs)" (tag 1) and "VA VPB printen (groepsgewijs)" (tag 0); the
// main window puts them in its action list and menus.
#pragma once
#include <cstdint>

class TKorHoofdForm;

namespace platform {
class TAction;
class TComponent;
}  // namespace platform

// The two actions, owned by `eigenaar`; each runs GroepsgewijsPrinten with
// the main window and its tag.
platform::TAction* MaakActieVaIbPrinten(platform::TComponent* eigenaar);
platform::TAction* MaakActieVaVpbPrinten(platform::TComponent* eigenaar);

// The handler they share: the client list first when another screen is
// active, then the group-printing dialog modally with the tag as its page.
// Without a main window the dialog is shown on its own.
void GroepsgewijsPrinten(TKorHoofdForm* hoofd, int32_t tag);
