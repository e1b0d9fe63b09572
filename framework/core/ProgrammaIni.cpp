#include "framework/core/ProgrammaIni.h"

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "platform/core/Files.h"

bool HoofdvensterBestaat() {
  const auto& haak = HoofdvensterHaken().IniBestand;
  return haak && haak() != nullptr;
}

TIniHouder::TIniHouder() {
  if (HoofdvensterBestaat()) {
    ini_ = HoofdvensterHaken().IniBestand();
    return;
  }
  eigen_ = std::make_unique<TTressomaINI>(GeefLokaleIniNaam());
  ini_ = eigen_.get();
}

std::unique_ptr<platform::TIniFile> HaalNetwerkIni() {
  std::string naam = GetTressomaNetwerkIniNaam();
  if (naam.empty() || !platform::BestaatBestand(naam)) return nullptr;
  return std::make_unique<platform::TIniFile>(naam);
}
