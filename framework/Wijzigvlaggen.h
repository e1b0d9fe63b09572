// The global change flags of the binding list and the form bases.
#pragma once

// The document (the current client) was changed since it was last written.
extern bool BestandGewijzigd;
