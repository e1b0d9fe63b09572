/*
 * Checks the track bar, the splitter and the font dialog, which have in common that they keep
 * values within limits. Each limit is tested from code, and the track bar and splitter also by
 * simulated input, with counters showing how often the change event ran. The font dialog runs
 * modally, so its action is queued before Execute and works on the open form.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/FontDialog.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"
#include "platform/core/MsgDlgTypes.h"

using namespace platform;

TEST(TrackBar, KeepsItsPositionInRangeAndReportsEveryChange) {
  auto* form = Create<TForm>(nullptr);
  auto* balk = Create<TTrackBar>(form);
  balk->SetParent(form);
  int wijzigingen = 0;
  balk->OnChange = [&](TObject*) { ++wijzigingen; };
  // The position has to rise to the new minimum of 8, and that counts as the first change. Setting
  // the maximum leaves it at 8 and adds none.
  balk->SetMin(8);
  balk->SetMax(12);
  EXPECT_EQ(balk->Position(), 8);
  EXPECT_EQ(wijzigingen, 1);
  // Cut to the maximum of 12, which is the second change.
  balk->SetPosition(20);
  EXPECT_EQ(balk->Position(), 12);
  balk->SetPosition(12);
  EXPECT_EQ(wijzigingen, 2) << "the same position is no change";
  // The user moves it by key.
  form->Show();
  balk->SetFocus();
  Application().ProcessAlleBerichten();
  Simulatie::Toets(VK_LEFT);
  EXPECT_EQ(balk->Position(), 11);
  EXPECT_EQ(wijzigingen, 3);
  // A thumb length of 0 is raised to 1.
  balk->SetThumbLength(0);
  EXPECT_EQ(balk->ThumbLength(), 1);
  form->Free();
}

TEST(Splitter, DraggingSizesTheControlWithinTheLimits) {
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 200);
  auto* links = Create<TPanel>(form);
  links->SetParent(form);
  links->SetBounds(0, 0, 100, 200);
  links->SetAlign(alLeft);
  auto* splitter = Create<TSplitter>(form);
  splitter->SetParent(form);
  splitter->SetBounds(100, 0, 8, 200);
  splitter->SetAlign(alLeft);
  splitter->SetControl(links);
  splitter->MinSize = 50;
  auto* rest = Create<TPanel>(form);
  rest->SetParent(form);
  rest->SetAlign(alClient);
  int verplaatst = 0;
  splitter->OnMoved = [&](TObject*) { ++verplaatst; };
  form->Show();
  Application().ProcessAlleBerichten();
  Simulatie::MuisNeer(*splitter, 4, 100);
  // The release point alone decides the move, without a mouse move in between: 44 - 4 = 40 pixels,
  // so 100 becomes 140. The remaining panel then starts at 140 + 8 = 148.
  Simulatie::MuisLos(*splitter, 44, 100);
  EXPECT_EQ(links->Width(), 140);
  EXPECT_EQ(splitter->Left(), 140);
  EXPECT_EQ(rest->Left(), 148);
  EXPECT_EQ(verplaatst, 1);
  splitter->ZetControlBreedte(10);
  EXPECT_EQ(links->Width(), 50) << "at least MinSize";
  splitter->ZetControlBreedte(1000);
  EXPECT_EQ(links->Width(), form->ClientWidth() - 8 - 50) << "MinSize is left beside it";
  // Both calls from code run OnMoved too, even though their widths were adjusted: 1 + 2 = 3.
  EXPECT_EQ(verplaatst, 3);
  // Freeing the sized panel clears the splitter's reference, so the splitter does not point at a
  // freed control.
  links->Free();
  EXPECT_EQ(splitter->Control(), nullptr);
  form->Free();
}

TEST(FontDialog, OffersTheFacesAndOnlyTheSizesWithinTheLimits) {
  TFontDialog dialoog(nullptr);
  dialoog.Font().SetName("Arial");
  dialoog.Font().SetSize(11);
  // With the limit on and both bounds at 11, the list of sizes holds just one entry.
  dialoog.Options = fdLimitSize;
  dialoog.MinFontSize = 11;
  dialoog.MaxFontSize = 11;
  // The proposed face is offered whatever the machine has; another is chosen when there is one.
  std::string gekozen = "Arial";
  ModaalTest::Actie([&](TCustomForm& form) {
    // A reference cast throws if another form was opened, so the checks below cannot run on the
    // wrong type.
    auto& f = dynamic_cast<TFontDialoogForm&>(form);
    EXPECT_EQ(f.Name(), "FontDialog");
    ASSERT_EQ(f.Grootten->Count(), 1);
    EXPECT_EQ(f.Grootten->Items()[0], "11");
    ASSERT_GE(f.Namen->ItemIndex(), 0);
    EXPECT_EQ(f.Namen->Items()[f.Namen->ItemIndex()], "Arial");
    // The name is matched without regard to case, and an unknown name is refused.
    EXPECT_TRUE(f.KiesNaam("ARIAL"));
    EXPECT_FALSE(f.KiesNaam("Geen Lettertype Zo"));
    // On a machine that offers no other face the loop finds nothing, and the expected name stays
    // "Arial".
    for (int i = 0; i < f.Namen->Count(); ++i)
      if (f.Namen->Items()[i] != "Arial") {
        gekozen = f.Namen->Items()[i];
        f.Namen->SetItemIndex(i);
        break;
      }
    f.SetModalResult(mrOk);
  });
  EXPECT_TRUE(dialoog.Execute());
  // The choice reaches the dialog's font only through an accepted run; the cancelled run below
  // leaves it alone.
  EXPECT_EQ(dialoog.Font().Name(), gekozen);
  EXPECT_EQ(dialoog.Font().Size(), 11);
  // Cancelled, the font stays.
  ModaalTest::Actie([](TCustomForm& form) { form.Close(); });
  EXPECT_FALSE(dialoog.Execute());
  EXPECT_EQ(dialoog.Font().Name(), gekozen);
}
