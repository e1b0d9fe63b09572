/*
 * Collects the site, version and product name for the update check and the e-mail alert, and shows
 * both as pages of one modal dialog. Explicitly set values come first; the program's ini settings
 * fill the gaps, but only when a main window exists.
 */
#include "tools/KorUpdate.h"

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Shell.h"
#include "tools/DlgUpdate.h"
#include "tools/core/TaxoriaAdres.h"
#include "tools/core/UpdatePaginas.h"

using namespace platform;

namespace {
// Trace notes; kept empty as in the program's other traces.
void DebugMelding(const std::string&) {}
}  // namespace

std::string StandaardUpdateWebsite() {
  std::string site;
  if (HoofdvensterBestaat()) {
    TIniHouder ini = HaalIniBestand();
    site = Trim(ini->ReadString(ini->pc_SectieNaam, kSleutelProductSite, kProductSiteStandaard));
  }
  // Without a main window, or with a blank setting, the built-in site remains.
  return site.empty() ? kProductSiteStandaard : site;
}

TKorUpdate::TKorUpdate(TComponent* owner) : TComponent(owner), website_(StandaardUpdateWebsite()) {
  // Owned by this component, so the dialog lives as long as it does.
  dialoog_ = Create<TDlgUpdate>(this, this);
}

// A blank address returns to the standard site, so website_ is not left empty by blank input.
void TKorUpdate::SetWebsite(const std::string& adres) {
  const std::string site = Trim(adres);
  website_ = site.empty() ? StandaardUpdateWebsite() : site;
}

void TKorUpdate::SetModuleName(const std::string& naam) { moduleName_ = Trim(naam); }

// Without a main window there are no settings to read, so even an empty set version goes on to be
// normalised.
std::string TKorUpdate::Versie() const {
  std::string versie;
  if (!versie_.empty() || !HoofdvensterBestaat()) {
    versie = versie_;
  } else {
    TIniHouder ini = HaalIniBestand();
    versie = Trim(ini->pc_Versienummer);
  }
  const std::string genormaliseerd = NormaliseerVersie(versie);
  if (genormaliseerd != versie) DebugMelding("CheckUpdate: Versie will be send as:" + genormaliseerd);
  return genormaliseerd;
}

std::string TKorUpdate::ProductNaam() const {
  if (productNaam_.empty() && HoofdvensterBestaat()) {
    TIniHouder ini = HaalIniBestand();
    return ini->pc_DisplayNaam;
  }
  return productNaam_;
}

bool TKorUpdate::OpenUrl(const std::string& url) {
  if (url.size() < 5) return false;
  // The opener reports success as 0.
  return OpenMetOpener(url, false) == 0;
}

void TKorUpdate::OpenWebsite() { OpenUrl(website_); }

void TKorUpdate::OpenTaxoriaSite() { OpenUrl("http://" + TaxoriaHost() + "/"); }

void TKorUpdate::ToonEmailAlert() {
  if (!Enabled) return;
  dialoog_->reEmailAlert->LoadRtf(
      LaadPaginaTekst(EmailAlertRtf(ZonderSchema(StandaardUpdateWebsite())), ProductNaam(), true));
  dialoog_->SetCaption("E-mail alertservice");
  dialoog_->lHomepage1->SetCaption(website_);
  dialoog_->SetPageIndex(0);
  dialoog_->ShowModal();
}

void TKorUpdate::ToonUpdateCheck() {
  if (!Enabled) return;
  // A refusal leaves before the dialog is filled, and OnAfterCheckUpdate is then not fired either.
  if (OnBeforeCheckUpdate) {
    bool doorgaan = true;
    OnBeforeCheckUpdate(this, doorgaan);
    if (!doorgaan) return;
  }
  dialoog_->REUpdate->LoadRtf(LaadPaginaTekst(UpdateCheckRtf(), ProductNaam(), false));
  dialoog_->SetCaption("Online updatecheck");
  dialoog_->lHomepage2->SetCaption(website_);
  // Copied at each check, because the setters may have been used since the last one.
  dialoog_->Versie = Versie();
  dialoog_->ModuleID = ModuleID;
  dialoog_->ModuleName = moduleName_;
  dialoog_->SetPageIndex(1);
  dialoog_->ShowModal();
  // ShowModal returns after the dialog closes, so this fires when the user is done.
  if (OnAfterCheckUpdate) OnAfterCheckUpdate(this);
}

void InstalleerUpdate() {
  HoofdvensterHaken().MaakUpdate = [](TComponent* eigenaar) -> TKorUpdateKoppeling* {
    return Create<TKorUpdate>(eigenaar);
  };
}
