/*
 * Reads and changes file attributes by fetching the current set, altering the requested bits and
 * writing the whole set back.
 */
#include "framework/core/BestandsKenmerken.h"

#include "framework/core/Foutmelding.h"

int IsAlleenLezen(const std::string& naam) {
  uint32_t k = platform::Kenmerken(naam);
  // The invalid marker is excluded first, because its bits are not attributes.
  return k != platform::faOngeldig && (k & platform::faReadOnly) ? 1 : 0;
}

bool PlaatsBestandsKenmerken(const std::string& naam, uint32_t kenmerken) {
  uint32_t k = platform::Kenmerken(naam);
  int nr = 0;
  // Existing attributes are kept by the OR; when they cannot be read, the new set starts from 0.
  if (platform::ZetKenmerken(naam, (k == platform::faOngeldig ? 0 : k) | kenmerken, nr)) return true;
  MeldFout("PlaatsBestandsKenmerken(" + naam + ")\r\nKon bestandseigenschappen niet plaatsen\r\n" +
           platform::SysteemFoutTekst(nr));
  return false;
}

bool VerwijderBestandsKenmerken(const std::string& naam, uint32_t kenmerken) {
  uint32_t k = platform::Kenmerken(naam);
  int nr = 0;
  // Only the bits in kenmerken are cleared; the others are written back unchanged.
  if (platform::ZetKenmerken(naam, (k == platform::faOngeldig ? 0 : k) & ~kenmerken, nr)) return true;
  MeldFout("VerwijderBestandsKenmerken(" + naam + ")\r\nKon bestandseigenschappen niet verwijderen:\r\n" +
           platform::SysteemFoutTekst(nr));
  return false;
}
