// The program's windows as the user meets them: the dialogs of the menus open
// centred over the main window wherever it stands, the savings calculator
// stays above it, the about box closes by its button or Esc, the menus show
// their shortcuts and the amounts their euro sign.
#include <QWidget>
#include <QWindow>

#include "mainwindow/frame/KorFrame.h"
#include "framework/yxAlgAll.h"
#include "mainwindow/dialogen/FrmAbout.h"
#include "platform/Simulatie.h"
#include "tests/walk/WandelingFixture.h"
#include "tools/calculators/FrmSparen.h"

namespace wandeling {
namespace {

using namespace platform;

class VensterWandeling : public Wandeling {
 protected:
  // The centre of the form against the main window's, in pixels.
  void VerwachtMidden(const TCustomForm& f) const {
    EXPECT_NEAR(f.Left() + f.Width() / 2, h->Left() + h->Width() / 2, 16) << f.Caption();
    EXPECT_NEAR(f.Top() + f.Height() / 2, h->Top() + h->Height() / 2, 40) << f.Caption();
  }
};

TEST_F(VensterWandeling, TheMenusDialogsOpenOverTheMainWindowAndTheCalculatorStaysAboveIt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  h->SetBounds(300, 200, 855, 639);
  Verwerk();
  bool printer = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    printer = f.Caption() == "Printerinstellingen";
    VerwachtMidden(f);
    f.SetModalResult(mrCancel);
  });
  KiesMenu("Bestand", "Printerinstellingen...");
  EXPECT_TRUE(printer);

  bool sparen = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    sparen = dynamic_cast<TfrmSparen*>(&f) != nullptr;
    VerwachtMidden(f);
    ASSERT_NE(f.Widget()->windowHandle(), nullptr);
    EXPECT_EQ(f.Widget()->windowHandle()->transientParent(), h->Widget()->windowHandle());
    f.SetModalResult(mrOk);
  });
  h->KorHoofdFrame1->axSpaarCalculator->Execute();
  Verwerk();
  EXPECT_TRUE(sparen);
}

TEST_F(VensterWandeling, TheAboutBoxClosesByEscAndTheMenusShowTheirShortcuts) {
  ASSERT_NO_FATAL_FAILURE(Start());
  bool info = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& a = dynamic_cast<TfrmAbout&>(f);
    info = a.btnSluiten->Visible();
    Verwerk();
    Simulatie::Toets(VK_ESCAPE);
    if (!ModaalTest::Sluit(a)) {
      ADD_FAILURE() << "Esc did not close the about box";
      a.SetModalResult(mrCancel);
    }
  });
  KiesMenu("Help", "Info");
  EXPECT_TRUE(info);

  // "Extra": the search in the list with its Ctrl+F beside it.
  const platform::TActionClientItem* koppen = h->ActionManagerTAL_Items->ItemsVan(h->ActionMainMenuBar1);
  for (int i = 0; koppen && i < koppen->Count(); ++i) {
    if (koppen->Items(i)->Tekst() != "Extra") continue;
    h->ActionMainMenuBar1->OpenMenu(i);
    const std::vector<std::string> regels = h->ActionMainMenuBar1->MenuRegels();
    const std::vector<std::string> toetsen = h->ActionMainMenuBar1->MenuSneltoetsen();
    ASSERT_EQ(regels.size(), toetsen.size());
    const auto zoek = std::find(regels.begin(), regels.end(), "Zoeken in de klantenlijst");
    ASSERT_NE(zoek, regels.end());
    EXPECT_EQ(toetsen[static_cast<size_t>(zoek - regels.begin())], "Ctrl+F");
    h->ActionMainMenuBar1->KiesMenuRegel(-1);
  }
  // The amounts' sign is the euro sign, not the "e" it starts as.
  EXPECT_EQ(ValutaTekst, "\x80");
}

}  // namespace
}  // namespace wandeling
