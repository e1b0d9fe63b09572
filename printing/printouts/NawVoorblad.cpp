/*
 * Prints a name and address as a separate page on the page engine and joins the parts of a street
 * line.
 */
#include "printing/printouts/NawVoorblad.h"

#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "store/VaVerzendOpties.h"

void PrintNawVoorblad(const std::string& naam, const std::string& straatRegel, const std::string& postcodeRegel,
                      const std::string& land) {
  if (!NawVoorbladAan()) return;
  PrintBlokEnSluitPagina();
  for (int i = 0; i < NAWVanBoven + 1; ++i) PrintLegeRegel();
  // The margin in spaces: column margin + 1.
  const int kolom = NAWVanLinks + 1;
  PrintInspringend(kolom, naam);
  PrintInspringend(kolom, straatRegel);
  PrintLegeRegel();
  PrintInspringend(kolom, postcodeRegel);
  PrintInspringend(kolom, land);
  PrintBlok();
  ++DocumentNummer;
}

std::string StraatRegel(const std::string& straat, const std::string& huisnummer, const std::string& toevoeging) {
  // Both spaces stay when a part is empty: "Dorpsstraat", "12" and no addition give "Dorpsstraat
  // 12 " with a space at the end.
  return straat + " " + huisnummer + " " + toevoeging;
}
