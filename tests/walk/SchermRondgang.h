// A tour of what an office employee sees: the real program started offscreen
// on a screen of 1280 x 1024 at 96 pixels per inch, with the main window at
// the size of a first start, and three clients (a person, a person with a
// fiscal partner, a company); every page of every client screen for each of
// them, at the preferences' font size 9 and at 1.5 times it. The layout
// check and the gallery both walk it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/Voorkeuren.h"
#include "platform/SchermMaten.h"
#include "store/clientfile/KadToegang.h"
#include "tests/walk/WandelingFixture.h"

namespace wandeling {

// The two sizes: the preferences' default and the font scaled to 1.5.
inline constexpr int RondgangGroottes[] = {9, 14};

struct TRondgangKlant {
  const char* Naam;  // as the tour names it
  int Soort;         // the item of "Klant toevoegen"
  bool Partner;
};
inline constexpr TRondgangKlant RondgangKlanten[] = {
    {"persoon", 0, false}, {"persoon met partner", 0, true}, {"bedrijf", 3, false}};

inline constexpr TKlantScherm RondgangSchermen[] = {TKlantScherm::Uitstel, TKlantScherm::VaIb, TKlantScherm::VaVpb,
                                                    TKlantScherm::Toeslagen, TKlantScherm::Uzgb};

class Rondgang : public Wandeling {
 protected:
  void SetUp() override {
    Wandeling::SetUp();
    platform::ZetSchermMaten(&scherm_);
  }
  void TearDown() override {
    Wandeling::TearDown();
    platform::ZetSchermMaten(nullptr);
  }

  // The program with the tour's clients, at the preferences' default window
  // and the font size given (as chosen in the preferences).
  void StartRondgang(int grootte) {
    // A fresh root each time, so the window opens at a first start's size.
    Wandeling::SetUp();
    ASSERT_NO_FATAL_FAILURE(Start());
    // Named so that the list's order by name is the order of input.
    int n = 0;
    for (const TRondgangKlant& k : RondgangKlanten)
      VoegKlantToe(k.Soort, "Rondgang " + std::to_string(++n) + " " + k.Naam);
    ASSERT_EQ(AantalKlantRecords, static_cast<int32_t>(std::size(RondgangKlanten)));
    for (int32_t rij = 0; rij < AantalKlantRecords; ++rij) {
      if (!RondgangKlanten[rij].Partner) continue;
      TKadRecord r;
      ASSERT_TRUE(LeesKadVanDisk(r, rij + 1, false));
      r.VaKeuze(5020) = "j";
      r.PartnerFiscaalNummer() = "444555666";
      r.PartnerGeboorteDatum() = "01021976";
      r.NaamPartner() = "Rondgang partner";
      r.BsnPartner() = "444555666";
      ASSERT_TRUE(SchrijfKadNaarDisk(r, rij + 1, true));
    }
    Stop();
    ASSERT_NO_FATAL_FAILURE(Start());
    // Each row holds its own client: the partner only where given, the company last.
    for (int32_t rij = 0; rij < AantalKlantRecords; ++rij) {
      TKadRecord r;
      ASSERT_TRUE(LeesKadVanDisk(r, rij + 1, false));
      ASSERT_EQ(r.NaamPartner().Str(), RondgangKlanten[rij].Partner ? "Rondgang partner" : "") << rij;
      ASSERT_EQ(r.KlantSoort().Str() == "v", RondgangKlanten[rij].Soort == 3) << rij;
    }
    if (grootte != 9) {
      TVoorkeurenRec v = StandaardVoorkeuren();
      v.FormGrootte = grootte;
      KlemVoorkeuren(v);
      h->PasInstellingenToe(v);
      Verwerk();
    }
  }

  using TBezoek = std::function<void(const std::string& klant, TKlantScherm scherm, const std::string& pagina)>;
  // Every page of every client screen the client has, shown as the user
  // reaches it; `bezoek` runs with the page on screen.
  void LoopSchermen(const TBezoek& bezoek) {
    for (int32_t rij = 0; rij < static_cast<int32_t>(std::size(RondgangKlanten)); ++rij) {
      const auto open = [&] {
        h->NaarScherm(TKlantScherm::Klantenlijst);
        Verwerk();
        KlikRij(rij);
        Lijst()->btnOpenen->Click();
        Verwerk();
      };
      ASSERT_NO_FATAL_FAILURE(open());
      for (TKlantScherm scherm : RondgangSchermen) {
        if (HuidigeRij != rij) {
          ASSERT_NO_FATAL_FAILURE(open());
        }
        if (!h->NaarScherm(scherm, 0)) continue;
        Verwerk();
        // A screen that is not for this client's type steps on to the next
        // client it is for: that client's pages are walked under its own row.
        if (HuidigeRij != rij) continue;
        TKorSubForm* sub = h->HuidigeSubForm;
        if (!sub) continue;
        for (int32_t p = 0; p < sub->AantalPaginas(); ++p) {
          if (!sub->PaginaGeldig(p) || !h->NaarScherm(scherm, p)) continue;
          Verwerk();
          std::string naam;
          h->HuidigeSubForm->GeefPaginaNaam(naam);
          bezoek(RondgangKlanten[rij].Naam, scherm, naam);
        }
      }
      h->NaarScherm(TKlantScherm::Klantenlijst);
      Verwerk();
    }
  }

 private:
  platform::VasteSchermMaten scherm_{1280, 1024, 96};
};

}  // namespace wandeling
