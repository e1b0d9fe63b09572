/*
 * Holds the throwing ends of the header's inline checks, with fixed messages.
 */
#include "platform/core/Checked.h"

namespace platform {

void RaiseRangeError() { throw ERangeError("Bereikcontrolefout"); }
void RaiseInvalidOp() { throw EInvalidOp("Ongeldige drijvende-kommabewerking"); }

}  // namespace platform
