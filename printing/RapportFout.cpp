/*
 * Hands a caught error's text to ToonMelding as an error notice.
 */
#include "printing/RapportFout.h"

#include "framework/StrTypes.h"

void MeldRapportFout(const std::string& tekst) {
  ToonMelding(tekst, platform::mtError, platform::mbOKOnly, 0);
}
