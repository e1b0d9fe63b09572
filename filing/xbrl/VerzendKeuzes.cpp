/*
 * Defines the program-wide send-dialog flag, which starts as false.
 */
#include "filing/xbrl/VerzendKeuzes.h"

bool VerzendDialoogOpen = false;
