/*
 * Runs the pre-send check routines on prepared global state and reads back what they append to a
 * warning list. A test changes Kad, the office data or the clock, Draai empties the list and runs
 * one routine, and the entries are then judged by text, level and page. The tables go through
 * ToetsGevallen, which restores the starting state before each row, while tests that call Draai
 * themselves keep their changes from one run to the next. The list to append to is a global that
 * must be set during a run, so direct calls to VoegWaarschuwingToe are wrapped in a
 * THuidigeWaarschuwingLijst.
 */
#include "screens/core/Controles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing/sending/ZendraFormDLL.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/Instellingen.h"
#include "platform/core/IniFile.h"
#include "store/va/BerekenVa.h"
#include "store/clientfile/KadToegang.h"
#include "tests/screens/core/ControleFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using PreSendChecks = ControleTest;

// A table of contents of captions and key texts, as the main window keeps it.
struct TToc {
  // Two parallel lists: the same index in both stands for the same page, so either lookup yields a
  // usable page number.
  std::vector<std::string> titels, sleutels;
  void Installeer() {
    auto zoek = [](const std::vector<std::string>& lijst) {
      // The lookup keeps a reference to the member list, not a copy, so the TToc must stay alive
      // for as long as the hooks can be called.
      return [&lijst](const std::string& tekst, int32_t& index) {
        // The first entry that contains the text wins, so the order of the list matters when a
        // text occurs more than once. Without a match `index` is left untouched.
        for (size_t i = 0; i < lijst.size(); ++i)
          if (lijst[i].find(tekst) != std::string::npos) {
            index = static_cast<int32_t>(i);
            return true;
          }
        return false;
      };
    };
    HoofdvensterHaken().ZoekTocOpTitel = zoek(titels);
    HoofdvensterHaken().ZoekTocOpSleutel = zoek(sleutels);
  }
};

TEST_F(PreSendChecks, APageIsResolvedByCaptionThenByKeyAndKeptAsWrittenWhenNotFound) {
  // "Status" is found among the captions at index 3. "\Box 3" includes the backslash, which no
  // caption has, so it is found through the key at index 4.
  TToc toc{{"Klantenlijst", "Uitstel", "Vaste gegevens", "Status", "Box 3 Sparen/beleggen"},
           {"Klantenlijst", "Uitstel", "Uitstel\\Vaste gegevens", "Uitstel\\Status", "VA IB\\Box 3 Sparen/beleggen"}};
  Draai([](TWarningList& l) {
    THuidigeWaarschuwingLijst huidig(l);
    VoegWaarschuwingToe(8, "zonder hoofdvenster", "\\Box 3");
  });
  // Without the hooks there is nothing to search, so the number is -1 and the page text is kept
  // exactly as it was passed.
  EXPECT_EQ(lijst_.GetWaarschuwing(0)->TocNr, -1);
  EXPECT_EQ(lijst_.GetWaarschuwing(0)->PaginaNaam, "\\Box 3");

  toc.Installeer();
  Draai([](TWarningList& l) {
    THuidigeWaarschuwingLijst huidig(l);
    VoegWaarschuwingToe(8, "titel", "Status");
    VoegWaarschuwingToe(8, "sleutel", "\\Box 3", "Box_3");
    VoegWaarschuwingToe(8, "onbekend", "\\Nergens");
    VoegWaarschuwingToe(2, "geen pagina");
  });
  // Stops here when an entry is missing, because the lines below dereference the entries by
  // position.
  ASSERT_EQ(lijst_.Count(), 4);
  const TWaarschuwing* titel = lijst_.GetWaarschuwing(0);
  // A page that was resolved is held by its number alone and its text is emptied. An entry has one
  // of the two, or neither when no page was given.
  EXPECT_EQ(titel->TocNr, 3);
  EXPECT_EQ(titel->PaginaNaam, "");
  const TWaarschuwing* sleutel = lijst_.GetWaarschuwing(1);
  EXPECT_EQ(sleutel->TocNr, 4);
  EXPECT_EQ(sleutel->PaginaNaam, "");
  EXPECT_EQ(sleutel->HelpOnderwerp, "Box_3");
  EXPECT_EQ(lijst_.GetWaarschuwing(2)->TocNr, -1);
  EXPECT_EQ(lijst_.GetWaarschuwing(2)->PaginaNaam, "\\Nergens");
  EXPECT_EQ(lijst_.GetWaarschuwing(3)->TocNr, -1);
  EXPECT_TRUE(lijst_.AllesGoed);
}

