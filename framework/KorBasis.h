// The framework's shared state and small services: its error base class, the
// trace hook, the flags of the binding cycle, the binding host with the change
// notification to it, the status texts, and the bounds of years and items.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/Forms.h"

// The base of the framework's own errors.
class EKorFouten : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

// The trace hook: it does nothing in this edition.
void DebugMelding(const std::string& tekst);

// Sleeps that many milliseconds.
void Wacht(uint32_t milliseconden);

// The last committed input was accepted (true at start).
extern bool InvoerGeldig;
// The open document was changed (false at start).
extern bool BestandGewijzigd;
// A bound value changed since the last update cycle (true at start).
extern bool SchermGewijzigd;
// The switch of MeldSchermUpdate (on at start); bulk pastes switch it off.
extern bool MeldWijzigingen;

// The current binding host (a TKorForm), nullptr when there is none.
extern platform::TForm* HuidigKorForm;

// The message a bound field's change is sent with: the item number in bits 16
// to 31 of the second parameter.
constexpr platform::UINT WM_VELDGEWIJZIGD = platform::WM_USER + 404;

// When MeldWijzigingen is on and a binding host exists, sends it message 1428
// with the item number and returns when it is handled; otherwise nothing.
void MeldSchermUpdate(int32_t itemNr);

// The lowest and highest year that year columns accept, and the bound below
// which item numbers of bound controls are looked up in the binding list.
constexpr int32_t MinJaar = 1890;
constexpr int32_t MaxJaar = 2090;
constexpr int32_t MaxItemNr = 25000;

// The status texts of the check list and the warning display (0 to 10).
extern const std::array<std::string, 11> KorStatusTekst;
