// The program settings object and the network settings file as the lower
// units ask for them: the main window's own settings object when there is a
// main window, else one made for the caller and released with its holder.
#pragma once
#include <memory>

#include "framework/core/TressomaIni.h"
#include "platform/core/IniFile.h"

// True when a main window has handed over its settings object.
bool HoofdvensterBestaat();

// The program settings object for the lifetime of the holder.
class TIniHouder {
 public:
  TIniHouder();
  TTressomaINI& operator*() const { return *ini_; }
  TTressomaINI* operator->() const { return ini_; }
  // True when the object is the main window's own.
  bool VanHoofdvenster() const { return !eigen_; }

 private:
  std::unique_ptr<TTressomaINI> eigen_;
  TTressomaINI* ini_ = nullptr;
};
inline TIniHouder HaalIniBestand() { return TIniHouder(); }

// A settings-file object on the network settings file; null when there is none
// or it does not exist.
std::unique_ptr<platform::TIniFile> HaalNetwerkIni();
