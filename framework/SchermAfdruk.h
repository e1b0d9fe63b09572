// Printing a form as it is shown on screen (Alt+F12 in dialogs).
#pragma once
#include "platform/Forms.h"

// Copies the form's screen image, asks "Afdruk scherm naar <printer>?" and on
// OK prints it on one page: on a portrait page across the page width, else
// across the page height, keeping the form's proportions, from the top left.
void AfdrukScherm(platform::TCustomForm* form);
