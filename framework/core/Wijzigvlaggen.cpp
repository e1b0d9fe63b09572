/*
 * Defines the shared change flags with their starting values.
 */
#include "framework/core/Wijzigvlaggen.h"

bool InvoerGeldig = true;
bool BestandGewijzigd = false;
bool SchermGewijzigd = true;
