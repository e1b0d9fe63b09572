// The debug window "Debug": a read-only memo that stays on top, opened
// without being modal; the focus goes back to the window that opened it.
#pragma once
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TDebugDlg : public platform::TForm {
 public:
  explicit TDebugDlg(platform::TComponent* owner);
  platform::TMemo* Memo = nullptr;
};

// Opens the debug window (made once per run, owned by the first form that
// asks) at the screen's top left with an empty memo of height 60.
void ToonDebug(platform::TCustomForm* form);
// The same for the application's main form.
void ToonDebugHoofd();
// The debug window; null before the first ToonDebug.
TDebugDlg* DebugVenster();
