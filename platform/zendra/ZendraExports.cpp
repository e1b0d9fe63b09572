// The six exports of the substitute sending module "Zendra2002.dll", with C
// linkage, one pointer-sized value in and out. The module has no window:
// showing it runs what its user would do there, sending what waits.
#include <dlfcn.h>

#include <cstdint>
#include <new>
#include <string>

#include "platform/zendra/ZendraKern.h"

#define ZENDRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct TModule {
  zendra::Instellingen instellingen;
  intptr_t applicatie = 0;
};

// The processing procedure the host hands over (a plain value: nothing to
// destroy when the library is unloaded).
intptr_t verwerkProc = 0;

// The folder this library was loaded from: its program area.
std::string EigenMap() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&EigenMap), &info) == 0 || !info.dli_fname) return {};
  std::string pad = info.dli_fname;
  size_t slash = pad.find_last_of('/');
  return slash == std::string::npos ? std::string("./") : pad.substr(0, slash + 1);
}

TModule* Module(intptr_t handle) { return reinterpret_cast<TModule*>(handle); }

}  // namespace

// The module handle, or 0 when the module's settings or folders are not usable.
ZENDRA_EXPORT intptr_t CreateZendra(intptr_t applicatie) {
  try {
    auto* m = new TModule;
    m->applicatie = applicatie;
    std::string fout;
    if (!zendra::LeesInstellingen(EigenMap(), m->instellingen, fout) || !zendra::MaakMappen(m->instellingen, fout)) {
      delete m;
      return 0;
    }
    return reinterpret_cast<intptr_t>(m);
  } catch (...) {
    return 0;
  }
}

// Sends what waits: every waiting message gets status 2 (on its way); the
// number sent, or -1.
ZENDRA_EXPORT intptr_t ShowZendra(intptr_t handle) {
  if (!handle) return -1;
  try {
    std::string fout;
    return zendra::Verzend(Module(handle)->instellingen, 2, zendra::Vandaag(), fout);
  } catch (...) {
    return -1;
  }
}

// Reads the module's settings again; 1 when they are usable.
ZENDRA_EXPORT intptr_t UpdateZendra(intptr_t handle) {
  if (!handle) return 0;
  try {
    TModule* m = Module(handle);
    zendra::Instellingen nieuw;
    std::string fout;
    if (!zendra::LeesInstellingen(m->instellingen.programmaMap, nieuw, fout)) return 0;
    m->instellingen = nieuw;
    return 1;
  } catch (...) {
    return 0;
  }
}

ZENDRA_EXPORT intptr_t CloseZendra(intptr_t handle) {
  delete Module(handle);
  return 0;
}

ZENDRA_EXPORT intptr_t SetVerwerkProcZendra(intptr_t proc) {
  verwerkProc = proc;
  return 0;
}

ZENDRA_EXPORT intptr_t HideZendra(intptr_t) { return 0; }
