// The kinds, buttons and modal results of the platform's message dialog, and
// the button rules, without the dialog itself (platform/MessageDlg.h shows it).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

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
// Dutch caption of a button as the dialog shows it.
std::string KnopTekst(TMsgDlgBtn b);

}  // namespace platform
