// The global change flags of the binding list and the form bases, for code
// that needs only the flags (they are defined with the framework's shared
// state, framework/KorBasis).
#pragma once

// The document (the current client) was changed since it was last written.
extern bool BestandGewijzigd;
// The last committed input was accepted.
extern bool InvoerGeldig;
// A bound value changed since the last update cycle.
extern bool SchermGewijzigd;
