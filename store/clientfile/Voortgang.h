// The progress of long passes over the client file, shown through the
// framework's feedback service (framework/core/VoortgangsWeergave.h) as a run
// of 0 to 100 per cent with its text: on the display the window the pass runs
// from registered (a dialog's title bar or bar), else on the progress popup.
#pragma once
#include <cstdint>
#include <string>

// A pass over the whole client file shows nothing for files of 150 records or fewer.
constexpr int32_t VoortgangDrempel = 150;

// Begins the display of a pass under the text; a pass already shown takes the
// new text and starts again at 0. `vanuitDialoog`: the pass runs from a dialog,
// which shows it whatever the file's size.
void ToonVoortgang(bool vanuitDialoog, const std::string& tekst);
// The pass's position, 0 to 100 per cent; nothing while no pass is shown.
void ZetVoortgangProcent(int32_t procent);
// The display of the pass ends (also when it was not shown).
void VerbergVoortgang();
// The per cent of `deel` of `geheel` rounded down (0 for an empty whole).
int32_t Procent(int64_t deel, int64_t geheel);
