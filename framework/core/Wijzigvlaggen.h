// The global change flags of the binding list and the form bases, for code
// that needs only the flags (the store and the screens alike).
#pragma once

// The document (the current client) was changed since it was last written (false at start).
extern bool BestandGewijzigd;
// The last committed input was accepted (true at start).
extern bool InvoerGeldig;
// A bound value changed since the last update cycle (true at start).
extern bool SchermGewijzigd;