TEST_F(PreSendChecks, OnlyALevelNineEntryClearsTheAllClearFlagAndTheCurrentListEndsWithTheRun) {
  for (int32_t niveau : {2, 7, 8}) {
    Draai([niveau](TWarningList& l) {
      THuidigeWaarschuwingLijst huidig(l);
      VoegWaarschuwingToe(niveau, "x");
    });
    EXPECT_TRUE(lijst_.AllesGoed) << niveau;
  }
  Draai([](TWarningList& l) {
    THuidigeWaarschuwingLijst huidig(l);
    VoegWaarschuwingToe(9, "x");
  });
  EXPECT_FALSE(lijst_.AllesGoed);
  // This routine makes the list current by itself. The null pointer afterwards shows that it also
  // let go of it, so a later message cannot end up in a list whose run is over.
  Draai(WaarschuwingenVaIb);
  EXPECT_EQ(HuidigeWaarschuwingLijst, nullptr);
  // Outside a run nothing is appended anywhere.
  VoegWaarschuwingToe(9, "buiten een run");
  EXPECT_EQ(Zoek("buiten een run"), nullptr);
}

TEST_F(PreSendChecks, TheModuleVersionRow) {
  // Version 0 stands for no module and gives a notice without a version number. A version below
  // 13.3 gives a warning that names it, and 13.3 itself is enough. The values are long double,
  // with the suffix L, because 13.3 as a double is a slightly different number and could fall on
  // the wrong side of the limit.
  const struct {
    long double versie;
    int32_t niveau;
    const char* tekst;
  } gevallen[] = {
      {0, 2, "Voor VA verzending is Zendra (Zendra) versie 13.3 (of hoger) nodig."},
      {13.2L, 8, "Voor VA verzending is Zendra (Zendra) versie 13.3 (of hoger) nodig. Uw huidige versie is 13.2"},
      {13.3L, 0, ""},
      {14, 0, ""},
  };
  for (const auto& g : gevallen) {
    Draai([&g](TWarningList& l) {
      THuidigeWaarschuwingLijst huidig(l);
      ControleerZendraVersie(g.versie);
    });
    // Stricter than the zero level of ToetsGevallen: the whole list must be empty here, not just
    // free of one text.
    if (g.niveau == 0) {
      EXPECT_EQ(lijst_.Count(), 0) << static_cast<double>(g.versie);
      continue;
    }
    ASSERT_EQ(lijst_.Count(), 1);
    EXPECT_EQ(lijst_.GetWaarschuwing(0)->Niveau, g.niveau);
    EXPECT_EQ(lijst_.GetWaarschuwing(0)->Tekst, g.tekst);
    EXPECT_EQ(lijst_.GetWaarschuwing(0)->PaginaNaam, "");
  }
}

TEST_F(PreSendChecks, TheSendingContactRows) {
  const std::string versie = "Voor VA verzending";
  // Rows match by the start of the text, so other entries may stand beside the expected one; the
  // version notice does so throughout, as no module is started. The phone number is reduced to its
  // digits before it is measured: "0031-20-123456789" has 4 + 2 + 9 = 15, one too many, and the
  // text shows the first 14. "020 - 123 45 67" leaves 10 and passes.
  ToetsGevallen(
      {
          {"module not started", [] {}, versie, 2, ""},
          {"complete contact", [] {}, "Vul de naam", 0, ""},
          {"no initials", [] { KantoorGegevens.ContactVoorletters = ""; },
           "Vul de naam en voorletter in van de contactpersoon ", 9, ""},
          {"no surname", [] { KantoorGegevens.ContactAchternaam = ""; }, "Vul de naam en voorletter", 9, ""},
          {"bad Becon", [] { KantoorGegevens.ContactBecon = "12-3457"; }, "Ongeldig beconnumer (12-3457)", 9, ""},
          {"Becon with separators", [] { KantoorGegevens.ContactBecon = "100.006"; }, "Ongeldig beconnumer", 0, ""},
          {"ten digits with a dash and blanks", [] { KantoorGegevens.ContactTelefoon = "020 - 123 45 67"; },
           "Telefoon contactpersoon", 0, ""},
          {"15 digits", [] { KantoorGegevens.ContactTelefoon = "0031-20-123456789"; },
           "Telefoon contactpersoon voor VA mag niet langer zijn dan 14 tekens. Verzonden wordt 00312012345678", 8, ""},
          {"no digit", [] { KantoorGegevens.ContactTelefoon = "geen"; },
           "Vul het telefoonnummer in van de contactpersoon Verzonden wordt zonder punten/spaties/streepjes e.d.", 9,
           ""},
      },
      ControleerVerzendContact);

  // Sending without a Becon number: no contact entry, whatever the contact holds.
  Herstel();
  // Empties the whole contact, which would give several entries if it were checked. A count of
  // one, with the version notice as that entry, shows that the flag skips all of the contact
  // checks.
  KantoorGegevens = TKantoorGegevens();
  IndienerZonderBecon = true;
  Draai(ControleerVerzendContact);
  ASSERT_EQ(lijst_.Count(), 1);
  EXPECT_EQ(Zoek(versie), lijst_.GetWaarschuwing(0));
}

