// What the preview tests share: a fresh engine on the test printer, the
// report's lines, the page image read back, and what every preview window
// must have.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/KleurSchema.h"
#include "platform/Application.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "printing/ui/VoorbeeldForm.h"
#include "printing/ui/VoorbeeldVlak.h"

namespace voorbeeldtest {

// A printer whose orientation can fail, for the print buttons' errors.
class TFoutPrinter : public platform::TTestPrinter {
 public:
  bool orientatieFout = false;
  void SetOrientatie(platform::TPrinterOrientatie o) override {
    if (orientatieFout) throw platform::Exception("orientatie mislukt");
    platform::TTestPrinter::SetOrientatie(o);
  }
};

class VoorbeeldTest : public testing::Test {
 protected:
  void SetUp() override {
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    oud_ = platform::ZetPrinter(&printer_);
  }
  void TearDown() override {
    platform::Application().ProcessAlleBerichten();
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    platform::ZetPrinter(oud_);
  }
  TFoutPrinter printer_;
  platform::TPrinter* oud_ = nullptr;
};

// A line with a shaded field of the text.
inline std::string GearceerdVeld(const std::string& tekst) {
  return std::string{RegelCode::ArceerAan, RegelCode::Links, RegelCode::VeldBegin} + tekst +
         std::string{RegelCode::VeldEinde, RegelCode::ArceerUit};
}

// What the page image shows: dark (text) pixels, and the shading's grey as a
// run of 20 pixels (text edges are grey too).
struct TBeeldInhoud {
  bool tekst = false;
  bool arcering = false;
};
inline TBeeldInhoud LeesBeeld(platform::TImage& beeld) {
  TBeeldInhoud r;
  platform::TBitmap& b = beeld.Picture();
  for (int y = 0; y < b.Height(); ++y) {
    int grijs = 0;
    for (int x = 0; x < b.Width() / 2; ++x) {
      const int32_t rgb = platform::ColorToRGB(b.Pixel(x, y));
      grijs = rgb == platform::RGB(224, 224, 224) ? grijs + 1 : 0;
      if (grijs >= 20) r.arcering = true;
      if (platform::GetRValue(rgb) < 100) r.tekst = true;
    }
  }
  return r;
}

// Whether `c` is shown inside `ouder`.
inline bool ZichtbaarOp(const platform::TControl* c, const platform::TWinControl* ouder) {
  if (!c) return false;
  for (; c; c = c->Parent()) {
    if (!c->Visible()) return false;
    if (c == ouder) return true;
  }
  return false;
}

// The parts every preview shares, checked while it is shown with a report
// of at least one page, the first page shown: the bottom panel in the panel
// colour with the page numbers, "<" and ">", the three zoom buttons with
// three pictures that zoom and redraw by click and by key, the page drawn,
// and "&Afdrukken", which (with `printer` given) puts pages on the printer
// and comes back to the screen. The zoom ends at 100.
inline void ControleerGedeeldeDelen(TVoorbeeldForm& f, const platform::TTestPrinter* printer) {
  using namespace platform;
  SCOPED_TRACE(f.ClassName());
  ASSERT_TRUE(ZichtbaarOp(f.pOnder, &f));
  EXPECT_EQ(f.pOnder->Align(), alBottom);
  EXPECT_EQ(f.pOnder->Color(), PaneelKleur);
  ASSERT_TRUE(ZichtbaarOp(f.lblHuidigePagina, f.pOnder));
  ASSERT_TRUE(ZichtbaarOp(f.lblLaatstePagina, f.pOnder));
  EXPECT_EQ(f.lblHuidigePagina->Caption(), "Huidige pagina:");
  EXPECT_EQ(f.lblLaatstePagina->Caption(), "Laatste pagina:");
  ASSERT_TRUE(ZichtbaarOp(f.LHuidigNum, f.pOnder));
  ASSERT_TRUE(ZichtbaarOp(f.LLaatsteNum, f.pOnder));
  EXPECT_EQ(f.LHuidigNum->Caption(), "1");
  EXPECT_NE(f.LLaatsteNum->Caption(), "");
  for (TKorSpeedButton* k : {f.VorigeKnop(), f.VolgendeKnop()}) {
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Parent(), f.pBladeren);
    EXPECT_TRUE(f.pBladeren && ZichtbaarOp(f.pBladeren, f.pOnder));
    EXPECT_TRUE(static_cast<bool>(k->OnClick));
  }
  EXPECT_EQ(f.VorigeKnop()->Caption(), "<");
  EXPECT_EQ(f.VolgendeKnop()->Caption(), ">");
  EXPECT_TRUE(LeesBeeld(*f.Vlak().imVoorbeeld).tekst);
  EXPECT_EQ(SchermAf, f.Handle());

  std::set<std::string> plaatjes;
  for (TKorSpeedButton* k : {f.spbVerkleinen, f.spbVergroten, f.spbSchaal100}) {
    ASSERT_TRUE(ZichtbaarOp(k, f.pOnder));
    EXPECT_FALSE(k->Hint().empty());
    ASSERT_FALSE(k->Glyph().Empty()) << k->Hint();
    std::string pixels;
    for (int y = 0; y < k->Glyph().Height(); ++y)
      for (int x = 0; x < k->Glyph().Width(); ++x) pixels += std::to_string(k->Glyph().Pixel(x, y)) + ",";
    plaatjes.insert(pixels);
  }
  EXPECT_EQ(plaatjes.size(), 3u);
  const int breedte = f.Vlak().imVoorbeeld->Picture().Width();
  f.spbVergroten->Click();
  EXPECT_GT(ZoomPercentage, 100);
  EXPECT_GT(f.Vlak().imVoorbeeld->Picture().Width(), breedte);
  f.spbSchaal100->Click();
  EXPECT_EQ(ZoomPercentage, 100);
  EXPECT_EQ(f.Vlak().imVoorbeeld->Picture().Width(), breedte);
  f.spbVerkleinen->Click();
  EXPECT_EQ(ZoomPercentage, 90);
  EXPECT_LT(f.Vlak().imVoorbeeld->Picture().Width(), breedte);
  Simulatie::Toets(VK_ADD);
  EXPECT_GT(ZoomPercentage, 90);
  Simulatie::Toets(VK_SPACE);
  EXPECT_EQ(ZoomPercentage, 100);

  TKorSpeedButton* afdrukken = f.AfdrukKnop();
  ASSERT_TRUE(ZichtbaarOp(afdrukken, f.pOnder));
  EXPECT_EQ(afdrukken->Caption(), "&Afdrukken");
  EXPECT_TRUE(afdrukken->Enabled());
  EXPECT_FALSE(afdrukken->Hint().empty());
  if (printer) {
    auto documenten = [printer] {
      int n = 0;
      for (const std::string& a : printer->aanroepen) n += a == "EndDoc";
      return n;
    };
    const int voor = documenten();
    Simulatie::Klik(*afdrukken, 5, 5);
    EXPECT_EQ(documenten(), voor + 1);
    EXPECT_GT(printer->paginas, 0);
    EXPECT_EQ(UitvoerSoort, uvScherm);
    EXPECT_FALSE(AfdrukBezig);
  }
}

}  // namespace voorbeeldtest
