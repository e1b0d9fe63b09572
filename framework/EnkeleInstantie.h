// The single-instance check of the main window's constructor: one copy runs
// per user. A later copy brings the first one's main window to the front
// (restored when minimised) and ends at once.
#pragma once
#include <functional>
#include <string>

// True when this copy may run (also when the check cannot be made). When
// another copy runs it is brought to the front and this process ends.
bool ControleerEnkeleInstantie(const std::string& naam);

// Test hook: how this process ends (default: at once, without clean-up).
void ZetInstantieEinde(std::function<void()> einde);
