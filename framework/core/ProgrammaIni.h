// The program settings object and the network settings file as the lower
// units ask for them: the main window's own objects when there is a main
// window, else ones made for the caller and released with their holder
// (releasing a holder, or VrijIniBestand/VrijNetwerkIni, never frees the main
// window's objects).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/TressomaIni.h"
#include "platform/core/IniFile.h"

// True when a main window has handed over its settings object.
bool HoofdvensterBestaat();

// A pass over the whole client file: while one lives, the settings are read
// once for the pass. Every TIniHouder without the main window's object shares
// one settings object made at its first use (none is made, checked for
// writing and dropped per client), and the answers that depend only on the
// settings may be kept for the pass (InstellingenDoorloop). Passes may nest;
// the outermost one counts.
class TInstellingenDoorloop {
 public:
  TInstellingenDoorloop();
  ~TInstellingenDoorloop();
  TInstellingenDoorloop(const TInstellingenDoorloop&) = delete;
  TInstellingenDoorloop& operator=(const TInstellingenDoorloop&) = delete;
};
// The number of the running pass (each pass its own), 0 when none runs.
uint64_t InstellingenDoorloop();

// The program settings object for the lifetime of the holder.
class TIniHouder {
 public:
  TIniHouder();
  TTressomaINI& operator*() const { return *ini_; }
  TTressomaINI* operator->() const { return ini_; }
  // True when the object is the main window's own.
  bool VanHoofdvenster() const { return hoofd_; }

 private:
  friend void VrijIniBestand(TIniHouder& ini);
  std::unique_ptr<TTressomaINI> eigen_;
  std::shared_ptr<TTressomaINI> doorloop_;  // the pass's object, kept while held
  TTressomaINI* ini_ = nullptr;
  bool hoofd_ = false;
};
inline TIniHouder HaalIniBestand() { return TIniHouder(); }
// Releases the holder's object early (the main window's own stays).
void VrijIniBestand(TIniHouder& ini);

// The network settings file for the lifetime of the holder: the main window's
// object (made again when the network file was moved meanwhile), else one on
// the network settings file; empty when there is none or it does not exist.
class TNetwerkIniHouder {
 public:
  TNetwerkIniHouder();
  explicit operator bool() const { return ini_ != nullptr; }
  platform::TIniFile& operator*() const { return *ini_; }
  platform::TIniFile* operator->() const { return ini_; }
  platform::TIniFile* get() const { return ini_; }
  bool VanHoofdvenster() const { return ini_ && !eigen_; }

 private:
  friend void VrijNetwerkIni(TNetwerkIniHouder& ini);
  std::unique_ptr<platform::TIniFile> eigen_;
  platform::TIniFile* ini_ = nullptr;
};
inline TNetwerkIniHouder HaalNetwerkIni() { return TNetwerkIniHouder(); }
void VrijNetwerkIni(TNetwerkIniHouder& ini);

// Whether the network settings file at `pad` exists and may be written by the
// program: the main window's own answer when `pad` is its network file.
// Reports its errors and leaves both false.
void ControleerTressomaNetWerkINI(const std::string& pad, bool& bestaat, bool& schrijfbaar);