// Exports of a stand-in module library, for the host's test loader.
intptr_t MaakModule(intptr_t) { return 7; }
// Answers for all exports other than CreateZendra. It returns 0, whereas creating the module
// returns 7.
intptr_t Niets(intptr_t) { return 0; }

TEST_F(PreSendChecks, TheVersionOfTheStartedModuleIsChecked) {
  namespace fs = std::filesystem;
  // Builds a module installation in a new folder: the files' contents do not matter because the
  // loader is replaced below, but ZENDRA.INI does, since it supplies version 13.2.
  const std::string root = testsupport::NieuweMap("zendra");
  const std::string data = root + "/data/", prog = root + "/prog/";
  fs::create_directories(data);
  fs::create_directories(prog);
  testsupport::SchrijfBestand(prog + "Zendra2002.dll", "x");
  testsupport::SchrijfBestand(prog + "ZendraVeltra.exe", "x");
  testsupport::SchrijfBestand(prog + "ZENDRA.INI", "[Zendra]\r\nZendraMode=Veltra\r\nVersie=13.2\r\n");
  // The folder of the local settings file may not exist yet, and it must before the two paths can
  // be written.
  fs::create_directories(fs::path(GeefLokaleIniNaam()).parent_path());
  platform::TIniFile(GeefLokaleIniNaam()).WriteString("Bapi", "Bapi_DIR", data);
  platform::TIniFile(GeefLokaleIniNaam()).WriteString("Bapi", "Bapi_DIR_PROG", prog);
  // Stored module settings are wiped after each change to the settings file, here and at the end,
  // so that the next use reads the file again.
  WisZendraOpslag();
  // The handle is an arbitrary number other than zero. That works because the lookup and the
  // release are replaced as well, so the platform does not get to see it.
  ZendraDLL().Lader.Laad = [](const std::string&, int&) -> uintptr_t { return 100; };
  ZendraDLL().Lader.Zoek = [](uintptr_t, const std::string& naam) -> void* {
    return reinterpret_cast<void*>(naam == "CreateZendra" ? &MaakModule : &Niets);
  };
  ZendraDLL().Lader.GeefVrij = [](uintptr_t) {};
  ASSERT_TRUE(ZendraDLL().Laden(0));

  Draai(ControleerVerzendContact);
  const TWaarschuwing* w = Zoek("Voor VA verzending");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Niveau, 8);
  // "is 13.2" is seven characters long, so this compares just the end of the text, where the
  // version found is named.
  EXPECT_EQ(w->Tekst.substr(w->Tekst.size() - 7), "is 13.2");

  // The module is closed while the test loader is still in place. In the reverse order the made-up
  // handle 100 would go to the platform's own release function.
  ZendraDLL().Sluiten();
  ZendraDLL().Lader = PlatformLader();
  fs::remove(GeefLokaleIniNaam());
  WisZendraOpslag();
  Draai(ControleerVerzendContact);
  EXPECT_EQ(Zoek("Voor VA verzending")->Niveau, 2);
}

