/*
 * Keeps one debug window, reached through a shared pointer, and creates it at the first request.
 * Later calls empty the memo and show the same window again, whichever form asks.
 */
#include "framework/DebugDlg.h"

#include "platform/Application.h"

using namespace platform;

namespace {
TDebugDlg* venster = nullptr;
}

TDebugDlg::TDebugDlg(TComponent* owner) : TForm(owner) {
  SetCaption("Debug");
  SetFormStyle(fsStayOnTop);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetClientWidth(400);
  SetClientHeight(60);
  Memo = Create<TMemo>(this);
  Memo->SetParent(this);
  Memo->SetAlign(alClient);
  Memo->SetReadOnly(true);
  Memo->SetWordWrap(false);
  Memo->Font().SetName("Courier New");
  // The owner can destroy the window, so the shared pointer is cleared here; the next ToonDebug
  // then makes a new one.
  OnDestroy = [this](TObject*) {
    if (venster == this) venster = nullptr;
  };
}

TDebugDlg* DebugVenster() { return venster; }

void ToonDebug(TCustomForm* form) {
  if (!venster) venster = Create<TDebugDlg>(form);
  venster->Memo->SetCaption("");
  venster->Memo->SetHeight(60);
  venster->Show();
  venster->SetBounds(0, 0, venster->Width(), venster->Height());
  // Showing the window can take the focus, so it is handed back last.
  if (form && form->CanFocus()) form->SetFocus();
}

void ToonDebugHoofd() { ToonDebug(Application().MainForm()); }
