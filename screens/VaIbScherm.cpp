/*
 * Defines a global flag, shared by the program, that starts false.
 */
#include "screens/VaIbScherm.h"

bool VaIbSchermOpen = false;
