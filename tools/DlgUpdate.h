// The dialog of the update component: a page for the e-mail alert and one
// for the online update check, each with its explanation (read-only rich
// text), the button that opens the page on the site, a link to the site and
// "Sluiten". Only one page shows at a time.
#pragma once
#include <cstdint>
#include <string>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/WPRichText.h"

class TKorUpdate;

class TDlgUpdate : public platform::TForm {
 public:
  // `update` is the owning component: its site and product id.
  TDlgUpdate(platform::TComponent* owner, TKorUpdate* update);

  platform::TPanel* EmailAlert = nullptr;
  platform::TWPRichText* reEmailAlert = nullptr;
  platform::TButton* bEmailAlert = nullptr;
  platform::TLabel* lHomepage1 = nullptr;
  platform::TButton* bSluiten1 = nullptr;

  platform::TPanel* UpdateOnSite = nullptr;
  platform::TWPRichText* REUpdate = nullptr;
  platform::TButton* bUpdateCheck = nullptr;
  platform::TLabel* lHomepage2 = nullptr;
  platform::TButton* bSluiten2 = nullptr;

  // 0 the e-mail alert, 1 the update check.
  int PageIndex() const { return pagina_; }
  void SetPageIndex(int pagina);

  // What the update check sends.
  std::string Versie;
  int32_t ModuleID = 0;
  std::string ModuleName;

  void EmailAlertKlik();
  void UpdateCheckKlik();
  void HomepageKlik();

 private:
  platform::TPanel* MaakPagina(const char* naam, platform::TWPRichText*& tekst, platform::TButton*& knop,
                               const char* knopTekst, platform::TLabel*& link, platform::TButton*& sluiten);
  TKorUpdate* update_;
  int pagina_ = 0;
};
