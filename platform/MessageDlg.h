// The platform's standard message dialog (kinds, buttons, modal results), with
// a test hook: a test queues the answers and reads back every dialog shown.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

enum TMsgDlgBtn {
  mbYes = 0, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp
};

// A set of buttons: bit n stands for TMsgDlgBtn n.
using TMsgDlgButtons = uint16_t;
constexpr TMsgDlgButtons Knoppen(std::initializer_list<TMsgDlgBtn> l) {
  TMsgDlgButtons s = 0;
  for (auto b : l) s = static_cast<TMsgDlgButtons>(s | (1u << b));
  return s;
}
constexpr TMsgDlgButtons mbYesNo = Knoppen({mbYes, mbNo});
constexpr TMsgDlgButtons mbYesNoCancel = Knoppen({mbYes, mbNo, mbCancel});
constexpr TMsgDlgButtons mbOKCancel = Knoppen({mbOK, mbCancel});
constexpr TMsgDlgButtons mbOKOnly = Knoppen({mbOK});

// Modal results.
enum : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
  mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

// Modal result of a button.
int KnopResultaat(TMsgDlgBtn b);
// The default button (OK, else Yes, else Retry, else the first) and the button
// that Esc and closing the window choose (Cancel, else No, else OK, else the default).
TMsgDlgBtn StandaardKnop(TMsgDlgButtons knoppen);
TMsgDlgBtn AnnuleerKnop(TMsgDlgButtons knoppen);
// Dutch captions and titles as the dialog shows them.
std::string KnopTekst(TMsgDlgBtn b);
std::string DialoogTitel(TMsgDlgType soort);

// Shows the dialog centred on the screen and returns its modal result.
int MessageDlg(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen, int helpContext);

// Test hook.
struct GetoondeMelding {
  std::string tekst;
  TMsgDlgType soort;
  TMsgDlgButtons knoppen;
  int helpContext;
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
