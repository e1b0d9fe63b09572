/*
 * Checks a month calendar and a radio group, first from code and then through simulated keys and
 * clicks. The input is sent only after the form is shown and its messages are processed. Counters
 * in the event handlers tell a change made by the program from one made by the user. Each test
 * frees its form at the end, and the controls have that form as owner.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/RadioGroup.h"
#include "platform/Simulatie.h"

using namespace platform;

TEST(MonthCalendar, KeepsItsDateAndMovesOnNoKeyByItself) {
  auto* form = Create<TForm>(nullptr);
  auto* kal = Create<TMonthCalendar>(form);
  kal->SetParent(form);
  int wijzigingen = 0;
  kal->OnChange = [&](TObject*) { ++wijzigingen; };
  kal->SetDate(EncodeDate(2022, 1, 31));
  EXPECT_EQ(kal->Date(), EncodeDate(2022, 1, 31));
  EXPECT_EQ(wijzigingen, 1);
  form->Show();
  kal->SetFocus();
  Application().ProcessAlleBerichten();
  // The calendar has the focus here, yet arrow and page keys leave the date as it was.
  for (uint16_t k : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT}) Simulatie::Toets(k);
  EXPECT_EQ(kal->Date(), EncodeDate(2022, 1, 31));
  kal->PasGrootteAan();
  EXPECT_GT(kal->Width(), 100);
  EXPECT_GT(kal->Height(), 80);
  form->Free();
}

TEST(RadioGroup, ItemsBecomeButtonsInColumnsWithOneChecked) {
  auto* form = Create<TForm>(nullptr);
  auto* groep = Create<TRadioGroup>(form);
  groep->SetParent(form);
  groep->SetBounds(0, 0, 400, 200);
  groep->SetColumns(2);
  groep->Items().Assign(std::vector<std::string>{"een", "twee", "drie"});
  ASSERT_EQ(groep->ButtonCount(), 3);
  EXPECT_EQ(groep->Buttons(1)->Caption(), "twee");
  // Two columns of two rows: the third item heads the second column.
  EXPECT_EQ(groep->Buttons(2)->Top(), groep->Buttons(0)->Top());
  EXPECT_GT(groep->Buttons(2)->Left(), groep->Buttons(0)->Left());
  int klikken = 0;
  groep->OnClick = [&](TObject*) { ++klikken; };
  // Set before the form is shown: the button is checked at once, and OnClick stays silent.
  groep->SetItemIndex(1);
  EXPECT_TRUE(groep->Buttons(1)->Checked());
  EXPECT_EQ(klikken, 0);  // the program's choice is no click
  form->Show();
  Application().ProcessAlleBerichten();
  Simulatie::Klik(*groep->Buttons(2), 8, groep->Buttons(2)->Height() / 2);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(groep->ItemIndex(), 2);
  EXPECT_FALSE(groep->Buttons(1)->Checked());
  EXPECT_EQ(klikken, 1);
  // Index 7 is outside the three items, so the group ends with no choice, -1, instead of keeping
  // 2.
  groep->SetItemIndex(7);
  EXPECT_EQ(groep->ItemIndex(), -1);
  form->Free();
}
