// Libraries loaded at run time: a shared library opened by its path, its
// procedures looked up by name (C linkage), and the library released again.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// A loaded library; 0 means none.
using TBibliotheek = uintptr_t;

// Opens the library and binds all its symbols at once. On failure 0, with the
// platform's error code in `foutCode` and the loader's own text in `foutTekst`.
TBibliotheek LaadBibliotheek(const std::string& pad, int& foutCode, std::string& foutTekst);
// The address of the exported procedure; null when the library has none of that name.
void* ZoekProcedure(TBibliotheek bibliotheek, const std::string& naam);
// Releases the library; false when it was not loaded or could not be released.
bool GeefBibliotheekVrij(TBibliotheek bibliotheek);

}  // namespace platform
