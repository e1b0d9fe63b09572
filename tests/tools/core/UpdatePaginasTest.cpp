/*
 * Checks the texts of the e-mail alert and update pages and the web addresses that go with them. A
 * page's RTF goes through LaadPaginaTekst, which fills in its tilde codes, and then through the
 * RTF reader, so that its sentences can be searched as plain text. The addresses are compared
 * whole.
 */
#include "tools/core/UpdatePaginas.h"

#include <gtest/gtest.h>

#include "platform/core/RtfLezer.h"

// ~01 gives the program name, but nothing when email is false; ~02 gives 2022 and ~03 nothing.
// Codes may touch: "~01~02" becomes "Quilor2022".
TEST(UpdatePaginas, TildeCodes) {
  struct Geval {
    const char* tekst;
    bool email;
    const char* verwacht;
  } gevallen[] = {
      {"over ~01?", true, "over Quilor?"},
      {"over ~01?", false, "over ?"},
      {"op 31-12-~02.", false, "op 31-12-2022."},
      {"a~03b", true, "ab"},
      {"~0", true, ""},        // a code cut short at the end
      {"x~", true, "x"},
      {"~01~02", true, "Quilor2022"},
      {"geen code", true, "geen code"},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(LaadPaginaTekst(g.tekst, "Quilor", g.email), g.verwacht) << g.tekst;
}

namespace {
std::string LeesTekst(const std::string& rtf) {
  platform::TRtfDocument doc;
  EXPECT_TRUE(platform::LeesRtf(rtf, doc));
  std::string tekst;
  // Runs are joined without a separator, so a sentence is found even where its formatting splits
  // it.
  for (const auto& alinea : doc.Tekst)
    for (const auto& stuk : alinea.Runs) tekst += stuk.Tekst;
  return tekst;
}
}  // namespace

TEST(UpdatePaginas, PageTextsReadAsRtfWithTheCodesFilledIn) {
  const std::string email = LaadPaginaTekst(EmailAlertRtf("www.quilor.example/"), "Quilor 2022", true);
  EXPECT_EQ(email.find('~'), std::string::npos);
  std::string tekst = LeesTekst(email);
  EXPECT_NE(tekst.find("nieuws over Quilor 2022?"), std::string::npos);
  EXPECT_NE(tekst.find("eindigt in beginsel op 31-12-2022."), std::string::npos);
  EXPECT_NE(tekst.find("onze site (www.quilor.example/) bezoeken"), std::string::npos);
  // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
  // \x91, the opening quote in code page 1252.
  EXPECT_NE(tekst.find("\x91" "E-mail alertservice\x92"), std::string::npos);

  const std::string update = LaadPaginaTekst(UpdateCheckRtf(), "Quilor 2022", false);
  EXPECT_EQ(update, UpdateCheckRtf());  // no codes in it
  tekst = LeesTekst(update);
  EXPECT_NE(tekst.find("\xB7"), std::string::npos);
  EXPECT_NE(tekst.find("U blijkt over de nieuwste versie te beschikken."), std::string::npos);
}

TEST(UpdatePaginas, Addresses) {
  const std::string basis = "https://www.quilor.example/Default.asp?pagetype=service&doc=/service/";
  EXPECT_EQ(EmailAlertAdres("https://www.quilor.example", 12), basis + "EmailAlert.asp&ProdID=12");
  struct Geval {
    int32_t prodID;
    const char* prodIDStr;
    const char* versie;
    int32_t module;
    const char* staart;
  } gevallen[] = {
      {12, "", "2022.1", 0, "&ProdID=12&Versie=2022.1"},
      {12, "abc", "2022.1", 0, "&ProdID=abc&Versie=2022.1"},
      {12, "", "2022.1", 7, "&ProdID=12&Versie=2022.1&ModuleID=7"},
      {0, "", "2022.1", -1, "&ProdID=0&Versie=2022.1"},
      // Query values cannot add parameters or change the address.
      {0, "a&b=c #", "1.0/x?y", 0, "&ProdID=a%26b%3Dc%20%23&Versie=1.0%2Fx%3Fy"},
  };
  // A filled prodIDStr goes before the number, and ModuleID appears only for a module above 0. The
  // base address ends in a slash here and not in the EmailAlertAdres call above; both give one
  // slash.
  for (const Geval& g : gevallen)
    EXPECT_EQ(UpdateCheckAdres("https://www.quilor.example/", g.prodID, g.prodIDStr, g.versie, g.module),
              basis + "SoftwareUpdate.asp" + g.staart)
        << g.staart;
  EXPECT_EQ(ZonderSchema("https://www.quilor.example/"), "www.quilor.example/");
  EXPECT_EQ(ZonderSchema("HTTP://a.nl"), "a.nl");
  EXPECT_EQ(ZonderSchema("www.a.nl"), "www.a.nl");
}