TEST_F(PreSendChecks, TheCorporateTaxRows) {
  const std::string vpb = "VA VPB\\Schatting", vragen = "VA VPB\\Vragen vooraf";
  // Makes the setup step of a table row: a valid company first, then the row's change to it.
  // `extra` is captured by value because the returned function outlives this call.
  auto bedrijf = [](std::function<void(TKadRecord&)> extra) {
    return [extra] {
      GoedBedrijf(Kad);
      extra(Kad);
    };
  };
  // Fills in a complete functional-currency scheme. The rows that use it then spoil one field, so
  // that the expected entry has one cause.
  auto valuta = [](TKadRecord& r) {
    r.VaKeuze(5014) = "j";
    r.VaTekst50(2004) = "USD";
    r.VaVpbBedrag(6011) = 1.1L;
    r.VaVpbBedrag(6006) = 1;
  };
  // A valid company has an extension book year ending on 31 December 2021 and a VA book year
  // starting on 1 January 2022, which connect. Starting on 1 February 2022 leaves a month's gap
  // and gives code 34. The two rows on the clock sit on either side of the opening day: 31
  // December is too early, 1 January is not.
  ToetsGevallen(
      {
          {"valid fiscal number", bedrijf([](TKadRecord&) {}), "VA VPB 2022 voor 8000 00 006 Alfa BV", 2, ""},
          {"invalid fiscal number", bedrijf([](TKadRecord& r) { r.FiscaalNummer() = "123456789"; }),
           "Ongeldig fiscaal nummer ", 9, ""},
          {"currency without rate", bedrijf([&](TKadRecord& r) { valuta(r); r.VaVpbBedrag(6011) = 0; }),
           "Valutakoers moet ingevuld zijn", 9, vpb},
          {"currency without code", bedrijf([&](TKadRecord& r) { valuta(r); r.VaTekst50(2004) = ""; }),
           "Valutacode functionele valuta moet ingevuld zijn", 9, vpb},
          {"ISK", bedrijf([&](TKadRecord& r) { valuta(r); r.VaTekst50(2004) = "ISK"; }),
           "Valutacode functionele valuta ISK in 2022 niet meer toegestaan", 9, vpb},
          {"no currency scheme", bedrijf([](TKadRecord& r) { r.VaTekst50(2004) = "ISK"; }), "Valutacode", 0, ""},
          {"loss above the maximum", bedrijf([](TKadRecord& r) { r.VaVpbBedrag(6007) = 1250000; }),
           "Opgegeven verlies (1.250.000) hoger dan maximaal toegestaan", 9, vpb},
          {"prepaid above the maximum", bedrijf([](TKadRecord& r) { r.VaVpbBedrag(6001) = 25000; }),
           "Opgegeven te verrekenen voorheffingen (25.000) hoger dan maximaal toegestaan", 9, vpb},
          {"today 31122021", [] { GoedBedrijf(Kad); ZetVandaag(2021, 12, 31); },
           "VA VPB2022 insturen op 31122021 is te vroeg. Poort gaat 1 januari 2022 open.", 9, ""},
          {"today 01012022", [] { GoedBedrijf(Kad); ZetVandaag(2022, 1, 1); }, "VA VPB2022 insturen", 0, ""},
          {"no amounts", bedrijf([](TKadRecord& r) { r.VaVpbBedrag(6004) = 0; }), "Geen bedragen ingevuld", 8, ""},
          {"extension book year not filled", bedrijf([](TKadRecord& r) { r.BoekjaarEinde() = ""; }),
           UitstelFoutTekst(25, 2021), 8, vragen},
          // The VA book year must start the day after the extension book year ends.
          {"error code 34", bedrijf([](TKadRecord& r) { r.VaBoekjaarBegin() = "01022022"; r.VaBoekjaarEinde() = "31012023"; }),
           UitstelFoutTekst(34, 2022), 9, vragen},
          {"error code 34, the scheme does not apply",
           bedrijf([](TKadRecord& r) {
             r.VaBoekjaarBegin() = "01022022";
             r.VaBoekjaarEinde() = "31012023";
             r.BoekjaarEinde() = "";
             // This choice marks the scheme as not applicable. It suppresses the entry although
             // the book years still do not connect.
             r.VaKeuze(5056) = "j";
           }),
           UitstelFoutTekst(34, 2022), 0, ""},
      },
      ControleerVaVpb);
}

TEST_F(PreSendChecks, TheNotApplicableBoxSilencesEveryExtensionCode) {
  GoedBedrijf(Kad);
  Kad.BoekjaarEinde() = "";
  Kad.VaKeuze(5056) = "j";
  Draai(ControleerVaVpb);
  EXPECT_EQ(Zoek(UitstelFoutTekst(25, 2021)), nullptr);
  // Clears the choice and leaves the rest of the record as it was, so the entry that now appears
  // shows that the choice alone held it back.
  Kad.VaKeuze(5056) = "";
  Draai(ControleerVaVpb);
  EXPECT_NE(Zoek(UitstelFoutTekst(25, 2021)), nullptr);
}

