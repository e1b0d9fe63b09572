/*
 * Passes the result lines and title straight to the hook, if set.
 */
#include "framework/core/Resultaten.h"

#include "framework/core/HoofdvensterHaken.h"

void ToonResultaten(const platform::TStringList& regels, const std::string& titel) {
  if (HoofdvensterHaken().ResultatenVenster) HoofdvensterHaken().ResultatenVenster(regels, titel);
}
