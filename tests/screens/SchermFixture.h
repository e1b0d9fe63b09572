// The client-screen fixture with the real "VA VPB" and "Toeslagen" screens in
// their places and a client file of whole records.
#pragma once
#include <string>
#include <vector>

#include "screens/FrmGegVPB.h"
#include "screens/FrmToeslagen.h"
#include "tests/screens/KlantSchermFixture.h"

namespace testscherm {

class EchtSchermTest : public KlantSchermTest {
 protected:
  void SetUp() override {
    KlantSchermTest::SetUp();
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::VaVpb)] = [](platform::TComponent* o) -> TKorSubForm* {
      return platform::Create<TsubFrmGegVPB>(o);
    };
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::Toeslagen)] =
        [](platform::TComponent* o) -> TKorSubForm* { return platform::Create<TsubFrmToeslagen>(o); };
  }
  // The client file of these records, in this order.
  void MaakRecords(const std::vector<TKadRecord>& records) {
    std::string inhoud;
    for (const TKadRecord& r : records) inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(uitstel_ + "/UitSchat.21", inhoud);
  }
  // Enters the screen on the row's client, on the page.
  void Naar(TKlantScherm scherm, int32_t rij, int32_t pagina) {
    HuidigeRij = rij;
    ASSERT_TRUE(LeesKadVanDisk(Kad, HuidigeRij + 1, false));
    ASSERT_TRUE(h->NaarScherm(scherm, pagina));
    ASSERT_EQ(Huidig(), scherm);
    platform::Application().ProcessAlleBerichten();
  }
  TsubFrmGegVPB* Vpb() const { return dynamic_cast<TsubFrmGegVPB*>(h->HuidigeSubForm); }
  TsubFrmToeslagen* Toeslagen() const { return dynamic_cast<TsubFrmToeslagen*>(h->HuidigeSubForm); }
};

inline TKadRecord Record(const std::string& soort, const std::string& naam) {
  TKadRecord r;
  r.KlantSoort() = soort;
  r.Achternaam() = naam;
  r.Bedrijfsnaam() = naam + " B.V.";
  r.BoekjaarBegin() = "01012021";
  r.BoekjaarEinde() = "31122021";
  r.VaBoekjaarBegin() = "01012022";
  r.VaBoekjaarEinde() = "31122022";
  return r;
}

}  // namespace testscherm
