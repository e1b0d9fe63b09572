/*
 * Opens the warnings dialog on a list and checks which buttons it offers and in what order it
 * shows the warnings. Toon does this for every test: it runs the dialog modally, copies what is
 * visible and closes it again.
 */
#include <gtest/gtest.h>

#include "controls/DlgWaarschuwingen.h"
#include "platform/Forms.h"

namespace {

// Holds copies, because the dialog is already freed when the tests look at the result.
struct Uitkomst {
  bool ok = false, okAan = false, annuleren = false, sluiten = false;
  std::vector<std::pair<int32_t, std::string>> items;
};

Uitkomst Toon(TWarningList& lijst) {
  Uitkomst u;
  auto* d = platform::Create<TdlgWaarschuwingen>(nullptr);
  d->ZetGestart(nullptr, true, &lijst);
  // Registered before ShowModal, which does not return until the dialog closes. The action reads
  // the state while the dialog is open and then sets the modal result to end it.
  platform::ModaalTest::Actie([&](platform::TCustomForm&) {
    u.ok = d->bbOk->Visible();
    u.okAan = d->bbOk->Enabled();
    u.annuleren = d->bbCancel->Visible();
    u.sluiten = d->bbTerug->Visible();
    for (int i = 0; i < d->KorCheckList1->Count(); ++i)
      u.items.push_back({d->KorCheckList1->Items(i)->LinkNr, d->KorCheckList1->Items(i)->Tekst});
    d->SetModalResult(platform::mrCancel);
  });
  d->ShowModal();
  d->Free();
  return u;
}

TEST(DlgWaarschuwingen, AlleenEenFoutZetDoorgaanUit) {
  TWarningList lijst;
  lijst.AllesGoed = true;
  // A warning with 9 turns the button off even though AllesGoed is true; with 8, in the last test,
  // it stays on.
  lijst.VoegToe(9, "Fout", 3);
  Uitkomst u = Toon(lijst);
  EXPECT_TRUE(u.ok);
  EXPECT_FALSE(u.okAan);
  EXPECT_TRUE(u.annuleren);
  EXPECT_FALSE(u.sluiten);
}

TEST(DlgWaarschuwingen, DeHuidigePaginaEerstEnModusEenToontAlleenSluiten) {
  TWarningList lijst;
  lijst.AllesGoed = true;
  lijst.Modus = 1;
  lijst.VoegToe(8, "Elders", 3);
  lijst.VoegToe(2, "Hier", -1, "Pagina");
  Uitkomst u = Toon(lijst);
  EXPECT_FALSE(u.ok);
  EXPECT_FALSE(u.annuleren);
  EXPECT_TRUE(u.sluiten);
  // Without a main window the current entry is -1: that warning comes first, as a link.
  ASSERT_EQ(u.items.size(), 2u);
  EXPECT_EQ(u.items[0], (std::pair<int32_t, std::string>{-1, "Hier"}));
  EXPECT_EQ(u.items[1], (std::pair<int32_t, std::string>{3, "Elders"}));
}

TEST(DlgWaarschuwingen, AllesGoedZetDoorgaanAan) {
  TWarningList lijst;
  lijst.AllesGoed = true;
  lijst.VoegToe(8, "Let op", 2);
  Uitkomst u = Toon(lijst);
  EXPECT_TRUE(u.okAan);
}

}  // namespace
