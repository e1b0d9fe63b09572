// Two workstations on one client file: the other workstation (a process of
// its own) holds a client; this one is refused that client with the message
// and opens every other client, and the held client once it is free.
#include <memory>

#include "screens/core/KlantSchermRegels.h"
#include "tests/support/HulpProces.h"
#include "tests/walk/WandelingFixture.h"

namespace wandeling {
namespace {

using namespace platform;

class WerkstationsWandeling : public Wandeling {
 protected:
  // Opens the row's client with "Openen" and goes to its VA screen by the menu; the screen shown.
  TKlantScherm Open(int32_t rij) {
    KlikRij(rij);
    Lijst()->btnOpenen->Click();
    Verwerk();
    if (h->HuidigScherm() == TKlantScherm::Klantenlijst) return TKlantScherm::Klantenlijst;
    KiesMenu("Onderwerpen", "VA (klantscherm)");
    return h->HuidigScherm();
  }
  void TerugNaarLijst() {
    KiesMenu("Onderwerpen", "Klantenlijst");
    ASSERT_EQ(h->HuidigScherm(), TKlantScherm::Klantenlijst);
  }
};

TEST_F(WerkstationsWandeling, AClientHeldElsewhereIsRefusedWithTheMessageAndEveryOtherOneOpens) {
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const char* naam : {"Aalders B.V.", "Bakker B.V.", "Claes B.V."}) VoegKlantToe(3, naam);
  ASSERT_EQ(AantalKlantRecords, 3);

  testsupport::THulpProces ander({LOCKHULP_PAD, klantMap_});
  ASSERT_EQ(ander.Doe("open 1"), "0");
  ASSERT_EQ(ander.Doe("lock 2"), "0");

  MeldingTest::Wis();
  MeldingTest::Antwoord(mrOk);
  EXPECT_EQ(Open(1), TKlantScherm::Klantenlijst);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, KlantInGebruikMelding);
  EXPECT_FALSE(KlantGelocked);

  for (int32_t rij : {0, 2}) {
    MeldingTest::Wis();
    EXPECT_EQ(Open(rij), TKlantScherm::VaVpb) << rij;
    EXPECT_TRUE(KlantGelocked);
    EXPECT_EQ(Kad.Bedrijfsnaam().Str(), rij == 0 ? "Aalders B.V." : "Claes B.V.");
    // Held here now: refused to the other workstation.
    EXPECT_EQ(ander.Doe("lock " + std::to_string(rij + 1)), "5");
    ASSERT_NO_FATAL_FAILURE(TerugNaarLijst());
    EXPECT_FALSE(KlantGelocked);
    EXPECT_EQ(ander.Doe("lock " + std::to_string(rij + 1)), "0");
    EXPECT_EQ(ander.Doe("unlock " + std::to_string(rij + 1)), "0");
    EXPECT_TRUE(MeldingTest::Getoond().empty());
  }

  // Released by the other workstation: it opens here.
  ASSERT_EQ(ander.Doe("unlock 2"), "0");
  EXPECT_EQ(Open(1), TKlantScherm::VaVpb);
  EXPECT_EQ(Kad.Bedrijfsnaam().Str(), "Bakker B.V.");
  EXPECT_EQ(ander.Doe("lock 2"), "5");
}

}  // namespace
}  // namespace wandeling
