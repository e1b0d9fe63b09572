// The main window started offscreen on a client file in a fresh folder, with
// test screens on the client-screen base in the places of the five client
// screens, and a second workstation in its own process.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/KorNb.h"
#include "screens/KlantSchermBasis.h"
#include "screens/core/VaIbScherm.h"
#include "tests/mainwindow/QhHoofdFormFixture.h"
#include "tests/support/HulpProces.h"

namespace testscherm {

inline std::vector<std::string> logboek;

// A client screen of `paginas` pages that logs what the base asks of it.
class TProefScherm : public TKlantSchermBasis {
 public:
  TProefScherm(platform::TComponent* owner, int paginas) : TKlantSchermBasis(owner) {
    SetBounds(0, 0, 320, 220);
    boek = platform::Create<TKorNb>(this);
    boek->SetParent(this);
    boek->SetBounds(0, 0, 300, 200);
    for (int i = 0; i < paginas; ++i) boek->VoegPaginaToe("Pagina " + std::to_string(i));
  }
  void Verlaatsubform() override {
    logboek.push_back(Name() + ".verlaten na " + std::to_string(platform::MeldingTest::Getoond().size()) +
                      " meldingen");
    TKlantSchermBasis::Verlaatsubform();
  }
  TKorNb* boek = nullptr;

 protected:
  void NaStart() override { logboek.push_back(Name() + ".start " + Kad.Achternaam().Str()); }
  void VernieuwAfgeleid() override { logboek.push_back(Name() + ".vernieuw " + Kad.Achternaam().Str()); }
};

// A client of the test file: type letter and BSN; the surname is "Klant" + row.
struct TProefKlant {
  std::string soort;
  std::string bsn;
};

class KlantSchermTest : public testqh::QhHoofdFormTest {
 protected:
  void SetUp() override {
    QhHoofdFormTest::SetUp();
    logboek.clear();
    BehoudHuidigeKlant = false;
    VaIbSchermOpen = false;
    auto zet = [](TKlantScherm s, int paginas) {
      KlantSchermKlassen()[static_cast<size_t>(s)] = [paginas](platform::TComponent* o) -> TKorSubForm* {
        return platform::Create<TProefScherm>(o, paginas);
      };
    };
    zet(TKlantScherm::Uitstel, 2);
    zet(TKlantScherm::VaIb, 3);
    zet(TKlantScherm::VaVpb, 2);
    zet(TKlantScherm::Toeslagen, 8);
    zet(TKlantScherm::Uzgb, 1);
    VaIbLaatstePagina = 2;
  }
  void TearDown() override {
    ander_.reset();
    BehoudHuidigeKlant = false;
    VaIbSchermOpen = false;
    QhHoofdFormTest::TearDown();
  }
  void MaakBestand(const std::vector<TProefKlant>& klanten) {
    std::string inhoud;
    for (size_t i = 0; i < klanten.size(); ++i) {
      TKadRecord r;
      r.KlantSoort() = klanten[i].soort;
      r.FiscaalNummer() = klanten[i].bsn;
      r.Achternaam() = "Klant" + std::to_string(i);
      inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    testsupport::SchrijfBestand(uitstel_ + "/UitSchat.21", inhoud);
  }
  // The client file with one client per type letter (BSN 10000000 + row).
  void MaakKlanten(const std::vector<std::string>& soorten) {
    std::vector<TProefKlant> k;
    for (size_t i = 0; i < soorten.size(); ++i) k.push_back({soorten[i], std::to_string(100000000 + i)});
    MaakBestand(k);
  }
  // The other workstation, with the client file open.
  testsupport::THulpProces& Ander() {
    if (!ander_) {
      ander_ = std::make_unique<testsupport::THulpProces>(std::vector<std::string>{LOCKHULP_PAD, uitstel_});
      EXPECT_EQ(ander_->Doe("open 1"), "0");
    }
    return *ander_;
  }
  // The record of a row as it is on disk.
  TKadRecord OpSchijf(int32_t rij) {
    TKadRecord r;
    EXPECT_TRUE(LeesKadVanDisk(r, rij + 1, false));
    return r;
  }
  // Back to the list (the client released) and the main window closed.
  void Stop() {
    ander_.reset();
    h->NaarScherm(TKlantScherm::Klantenlijst);
    h->Free();
    h = nullptr;
    platform::Application().SetMainForm(nullptr);
    SluitIndexBestand();
    SluitKlantBestand(0);
    KlantGelocked = false;
  }
  TProefScherm* Proef() const { return dynamic_cast<TProefScherm*>(h->HuidigeSubForm); }
  std::unique_ptr<testsupport::THulpProces> ander_;
};

}  // namespace testscherm
