// The page notebook: named pages, one shown at a time, found by name.
#include <gtest/gtest.h>

#include "controls/KorNb.h"
#include "platform/Forms.h"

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
