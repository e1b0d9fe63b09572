// The program at rest: the client list and each client screen opened from the
// menu, then left alone for a second; nothing is painted while nothing changes.
#include <string>
#include <utility>
#include <vector>

#include "tests/walk/WandelingFixture.h"

namespace wandeling {
namespace {

TEST_F(Wandeling, TheClientListAndEachClientScreenAtRestPaintNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  VoegKlantToe(0, "Visser");
  ASSERT_EQ(AantalKlantRecords, 1);
  // What the start asked for is painted first.
  Rust();
  {
    TVerfTeller teller;
    Rust();
    EXPECT_EQ(teller.aantal, 0) << "Klantenlijst";
  }
  KlikRij(0);
  Lijst()->btnOpenen->Click();
  Verwerk();
  const std::vector<std::pair<std::string, TKlantScherm>> schermen = {
      {"Uitstel (klantscherm)", TKlantScherm::Uitstel},
      {"VA (klantscherm)", TKlantScherm::VaIb},
      {"Toeslagen (klantscherm)", TKlantScherm::Toeslagen},
  };
  for (const auto& [regel, scherm] : schermen) {
    KiesMenu("Onderwerpen", regel);
    ASSERT_EQ(h->HuidigScherm(), scherm) << regel;
    Rust();
    TVerfTeller teller;
    Rust();
    EXPECT_EQ(teller.aantal, 0) << regel;
  }
}

}  // namespace
}  // namespace wandeling
