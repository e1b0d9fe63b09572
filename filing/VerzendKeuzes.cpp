/*
 * Defines two global switches for sending, both off at program start.
 */
#include "filing/VerzendKeuzes.h"

bool VerzendDialoogOpen = false;
bool IndienerZonderBecon = false;
