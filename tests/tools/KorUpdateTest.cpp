// The update component: its properties, the two pages of its dialog with the
// read-only explanation and the addresses opened in the browser.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/core/HoofdvensterHaken.h"
#include "platform/Application.h"
#include "platform/core/Registry.h"
#include "platform/core/Shell.h"
#include "tests/tools/TarvokProef.h"
#include "tools/DlgUpdate.h"
#include "tools/KorUpdate.h"

namespace {

using namespace platform;

class KorUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map = testsupport::NieuweMap("update");
    const std::string opener = tarvoktest::Opener(map);
    ZetOpener(opener);
    TRegistry reg;
    reg.RootKey = TRootKey::HKEY_CLASSES_ROOT;
    // The command for web addresses is set in the registry too, next to the opener above, so both
    // ways of starting a browser end in the same file.
    ASSERT_TRUE(reg.OpenKey("\\http\\shell\\open\\command", true));
    // Both parts are quoted, so a path with spaces stays one argument; %1 is the place of the
    // address.
    reg.WriteString("", "\"" + opener + "\" \"%1\"");
    eigenaar = Create<TComponent>(nullptr);
    update = Create<TKorUpdate>(eigenaar);
    update->SetVersie("Versie 2022.1");  // sent normalised
    update->SetProductNaam("Quilor 2022");
  }
  void TearDown() override {
    eigenaar->Free();
    ZetOpener("");
    TRegistry reg;
    reg.RootKey = TRootKey::HKEY_CLASSES_ROOT;
    // Removes just the default value and leaves the key. Opening with false does not create a key
    // that is absent.
    if (reg.OpenKey("\\http\\shell\\open\\command", false)) reg.DeleteValue("");
  }
  // The one address opened since the last call.
  std::string Geopend() {
    std::string t = tarvoktest::WachtOpRegel(map + "/uit");
    // Without this the next call could return the old address.
    std::remove((map + "/uit").c_str());
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
  }
  std::string map;
  TComponent* eigenaar = nullptr;
  TKorUpdate* update = nullptr;
};

// The common start of both service addresses; the page name and its parameters are appended
// directly.
const std::string kPagina = "https://www.quilor.example/Default.asp?pagetype=service&doc=/service/";

TEST_F(KorUpdateTest, PropertiesAndTheOpenedAddresses) {
  EXPECT_TRUE(update->Enabled);
  EXPECT_EQ(update->ProdID, 0);
  update->SetWebsite("https://www.quilor.example/");
  update->SetModuleName("  Aangifte  ");
  EXPECT_EQ(update->ModuleName(), "Aangifte");
  update->SetWebsite("   ");
  // A blank address falls back to the standard one, where a blank is not kept.
  EXPECT_EQ(update->Website(), StandaardUpdateWebsite());

  EXPECT_FALSE(update->OpenUrl("abcd"));  // 4 characters: nothing started
  EXPECT_TRUE(update->OpenUrl("https://a.nl"));
  EXPECT_EQ(Geopend(), "https://a.nl");

  // Disabling stops the two dialogs below, but not the opening of the website.
  update->Enabled = false;
  update->OpenWebsite();  // still works when disabled
  EXPECT_EQ(Geopend(), update->Website());
  update->ToonEmailAlert();  // the strict modal hook fails a dialog shown
  update->ToonUpdateCheck();
}

