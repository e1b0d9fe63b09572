/*
 * Defines the document's change flag, which is false at program start.
 */
#include "framework/Wijzigvlaggen.h"

bool BestandGewijzigd = false;
