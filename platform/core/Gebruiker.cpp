/*
 * Compares the effective user id with root's, so setuid-root programs count.
 */
#include "platform/core/Gebruiker.h"

#include <unistd.h>

namespace platform {

bool IsBeheerder() { return geteuid() == 0; }

}  // namespace platform
