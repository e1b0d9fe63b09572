// Window messages: the message record, the message numbers the system uses
// (WM_USER + n for its private ones), and PostMessage / SendMessage to a
// control's window handle, delivered through the Qt event loop.
#pragma once
#include <cstdint>

namespace platform {

using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
// A window handle: a number that stands for one windowed control while it
// exists; a handle whose control is gone reaches nothing. 0 is no window.
using HWND = uintptr_t;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_NEXTDLGCTL = 0x0028;  // wParam 0 next, 1 previous (lParam 0); lParam 1: wParam is a handle
constexpr UINT WM_GETDLGCODE = 0x0087;
// Key messages handed to a control by code: wParam the key (WM_CHAR: the
// character), lParam the shift state. They run the control's key handling
// (with the form's key preview first) but not the widget's own.
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT EM_CANUNDO = 0x00C6;  // an edit control: can its last change be undone
constexpr UINT WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303, WM_UNDO = 0x0304;
// A mouse button was pressed in a child: sent to every windowed parent up the
// chain before the child handles the press; wParam the button message
// (WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN), lParam 0.
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_LBUTTONDOWN = 0x0201, WM_RBUTTONDOWN = 0x0204, WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_USER = 0x0400;

// Component messages of the class library, delivered to a control's WndProc.
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_DIALOGKEY = CM_BASE + 5;    // wParam key, lParam shift state
constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;
constexpr UINT CM_ENTER = CM_BASE + 27;
constexpr UINT CM_EXIT = CM_BASE + 28;
constexpr UINT CM_RELEASE = CM_BASE + 33;
constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 22;  // wParam key: non-zero result = the control handles it
constexpr UINT CM_CHILDKEY = CM_BASE + 37;        // wParam key, lParam the control: non-zero result = handled
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
// A button of a group went down: wParam the group index, lParam the button.
constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;

// Answers to WM_GETDLGCODE: the keys a control wants instead of the form.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;

// Queues the message for the window; false when the handle stands for no window.
// The message is handled after the messages queued before it, when the loop runs.
bool PostMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Handles the message at once and returns its result (0 for no window). An error
// in the handler is reported through the application's error report, as the
// original's window procedure did; it does not reach the caller.
LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Number of posted messages not yet handled.
int OpenBerichten();

}  // namespace platform
