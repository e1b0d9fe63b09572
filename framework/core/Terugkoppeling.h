// The feedback service: how the windowless layers (store, filing, the print
// engine, imports, calculators) show a busy cursor, keep the window alive
// during long passes, report progress and ask the user. The windowing side
// fills it at start-up (framework/SchermTerugkoppeling.h); tests fill it with
// a recorder. Without one nothing is shown and a message is written to the
// standard error and answered with its cancel button.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/MsgDlgTypes.h"

class TTerugkoppeling {
 public:
  virtual ~TTerugkoppeling() = default;
  // The busy cursor on, and back to what it was before; passes nest.
  virtual void BezigBegin() = 0;
  virtual void BezigEinde() = 0;
  // Lets the window handle what is pending (long loops call this).
  virtual void HoudLevend() = 0;
  // The progress of a run: a text and a maximum, then the positions.
  virtual void VoortgangBegin(const std::string& tekst, int32_t maximum, bool toonStop) = 0;
  virtual void VoortgangPositie(int32_t positie) = 0;
  virtual void VoortgangEinde() = 0;
  // A new text for the progress on display (a count while a pass runs).
  virtual void VoortgangTekst(const std::string& tekst) { (void)tekst; }
  // True when the display of the run went away (closed by an inner run, kept
  // away by a modal dialog) and can be shown again now.
  virtual bool VoortgangWeerTonen() { return false; }
  // The system's warning sound.
  virtual void Piep() {}
  // A question or notice to the user; returns the modal result.
  virtual int Melding(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
                      int helpContext) = 0;
};

// Puts the service in place (null: none) and returns the one it replaces; the
// caller keeps ownership and removes it before it goes.
TTerugkoppeling* ZetTerugkoppeling(TTerugkoppeling* terugkoppeling);
TTerugkoppeling* Terugkoppeling();

// The busy cursor for the life of the guard.
class TBezigCursor {
 public:
  TBezigCursor();
  ~TBezigCursor();
  TBezigCursor(const TBezigCursor&) = delete;
  TBezigCursor& operator=(const TBezigCursor&) = delete;

 private:
  TTerugkoppeling* t_;
};

// Keeps the window alive during a long pass.
void HoudVensterLevend();

// The system's warning sound through the service.
void SysteemPiep();

// The message through the service (the cancel button's result without one).
int TerugMelding(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
                 int helpContext);
