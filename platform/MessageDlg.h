// The platform's standard message dialog (kinds, buttons, modal results), with
// a test hook: a test queues the answers and reads back every dialog shown.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MsgDlgTypes.h"

namespace platform {

// Dutch title of a kind as the dialog shows it.
std::string DialoogTitel(TMsgDlgType soort);

// Shows the dialog centred on the screen and returns its modal result.
int MessageDlg(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen, int helpContext);
// The same with its own caption (empty: the kind's) and default button (a
// TMsgDlgBtn; -1: the first of the buttons).
int MessageDlgMetTitel(const std::string& tekst, const std::string& titel, TMsgDlgType soort, TMsgDlgButtons knoppen,
                       int standaardKnop, int helpContext);

// Test hook.
struct GetoondeMelding {
  std::string tekst;
  TMsgDlgType soort;
  TMsgDlgButtons knoppen;
  int helpContext;
  std::string titel;       // empty: the kind's caption
  int standaardKnop = -1;  // -1: the first button
};

namespace MeldingTest {
// Turns the hook on: no dialog is shown any more; each one takes the next
// queued answer. A dialog with no answer queued calls `onverwacht` and returns
// the result of its cancel button.
void Activeer(std::function<void(const GetoondeMelding&)> onverwacht);
void Deactiveer();
bool Actief();
void Antwoord(int modaalResultaat);
// Every dialog since the last Wis, oldest first.
const std::vector<GetoondeMelding>& Getoond();
int OpenAntwoorden();
void Wis();
}  // namespace MeldingTest

}  // namespace platform
