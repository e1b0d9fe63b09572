// The page notebook: named pages, one shown at a time, found by name.
#include <gtest/gtest.h>

#include "controls/KorNb.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"

using namespace platform;

TEST(KorNb, ShowsOnePageAtATimeByIndexOrName) {
  auto* f = Create<TForm>(nullptr);
  auto* nb = Create<TKorNb>(f);
  nb->SetParent(f);
  TPanel* een = nb->VoegPaginaToe("Een");
  TPanel* twee = nb->VoegPaginaToe("Twee");
  TStringList namen;
  nb->GeefPaginaNamen(namen);
  ASSERT_EQ(namen.Count(), 2);
  EXPECT_EQ(namen[1], "Twee");
  EXPECT_EQ(nb->PageIndex(), -1);
  EXPECT_EQ(nb->GetoondePagina(), nullptr);
  EXPECT_FALSE(een->Visible());
  nb->ToonPaginaOpNaam("Twee");
  EXPECT_EQ(nb->PageIndex(), 1);
  EXPECT_EQ(nb->GetoondePagina(), twee);
  EXPECT_TRUE(twee->Visible());
  EXPECT_FALSE(een->Visible());
  // An unknown name changes nothing; an index out of range hides every page.
  nb->ToonPaginaOpNaam("Drie");
  EXPECT_EQ(nb->PageIndex(), 1);
  nb->SetPageIndex(5);
  EXPECT_EQ(nb->PageIndex(), -1);
  EXPECT_FALSE(twee->Visible());
  EXPECT_EQ(nb->Pagina(2), nullptr);
  f->Free();
}

// A page whose controls reach past the notebook's room scrolls to them; a page
// within the room shows no bar and fills the notebook.
TEST(KorNb, APageLargerThanItsRoomScrolls) {
  auto* f = Create<TForm>(nullptr);
  f->SetBounds(0, 0, 400, 300);
  auto* nb = Create<TKorNb>(f);
  nb->SetParent(f);
  nb->SetBounds(0, 0, 300, 200);
  TPanel* klein = nb->VoegPaginaToe("Klein");
  TPanel* groot = nb->VoegPaginaToe("Groot");
  auto* binnen = Create<TButton>(f);
  binnen->SetParent(klein);
  binnen->SetBounds(10, 10, 100, 24);
  auto* onder = Create<TButton>(f);
  onder->SetParent(groot);
  onder->SetBounds(10, 350, 100, 24);
  // A button held to the right edge follows it and widens nothing.
  auto* rechts = Create<TButton>(f);
  rechts->SetParent(klein);
  rechts->SetBounds(280, 0, 24, 24);
  rechts->SetAnchors(akTop | akRight);
  f->Show();
  const struct {
    int pagina;
    bool vert, horz;
  } gevallen[] = {{0, false, false}, {1, true, false}};
  for (const auto& g : gevallen) {
    nb->SetPageIndex(g.pagina);
    TKorNbVlak* vlak = nb->Vlak(g.pagina);
    ASSERT_NE(vlak, nullptr);
    EXPECT_EQ(vlak->VertScrollBar().IsScrollBarVisible(), g.vert) << g.pagina;
    EXPECT_EQ(vlak->HorzScrollBar().IsScrollBarVisible(), g.horz) << g.pagina;
    EXPECT_GE(nb->Pagina(g.pagina)->Width(), vlak->ClientWidth()) << g.pagina;
    EXPECT_GE(nb->Pagina(g.pagina)->Height(), vlak->ClientHeight()) << g.pagina;
  }
  // The control below the room comes into view.
  TKorNbVlak* vlak = nb->Vlak(1);
  vlak->ToonControl(*onder);
  const int top = groot->Top() + onder->Top();
  EXPECT_GE(top, 0);
  EXPECT_LE(top + onder->Height(), vlak->ClientHeight());
  // A control moved below the room of the page shown brings the bar.
  nb->SetPageIndex(0);
  binnen->SetTop(300);
  EXPECT_TRUE(nb->Vlak(0)->VertScrollBar().IsScrollBarVisible());
  binnen->SetTop(10);
  EXPECT_FALSE(nb->Vlak(0)->VertScrollBar().IsScrollBarVisible());
  nb->SetPageIndex(1);
  // Widened past the page's reach the bar goes.
  nb->SetBounds(0, 0, 300, 400);
  EXPECT_FALSE(vlak->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(groot->Top(), 0);
  f->Free();
}

// The focus moved to a control out of view, by code or by Tab, scrolls the
// holder so that the control is in view.
TEST(KorNb, AFocusedControlOutOfViewIsScrolledIntoView) {
  enum Weg { Code, Tab, ShiftTab };
  for (Weg weg : {Code, Tab, ShiftTab}) {
    auto* f = Create<TForm>(nullptr);
    f->SetBounds(0, 0, 400, 300);
    auto* nb = Create<TKorNb>(f);
    nb->SetParent(f);
    nb->SetBounds(0, 0, 300, 200);
    TPanel* pagina = nb->VoegPaginaToe("Groot");
    auto* boven = Create<TEdit>(f);
    boven->SetParent(pagina);
    boven->SetBounds(10, 10, 100, 21);
    auto* midden = Create<TEdit>(f);
    midden->SetParent(pagina);
    midden->SetBounds(10, 190, 100, 21);
    auto* onder = Create<TEdit>(f);
    onder->SetParent(pagina);
    onder->SetBounds(10, 350, 100, 21);
    nb->SetPageIndex(0);
    f->Show();
    Application().ProcessAlleBerichten();
    ASSERT_EQ(f->ActiveControl(), boven) << weg;
    TKorNbVlak* vlak = nb->Vlak(0);
    ASSERT_TRUE(vlak->VertScrollBar().IsScrollBarVisible());
    TEdit* doel = onder;
    switch (weg) {
      case Code: onder->SetFocus(); break;
      case Tab:
        Simulatie::Toets(VK_TAB);
        Simulatie::Toets(VK_TAB);
        break;
      case ShiftTab: Simulatie::Toets(VK_TAB, ssShift); break;
    }
    Application().ProcessAlleBerichten();
    ASSERT_EQ(f->ActiveControl(), doel) << weg;
    const int top = pagina->Top() + doel->Top();
    EXPECT_GE(top, 0) << weg;
    EXPECT_LE(top + doel->Height(), vlak->ClientHeight()) << weg;
    EXPECT_EQ(vlak->VertScrollBar().Position(), -pagina->Top()) << weg;
    // Back to the top control: scrolled back up to it.
    boven->SetFocus();
    Application().ProcessAlleBerichten();
    EXPECT_EQ(pagina->Top() + boven->Top(), 0) << weg;
    f->Free();
  }
}
