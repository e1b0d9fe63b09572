// The host of the sending module's library: loads "Zendra2002.dll" from the
// module's program area at run time, creates the module inside the system's
// window, shows it, hands it a processing procedure and closes it again. The
// exports pass one pointer-sized value in and out with C linkage.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Bibliotheek.h"

// The signature of every export of the module.
using TZendraExport = intptr_t (*)(intptr_t);

// How the host loads a library; the platform's loader unless a test replaces it.
struct TZendraLader {
  // The library handle (32 or more: loaded); below 32 a failure with the
  // platform's error code in `foutCode` for handle 0.
  std::function<uintptr_t(const std::string& pad, int& foutCode)> Laad;
  std::function<void*(uintptr_t handle, const std::string& naam)> Zoek;
  std::function<void(uintptr_t handle)> GeefVrij;
};
TZendraLader PlatformLader();

class TZendraFormDLL {
 public:
  TZendraFormDLL();
  ~TZendraFormDLL();
  TZendraFormDLL(const TZendraFormDLL&) = delete;
  TZendraFormDLL& operator=(const TZendraFormDLL&) = delete;

  // Reads the storage areas, loads the library and creates the module; true
  // when the module was created. Failures are reported and give false; what
  // was loaded stays until Sluiten.
  bool Laden(intptr_t appHandle);
  void Tonen();
  void ZetVerwerkProc(intptr_t proc);
  // Closes the module, unloads the library and clears every handle.
  void Sluiten();
  // The module version from ZENDRA.INI, read once per run (again while it reads as 0).
  long double Versie();

  uintptr_t BibliotheekHandle() const { return bibliotheek_; }
  intptr_t ModuleHandle() const { return module_; }
  bool Geladen() const { return bibliotheek_ >= 32 && module_ != 0; }
  const std::string& Modus() const { return modus_; }

  TZendraLader Lader;

 private:
  void WisAdressen();

  uintptr_t bibliotheek_ = 0;
  intptr_t module_ = 0;
  TZendraExport create_ = nullptr, show_ = nullptr, update_ = nullptr;
  TZendraExport close_ = nullptr, setVerwerkProc_ = nullptr, hide_ = nullptr;
  intptr_t verwerkProc_ = 0;  // none in this system
  std::string modus_ = "*";
  long double versie_ = 0;
};

// The one host of the run; it closes the module and unloads the library at the end.
TZendraFormDLL& ZendraDLL();
