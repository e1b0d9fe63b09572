// The colour-and-font treatment of the system's own control classes, added to
// the framework's rule table at start-up.
#pragma once

// Empties the framework's rule table and registers these rules.
void RegistreerKleurRegels();
