// Screen output in page-preview mode on a real page image: the preview window
// gets the page's size, the picture shows the page's text and shading.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/MessageDlg.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "printing/ui/PaginaBeeld.h"

using namespace platform;

namespace {

class TVoorbeeldVenster : public TForm {
 public:
  explicit TVoorbeeldVenster(TComponent* owner) : TForm(owner) {}
  void WndProc(TMessage& m) override {
    if (m.Msg == SchermMaatBericht) maat = {static_cast<int>(m.WParam), static_cast<int>(m.LParam)};
    TForm::WndProc(m);
  }
  std::array<int, 2> maat{};
};

TEST(PaginaBeeld, APageIsDrawnOnThePictureAndItsSizeSentToThePreview) {
  RapportModuleStart();
  UitvoerModuleStart();
  PrinterUitvoerStart();
  TTestPrinter printer;
  TPrinter* oud = ZetPrinter(&printer);
  auto* venster = Create<TVoorbeeldVenster>(nullptr);
  auto* beeld = Create<TImage>(venster);
  beeld->SetParent(venster);
  TPaginaBeeld pagina(*beeld);
  SchermBeeld = &pagina;
  SchermAf = venster->Handle();
  UitvoerSoort = uvScherm;
  LijstModus = false;
  TeTonenPagina = 1;
  ResetPaginaKop();
  VoerAfdrukUit([] {
    PrintRegel("Tekst op de pagina");
    PrintRegel(std::string{RegelCode::ArceerAan, RegelCode::Links, RegelCode::VeldBegin} + "    x" +
               std::string{RegelCode::VeldEinde, RegelCode::ArceerUit});
  });
  // 768 x 1056 screen pixels at 100 %, offsets 8 and 9.
  EXPECT_EQ(venster->maat, (std::array<int, 2>{768 + 16, 1056 + 18}));
  EXPECT_EQ(beeld->Left(), 8);
  EXPECT_EQ(beeld->Top(), 9);
  EXPECT_EQ(beeld->Picture().Width(), 768);
  EXPECT_EQ(beeld->Picture().Height(), 1056);
  // Line 1 after the top margin (lines of 14 pixels): text in black.
  const int y1 = BovenMarge * 14, x1 = KolomX(5);
  bool zwart = false;
  for (int y = y1; y < y1 + 14 && !zwart; ++y)
    for (int x = x1; x < x1 + 100 && !zwart; ++x) zwart = GetRValue(ColorToRGB(beeld->Picture().Pixel(x, y))) < 100;
  EXPECT_TRUE(zwart);
  // The shaded field of line 2 on grey, the page around it white.
  EXPECT_EQ(ColorToRGB(beeld->Picture().Pixel(KolomX(5) + 1, y1 + 14 + 2)), RGB(224, 224, 224));
  EXPECT_EQ(ColorToRGB(beeld->Picture().Pixel(700, 1000)), clWhite);
  SchermBeeld = nullptr;
  SchermAf = 0;
  venster->Free();
  ZetPrinter(oud);
}

}  // namespace
