// The pause before and after the checks over the client list, a wait of the
// message loop; a test may put another in its place.
#pragma once
#include <functional>

extern std::function<void(int milliseconden)> ControlePauze;
