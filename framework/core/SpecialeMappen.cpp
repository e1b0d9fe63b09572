/*
 * Looks up system folders by number and turns a standard exception into an empty path, which the
 * named lookups, except the documents one, replace with a fallback.
 */
#include "framework/core/SpecialeMappen.h"

#include <exception>

#include "framework/core/Instellingen.h"
#include "framework/core/PadTeksten.h"

std::string GeefSpecialeMap(int csidl) {
  try {
    return platform::SpecialeMap(csidl);
  } catch (const std::exception&) {
    return {};
  }
}

std::string GeefBureaubladMap() {
  std::string m = GeefSpecialeMap(platform::CSIDL_DESKTOPDIRECTORY);
  return m.empty() ? "/Desktop" : m;
}

std::string GeefWindowsMap() {
  std::string m = GeefSpecialeMap(platform::CSIDL_WINDOWS);
  return m.empty() ? "/etc" : m;
}

std::string GeefMijnDocumentenMap() { return GeefSpecialeMap(platform::CSIDL_PERSONAL); }

std::string GeefAlgemeneDataMap() {
  std::string m = GeefSpecialeMap(platform::CSIDL_COMMON_APPDATA);
  // The settings root is returned as it stands, without MetBackslash.
  return m.empty() ? GeefInstellingenRoot() : MetBackslash(m);
}