TEST_F(PreSendChecks, TheCorporateTaxTestBuildAddsNothingAndChangesNothing) {
  GoedBedrijf(Kad);
  Kad.VaKeuze(5014) = "j";
  Kad.VaTekst50(2004) = "USD";
  Kad.VaVpbBedrag(6011) = 1.1L;
  // The check works on the global record, so a copy is needed to show that building the message
  // left no field changed.
  const TKadRecord voor = Kad;
  Draai(ControleerVaVpb);
  // Compares the complete list, so an additional entry from the trial build would fail here,
  // whatever its text.
  EXPECT_EQ(Teksten(), std::vector<std::string>{"VA VPB 2022 voor 8000 00 006 Alfa BV"});
  EXPECT_TRUE(Kad == voor);
  // A record that cannot become a message adds no entry of the build either.
  Kad.VaBoekjaarBegin() = "1x";
  // Calls the duplicate check directly, so entries of the other corporate tax checks cannot blur
  // the count. A start date that is not a date is passed over in silence here.
  Draai(ControleerVaVpbDubbel);
  EXPECT_EQ(lijst_.Count(), 0);
}

TEST_F(PreSendChecks, TheExtensionRows) {
  // The clock stands in January 2022, so 30 September 2021 lies before the current calendar year
  // and 1 May 2022 does not. The missing book-year end is level 9 here and points to the extension
  // page, while ControleerVaVpb reports the same text at level 8 with its own page. A private
  // client is not asked for it.
  ToetsGevallen(
      {
          {"Uitstel tot 30092021 in the scheme", [] { Kad.UitstelRegeling() = "e"; Kad.UitstelTot() = "30092021"; },
           "Datum 'Uitstel tot' ligt voor het huidige kalenderjaar", 8, "Uitstel\\Status"},
          {"Uitstel tot 30092021 outside the scheme", [] { Kad.UitstelRegeling() = "n"; Kad.UitstelTot() = "30092021"; },
           "Datum 'Uitstel tot'", 0, ""},
          {"Uitstel tot in 2022", [] { Kad.UitstelRegeling() = "a"; Kad.UitstelTot() = "01052022"; },
           "Datum 'Uitstel tot'", 0, ""},
          {"company without book-year end", [] { GoedBedrijf(Kad); Kad.BoekjaarEinde() = ""; },
           UitstelFoutTekst(25, 2021), 9, "Uitstel\\Vaste gegevens"},
          {"person without book year", [] { Kad.BoekjaarEinde() = ""; }, UitstelFoutTekst(25, 2021), 0, ""},
      },
      ControleerUitstel);
}

TEST_F(PreSendChecks, TheDuplicateEntriesOfTheIncomeTaxMessageOnlyWhileTheSendDialogIsOpen) {
  // Two identical lines of income taxed elsewhere make two identical tuples.
  for (int r : {1, 2}) {
    Kad.InkomensgridOmschrijving(1, r) = "Loon Duitsland";
    Kad.InkomensgridLand(1, r) = "DEU";
    Kad.InkomensgridBedrag(1, r, 1) = 5000;
  }
  // The content check works on computed amounts, so the computation runs after the lines are
  // filled in.
  BerekenVa();
  Draai(ControleerVaIbInhoud);
  EXPECT_EQ(Aantal("Meerdere regels met dezelfde inhoud"), 0);
  // The duplicates were already there in the run above; this flag is the one thing that changes
  // before the second run.
  VerzendDialoogOpen = true;
  Draai(ControleerVaIbInhoud);
  const TWaarschuwing* w = Zoek("Meerdere regels met dezelfde inhoud");
  ASSERT_NE(w, nullptr) << ::testing::PrintToString(Teksten());
  EXPECT_EQ(w->Niveau, 9);
  EXPECT_EQ(w->PaginaNaam, "");
  EXPECT_FALSE(lijst_.AllesGoed);
}

TEST_F(PreSendChecks, TheStoreStatusRulesRunTheRealChecks) {
  // The store reaches the computation through a hook, which is set to the real one here so that
  // the status is based on real amounts.
  BerekenVaHaak = BerekenVa;
  // The real checks are handed over as an argument and the verdict is stored in the record: 5044
  // is "n" when nothing blocks sending and "j" when something does, as with the missing surname
  // below.
  BepaalVaStatus(VaControles());
  EXPECT_EQ(Kad.VaIbBedrag(1185), 1);
  EXPECT_EQ(Kad.VaKeuze(5044), "n");
  Kad.Achternaam() = "";
  BepaalVaStatus(VaControles());
  EXPECT_EQ(Kad.VaKeuze(5044), "j");

  // Replaces the private client by a company, which starts with an empty 5044. The "n" must
  // therefore come from this run and not from an earlier one.
  GoedBedrijf(Kad);
  BepaalVaStatus(VaControles());
  EXPECT_EQ(Kad.VaKeuze(5044), "n");
  Kad.FiscaalNummer() = "123456789";
  BepaalVaStatus(VaControles());
  EXPECT_EQ(Kad.VaKeuze(5044), "j");
}

}  // namespace
