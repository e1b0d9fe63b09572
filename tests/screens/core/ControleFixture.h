// The fixture of the pre-send check tests: a private client with nothing
// wrong in Kad, an office with a complete sending contact, the clock on
// 15 January 2022, no main window, no sending module, the send dialog and the
// VA IB screen closed. Entries are looked up by the start of their text.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "filing/xbrl/VerzendKeuzes.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Waarschuwingen.h"
#include "platform/core/DatumTijd.h"
#include "screens/core/Controles.h"
#include "screens/core/VaIbScherm.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/StatusVelden.h"
#include "store/allowances/Toeslagen.h"
#include "store/va/VaIbRekenVariabelen.h"

class ControleTest : public ::testing::Test {
 protected:
  void SetUp() override { Herstel(); }
  void TearDown() override {
    Herstel();
    platform::KlokTest::Herstel();
  }

  // Everything back to the fixture's starting state.
  static void Herstel() {
    Kad = TKadRecord();
    GoedePersoon(Kad);
    KantoorGegevens = TKantoorGegevens();
    KantoorGegevens.ContactVoorletters = "A.";
    KantoorGegevens.ContactAchternaam = "Bakker";
    KantoorGegevens.ContactTelefoon = "020-1234567";
    KantoorGegevens.ContactBecon = "100006";
    IndienerZonderBecon = false;
    VerzendDialoogOpen = false;
    VaIbSchermOpen = false;
    HerstelHoofdvensterHaken();
    VaIbRekenVariabelen = {};
    ProgrammaDatum = "15012022";
    ZetVandaag(2022, 1, 15);
  }
  static void ZetVandaag(int jaar, int maand, int dag) {
    platform::KlokTest::Zet(platform::EncodeDate(jaar, maand, dag) + 0.5);
  }
  static void GoedePersoon(TKadRecord& r) {
    r.KlantSoort() = "p";
    r.FiscaalNummer() = "111222333";
    r.GeboorteDatum() = "01011980";
    r.Voornaam() = "J.";
    r.Achternaam() = "Jansen";
    r.Postcode() = "1234AB";
    r.VaKeuze(5026) = "n";
    r.VaKeuze(5015) = "j";
    r.VaKeuze(5016) = "j";
    r.VaIbBedrag(1003) = 40000;
    r.VaKlaar() = "j";
  }
  static void GoedBedrijf(TKadRecord& r) {
    r = TKadRecord();
    r.KlantSoort() = "v";
    r.FiscaalNummer() = "800000006";
    r.Bedrijfsnaam() = "Alfa BV";
    r.UitstelRegeling() = "e";
    r.BoekjaarBegin() = "01012021";
    r.BoekjaarEinde() = "31122021";
    r.VaBoekjaarBegin() = "01012022";
    r.VaBoekjaarEinde() = "31122022";
    r.VaVpbBedrag(6004) = 100000;
    r.VaVpbBedrag(6016) = 1000000;
    r.VaVpbBedrag(6018) = 20000;
  }

  // Runs a check routine on a fresh list.
  void Draai(const std::function<void(TWarningList&)>& routine) {
    lijst_.Wis();
    lijst_.AllesGoed = true;
    routine(lijst_);
  }
  // The first entry whose text starts with `begin`; nullptr when none.
  const TWaarschuwing* Zoek(const std::string& begin) const {
    for (int i = 0; i < lijst_.Count(); ++i) {
      const TWaarschuwing* w = lijst_.GetWaarschuwing(i);
      if (w->Tekst.rfind(begin, 0) == 0) return w;
    }
    return nullptr;
  }
  int Aantal(const std::string& begin) const {
    int n = 0;
    for (int i = 0; i < lijst_.Count(); ++i)
      if (lijst_.GetWaarschuwing(i)->Tekst.rfind(begin, 0) == 0) ++n;
    return n;
  }
  std::vector<std::string> Teksten() const {
    std::vector<std::string> t;
    for (int i = 0; i < lijst_.Count(); ++i) t.push_back(lijst_.GetWaarschuwing(i)->Tekst);
    return t;
  }

  // One case of a check table: the record state, the entry expected (niveau 0:
  // no entry starting with the text) and its page address as kept without a
  // main window.
  struct TGeval {
    const char* naam;
    std::function<void()> vul;
    std::string tekst;
    int32_t niveau;
    std::string pagina;
  };
  void ToetsGevallen(const std::vector<TGeval>& gevallen, const std::function<void(TWarningList&)>& routine) {
    for (const auto& g : gevallen) {
      SCOPED_TRACE(g.naam);
      Herstel();
      g.vul();
      Draai(routine);
      const TWaarschuwing* w = Zoek(g.tekst);
      if (g.niveau == 0) {
        EXPECT_EQ(w, nullptr) << w->Tekst;
        continue;
      }
      ASSERT_NE(w, nullptr) << g.tekst;
      EXPECT_EQ(w->Niveau, g.niveau);
      EXPECT_EQ(w->PaginaNaam, g.pagina);
      EXPECT_EQ(w->TocNr, -1);
    }
  }

  TWarningList lijst_;
};