TEST_F(KorUpdateTest, TheEmailAlertPage) {
  update->ProdID = 12;
  // The dialog exists before it is shown, and the action checks that this very object appears.
  TDlgUpdate* dlg = update->Dialoog();
  ModaalTest::Actie([&](TCustomForm& form) {
    EXPECT_EQ(&form, dlg);
    EXPECT_EQ(dlg->Caption(), "E-mail alertservice");
    EXPECT_EQ(dlg->PageIndex(), 0);
    EXPECT_TRUE(dlg->EmailAlert->Visible());
    EXPECT_FALSE(dlg->UpdateOnSite->Visible());
    EXPECT_TRUE(dlg->reEmailAlert->ReadOnly());
    const std::string tekst = dlg->reEmailAlert->AsText();
    // The product name set in SetUp is filled in in the text.
    EXPECT_NE(tekst.find("nieuws over Quilor 2022?"), std::string::npos);
    EXPECT_NE(tekst.find("31-12-2022."), std::string::npos);
    EXPECT_EQ(dlg->lHomepage1->Caption(), update->Website());
    dlg->bEmailAlert->Click();
    EXPECT_EQ(Geopend(), kPagina + "EmailAlert.asp&ProdID=12");
    dlg->lHomepage1->Click();
    EXPECT_EQ(Geopend(), update->Website());
    dlg->bSluiten1->Click();
  });
  update->ToonEmailAlert();
  // No action left over proves that the dialog was really shown and the checks above were run.
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
}

TEST_F(KorUpdateTest, TheUpdateCheckPageWithItsEvents) {
  update->ProdID = 12;
  std::vector<std::string> gebeurd;
  bool doorgaan = false;
  // The event gets true and may set it to false to stop the check. It reads doorgaan by reference,
  // so one handler serves both the stopped and the continued run.
  update->OnBeforeCheckUpdate = [&](TObject*, bool& door) {
    EXPECT_TRUE(door);
    gebeurd.push_back("voor");
    door = doorgaan;
  };
  update->OnAfterCheckUpdate = [&](TObject*) { gebeurd.push_back("na"); };
  update->ToonUpdateCheck();  // stopped by the event: no dialog, no after event
  EXPECT_EQ(gebeurd, std::vector<std::string>{"voor"});

  doorgaan = true;
  // A product code as text goes before the number: "abc" replaces 12 in the address. A module of 7
  // adds "&ModuleID=7", a module of 0 adds nothing.
  struct Geval {
    const char* prodIDStr;
    int32_t module;
    std::string adres;
  } gevallen[] = {
      {"", 0, kPagina + "SoftwareUpdate.asp&ProdID=12&Versie=2022.1"},
      {"abc", 7, kPagina + "SoftwareUpdate.asp&ProdID=abc&Versie=2022.1&ModuleID=7"},
  };
  TDlgUpdate* dlg = update->Dialoog();
  for (const Geval& g : gevallen) {
    update->ProdIDStr = g.prodIDStr;
    update->ModuleID = g.module;
    // An action serves one showing of the dialog, so each case queues its own.
    ModaalTest::Actie([&](TCustomForm&) {
      EXPECT_EQ(dlg->Caption(), "Online updatecheck");
      EXPECT_EQ(dlg->PageIndex(), 1);
      EXPECT_TRUE(dlg->UpdateOnSite->Visible());
      EXPECT_FALSE(dlg->EmailAlert->Visible());
      EXPECT_TRUE(dlg->REUpdate->ReadOnly());
      EXPECT_NE(dlg->REUpdate->AsText().find("U blijkt over de nieuwste versie te beschikken."), std::string::npos);
      EXPECT_EQ(dlg->lHomepage2->Caption(), update->Website());
      EXPECT_EQ(dlg->ModuleID, g.module);
      dlg->bUpdateCheck->Click();
      EXPECT_EQ(Geopend(), g.adres);
      dlg->bSluiten2->Click();
    });
    update->ToonUpdateCheck();
    EXPECT_EQ(ModaalTest::OpenActies(), 0);
  }
  // The stopped run gave only "voor"; the two cases gave a pair each.
  EXPECT_EQ(gebeurd, (std::vector<std::string>{"voor", "voor", "na", "voor", "na"}));
}

TEST_F(KorUpdateTest, TheMakerOfTheFramework) {
  InstalleerUpdate();
  TKorUpdateKoppeling* k = HoofdvensterHaken().MaakUpdate(eigenaar);
  ASSERT_NE(dynamic_cast<TKorUpdate*>(k), nullptr);
  EXPECT_EQ(dynamic_cast<TKorUpdate*>(k)->Owner(), eigenaar);
  // The global hook is cleared for the tests that follow.
  HoofdvensterHaken().MaakUpdate = nullptr;
}

}  // namespace
