#include "filing/xbrl/VerzendKeuzes.h"

bool VerzendDialoogOpen = false;
bool IndienerZonderBecon = false;
