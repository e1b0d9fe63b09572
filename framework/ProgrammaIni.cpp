/*
 * Chooses the ini file to work with: the main window's when it offers one, otherwise a local one
 * opened for the holder itself.
 */
#include "framework/ProgrammaIni.h"

#include "framework/HoofdvensterHaken.h"
#include "framework/Instellingen.h"
#include "platform/Files.h"

bool HoofdvensterBestaat() {
  const auto& haak = HoofdvensterHaken().IniBestand;
  return haak && haak() != nullptr;
}

TIniHouder::TIniHouder() {
  if (HoofdvensterBestaat()) {
    ini_ = HoofdvensterHaken().IniBestand();
    return;
  }
  // Only this file is owned, through eigen_; ini_ merely points at it.
  eigen_ = std::make_unique<TTressomaINI>(GeefLokaleIniNaam());
  ini_ = eigen_.get();
}

std::unique_ptr<platform::TIniFile> HaalNetwerkIni() {
  std::string naam = GetTressomaNetwerkIniNaam();
  if (naam.empty() || !platform::BestaatBestand(naam)) return nullptr;
  return std::make_unique<platform::TIniFile>(naam);
}
