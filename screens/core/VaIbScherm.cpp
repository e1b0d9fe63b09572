/*
 * Defines the one program-wide screen flag, which starts as false.
 */
#include "screens/core/VaIbScherm.h"

bool VaIbSchermOpen = false;
