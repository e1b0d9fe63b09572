// The program's clock behind an interface, so tests can fix the moment: the
// date-time as the original counted it (days since 30 December 1899, the time
// as the fraction) and a millisecond tick count.
#pragma once
#include <cstdint>

namespace platform {

using TDateTime = double;

class IKlok {
 public:
  virtual ~IKlok() = default;
  virtual TDateTime Nu() = 0;
  virtual uint32_t Tikken() = 0;  // milliseconds since some start, wrapping
};

// nullptr restores the system clock (local time).
void ZetKlok(IKlok* klok);
IKlok& Klok();

TDateTime Now();
TDateTime Date();  // Now without the time
uint32_t GetTickCount();

// A clock that stands still until it is moved.
class VasteKlok : public IKlok {
 public:
  explicit VasteKlok(TDateTime nu, uint32_t tikken = 0) : nu_(nu), tikken_(tikken) {}
  TDateTime Nu() override { return nu_; }
  uint32_t Tikken() override { return tikken_; }
  void Zet(TDateTime nu) { nu_ = nu; }
  // Moves the clock on by ms milliseconds.
  void Verder(uint32_t ms) {
    tikken_ += ms;
    nu_ += ms / 86400000.0;
  }

 private:
  TDateTime nu_;
  uint32_t tikken_;
};

}  // namespace platform
