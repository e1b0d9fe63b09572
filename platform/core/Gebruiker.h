// The user the program runs as.
#pragma once

namespace platform {

// Whether the user has the system's administrator rights (on Linux: runs as root).
bool IsBeheerder();

}  // namespace platform
