// The send dialog's program-wide choices, which the pre-send checks read:
// whether the dialog is open and whether it sends without a Becon number (kept
// with the dialog's print options in the store, which the printouts read too).
#pragma once
#include "store/VaVerzendOpties.h"

// True from the send dialog's initialisation until it closes.
extern bool VerzendDialoogOpen;
