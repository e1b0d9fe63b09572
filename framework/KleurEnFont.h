// Applying the scheme colours and the screen font to the controls of a
// window, by control class. The framework knows the platform's controls; the
// system's own control classes add their treatment to the rule table (the
// controls layer fills it at start-up), so the framework includes no control
// header. Also the font-size fitting every window uses.
#pragma once
#include <functional>
#include <string>

#include "platform/Controls.h"

// What one pass applies: the fitted size S, the requested size and the font.
struct TKleurFontStap {
  int S = 0;
  int FontGrootte = 0;
  std::string FontNaam;
};

// A control class's treatment: true when the control is of its class (and
// was treated), false to let the next rule look.
using TKleurRegel = std::function<bool(platform::TControl& control, const TKleurFontStap& stap)>;

// The system's control rules are asked in the order registered, before the
// platform's own classes.
void RegistreerKleurRegel(TKleurRegel regel);
void WisKleurRegels();

// S := CalcFontSize(fontGrootte, fontNaam); each child of `control`, in child
// order, gets the first rule that matches (containers pass it on to their own
// children); a control no rule knows is left alone.
void ZetKleurEnFont(platform::TWinControl& control, int fontGrootte, const std::string& fontNaam);
// The rules on one control, and on the children of a container.
void PasKleurEnFontToe(platform::TControl& control, const TKleurFontStap& stap);
void PasKleurEnFontToeOpKinderen(platform::TWinControl& control, const TKleurFontStap& stap);

// The largest size from `grootte` down (at least 1) at which ten nines in
// `fontNaam` are no wider than in the reference font ("Courier New" for
// itself, else "Arial") at size 9 scaled to `grootte`. Answers from its cache
// when size and name equal the last call's. On an error: "CalcFontSize: " +
// the text through MeldFout, and `grootte`.
int CalcFontSize(int grootte, const std::string& fontNaam);
// The grids' size: CalcFontSize for "Courier New" with its own cache of the last size.
int CalcGridFontSize(int grootte);
// Empties both caches (the screen or the metrics changed).
void WisFontCaches();
