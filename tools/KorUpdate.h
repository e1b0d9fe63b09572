// TKorUpdate: the update check and the e-mail alert of the main frame. It
// does no network traffic of its own: its dialog explains the page and opens
// the page on the product site in the desktop's browser.
#pragma once
#include <functional>
#include <string>

#include "framework/core/Naslag.h"
#include "platform/core/Classes.h"

class TDlgUpdate;

class TKorUpdate : public platform::TComponent, public TKorUpdateKoppeling {
 public:
  explicit TKorUpdate(platform::TComponent* owner);

  const std::string& Website() const override { return website_; }
  void SetWebsite(const std::string& adres) override;
  void OpenWebsite() override;
  void OpenTaxoriaSite() override;
  void ToonUpdateCheck() override;
  void ToonEmailAlert() override;

  // Nothing for an address of fewer than 5 characters; else the desktop's
  // opener. True when the opener was started.
  bool OpenUrl(const std::string& url);

  // When not empty it replaces ProdID in the update-check address.
  std::string ProdIDStr;
  const std::string& ModuleName() const { return moduleName_; }
  void SetModuleName(const std::string& naam);
  // The version sent: the set one, else the program's, normalised.
  std::string Versie() const;
  void SetVersie(const std::string& versie) { versie_ = versie; }
  // The product name of the e-mail alert text: the set one, else the program's.
  std::string ProductNaam() const;
  void SetProductNaam(const std::string& naam) { productNaam_ = naam; }

  // May stop the update check by clearing `doorgaan` (true before the call).
  std::function<void(platform::TObject* sender, bool& doorgaan)> OnBeforeCheckUpdate;
  platform::TNotifyEvent OnAfterCheckUpdate;

  TDlgUpdate* Dialoog() const { return dialoog_; }

 private:
  std::string website_;
  std::string moduleName_;
  std::string versie_;
  std::string productNaam_;
  TDlgUpdate* dialoog_ = nullptr;
};

// The site when no other is set.
std::string StandaardUpdateWebsite();

// Fills the framework's maker of the update component (start-up).
void InstalleerUpdate();
