/*
 * Hands out the local and network settings files, preferring the objects the main window already
 * has open. Without a main window, TIniHouder shares one object during a settings pass and
 * otherwise opens its own. The pass is a static record that TInstellingenDoorloop opens and closes
 * by counting its nesting.
 */
#include "framework/core/ProgrammaIni.h"

#include <exception>
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "platform/core/Files.h"

namespace {
// The main window's network settings file; nullptr without a main window or
// when it has none.
platform::TIniFile* HoofdvensterNetwerkIni() {
  const auto& haak = HoofdvensterHaken().NetwerkIni;
  return haak ? haak() : nullptr;
}
}  // namespace

bool HoofdvensterBestaat() {
  const auto& haak = HoofdvensterHaken().IniBestand;
  return haak && haak() != nullptr;
}

namespace {
// nummer is 0 outside a pass. laatste is not reset, so each outermost pass gets a new number: the
// first 1, the next 2, while nested ones keep the number of the outer pass.
struct TDoorloopStand {
  int diepte = 0;
  uint64_t nummer = 0, laatste = 0;
  std::shared_ptr<TTressomaINI> ini;  // the pass's shared object, made at its first use
};
TDoorloopStand& Doorloop() {
  static TDoorloopStand d;
  return d;
}
}  // namespace

TInstellingenDoorloop::TInstellingenDoorloop() {
  TDoorloopStand& d = Doorloop();
  if (d.diepte++ == 0) d.nummer = ++d.laatste;
}

TInstellingenDoorloop::~TInstellingenDoorloop() {
  TDoorloopStand& d = Doorloop();
  // Only the end of the outermost pass clears the record. A TIniHouder that still holds the shared
  // object keeps it alive after the reset.
  if (--d.diepte > 0) return;
  d.nummer = 0;
  d.ini.reset();
}

uint64_t InstellingenDoorloop() { return Doorloop().nummer; }

TIniHouder::TIniHouder() {
  if (HoofdvensterBestaat()) {
    ini_ = HoofdvensterHaken().IniBestand();
    hoofd_ = true;
    return;
  }
  if (TDoorloopStand& d = Doorloop(); d.nummer != 0) {
    if (!d.ini) d.ini = std::make_shared<TTressomaINI>(GeefLokaleIniNaam());
    doorloop_ = d.ini;
    ini_ = d.ini.get();
    return;
  }
  eigen_ = std::make_unique<TTressomaINI>(GeefLokaleIniNaam());
  ini_ = eigen_.get();
}

// Frees an own object and gives up the share in a pass's object; the main window's object is
// merely forgotten, as the holder does not own it.
void VrijIniBestand(TIniHouder& ini) {
  ini.eigen_.reset();
  ini.doorloop_.reset();
  ini.ini_ = nullptr;
}

TNetwerkIniHouder::TNetwerkIniHouder() {
  std::string naam = GetTressomaNetwerkIniNaam();
  if (platform::TIniFile* eigen = HoofdvensterNetwerkIni()) {
    if (!ZelfdePad(eigen->Pad(), naam) && HoofdvensterHaken().MaakNetwerkIni) HoofdvensterHaken().MaakNetwerkIni(naam);
    // Fetched again because MaakNetwerkIni may have replaced the object, after which the earlier
    // pointer must not be used.
    if ((ini_ = HoofdvensterNetwerkIni())) return;
  }
  // Without an existing file no object is made, so a holder can end up without a settings file.
  if (naam.empty() || !platform::BestaatBestand(naam)) return;
  eigen_ = std::make_unique<platform::TIniFile>(naam);
  ini_ = eigen_.get();
}

void VrijNetwerkIni(TNetwerkIniHouder& ini) {
  ini.eigen_.reset();
  ini.ini_ = nullptr;
}

void ControleerTressomaNetWerkINI(const std::string& pad, bool& bestaat, bool& schrijfbaar) {
  // Set first so that both have a value when an exception ends the check early.
  bestaat = schrijfbaar = false;
  try {
    const platform::TIniFile* eigen = HoofdvensterNetwerkIni();
    if (eigen && ZelfdePad(pad, eigen->Pad())) {
      // The main window's own file counts as existing without a look at the disk, and as not
      // writable when the hook is not set.
      bestaat = true;
      const auto& haak = HoofdvensterHaken().NetwerkIniSchrijfbaar;
      schrijfbaar = haak && haak();
      return;
    }
    bestaat = platform::BestaatBestand(pad);
    if (bestaat) schrijfbaar = KanSchrijvenNaarIni(pad);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ControleerTressomaNetWerkINI:\r\n") + e.what());
  }
}
