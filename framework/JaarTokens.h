// Year tokens in screen texts: "###" followed by a code, replaced when a form
// is loaded: "#" the return year, "+" the edition year, "-" the year before the
// return year, "2" the year after the edition year; other codes by the screen.
#pragma once
#include <string>

#include "platform/Controls.h"

// The text with every token replaced; a code that is no year goes to the
// form's GeefTokenTekst when the form is a TKorBasisForm, else stays as it is.
void VervangJaarTokens(const std::string& tekst, platform::TCustomForm* form, std::string& resultaat);
// Replaces the tokens in the screen texts of the children of the control
// (label sheets, labels, grid column headers, radio-group items), descending
// into pages, notebooks and panels, with the control's form.
void VervangJaarTokensInControls(platform::TWinControl* control);
