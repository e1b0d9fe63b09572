/*
 * Wraps the dynamic loader's open, look-up and close calls behind an integer handle in which 0
 * means no library.
 */
#include "platform/core/Bibliotheek.h"

#include <dlfcn.h>

#include <cerrno>

#include "platform/core/Files.h"

namespace platform {

TBibliotheek LaadBibliotheek(const std::string& pad, int& foutCode, std::string& foutTekst) {
  foutCode = 0;
  foutTekst.clear();
  errno = 0;
  void* h = ::dlopen(NativePad(pad).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h) return reinterpret_cast<TBibliotheek>(h);
  // errno is saved before dlerror runs, since that call may change it; the loader's text may be
  // null, and foutTekst then stays empty.
  int fout = errno;
  const char* tekst = ::dlerror();
  foutCode = SysteemFoutCode(fout);
  if (tekst) foutTekst = SysteemPad(tekst);
  return 0;
}

void* ZoekProcedure(TBibliotheek bibliotheek, const std::string& naam) {
  if (bibliotheek == 0) return nullptr;
  ::dlerror();
  return ::dlsym(reinterpret_cast<void*>(bibliotheek), naam.c_str());
}

bool GeefBibliotheekVrij(TBibliotheek bibliotheek) {
  return bibliotheek != 0 && ::dlclose(reinterpret_cast<void*>(bibliotheek)) == 0;
}

}  // namespace platform
