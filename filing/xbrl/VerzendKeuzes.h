// The send dialog's program-wide choices, which the pre-send checks read:
// whether the dialog is open and whether it sends without a Becon number.
#pragma once

// True from the send dialog's initialisation until it closes.
extern bool VerzendDialoogOpen;
// Send without the sending contact's Becon number (no consultant elements).
extern bool IndienerZonderBecon;
