// What the preview tests share: a fresh engine on the test printer, the
// report's lines, and the page image read back.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"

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

}  // namespace voorbeeldtest
