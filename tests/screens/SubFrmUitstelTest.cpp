// The extension screen in the main window offscreen: what it shows by client
// type, its computations, the request checks, the tax-office list, leaving the
// scheme and the motivation dialog, and a user's way in from the client list.
#include <gtest/gtest.h>

#include <functional>

#include "framework/KleurSchema.h"
#include "framework/VarList.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "platform/Simulatie.h"
#include "screens/DlgUitstel.h"
#include "screens/KlantSchermen.h"
#include "screens/SubFrmUitstel.h"
#include "screens/core/UitstelRegels.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/tables/InspectieTabel.h"
#include "tests/screens/KlantSchermFixture.h"

using namespace platform;
using namespace testscherm;

namespace {

using TVul = std::function<void(TKadRecord&)>;

// The control has a binding in the binding list.
bool Gebonden(const TControl* c) {
  // The search starts at entry 1 and stops before Gebruikt, so entry 0 is not looked at. Controls
  // are compared by address, not by name.
  for (int i = 1; i < VarList->Gebruikt(); ++i)
    if (VarList->GeefEntry(i)->Control == c) return true;
  return false;
}

// Open prepares the file and enters the screen, Wijzig sets off a computation. The tests read and
// change the client through the shared `Kad`, so a direct change there shows on the screen only
// after a handler or Wijzig has run.
class UitstelSchermTest : public KlantSchermTest {
 protected:
  void SetUp() override {
    KlantSchermTest::SetUp();
    // Only the slot of this screen is filled. The last test replaces the registry because it also
    // starts from the real client list.
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::Uitstel)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmUitstel>(o);
    };
  }
  // One client per filler (surname "Klant" + row, BSN 111222333), the main
  // window started and "Uitstel" entered on row `rij` and page `pagina`.
  TsubFrmUitstel* Open(const std::vector<TVul>& vullers, int32_t rij = 0, int32_t pagina = -1) {
    std::string inhoud;
    for (size_t i = 0; i < vullers.size(); ++i) {
      TKadRecord r;
      r.KlantSoort() = "p";
      r.FiscaalNummer() = "111222333";
      r.Achternaam() = "Klant" + std::to_string(i);
      // The filler runs after the defaults and can therefore replace type, number and surname.
      vullers[i](r);
      inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    testsupport::SchrijfBestand(uitstel_ + "/UitSchat.21", inhoud);
    Start();
    // Rows count from zero and records in the file from one, so row 0 is record 1. Both the row
    // and `Kad` must be set before NaarScherm, which enters the screen for that client.
    HuidigeRij = rij;
    EXPECT_TRUE(LeesKadVanDisk(Kad, rij + 1, false));
    EXPECT_TRUE(h->NaarScherm(TKlantScherm::Uitstel, pagina));
    Application().ProcessAlleBerichten();
    return dynamic_cast<TsubFrmUitstel*>(h->HuidigeSubForm);
  }
  // A change on the page as the user makes it: the cycle with its computation.
  void Wijzig(TsubFrmUitstel* s) {
    s->DataGewijzigd();
    Application().ProcessAlleBerichten();
  }
};

// Only "v" gets the company page and the company name as heading. An empty type falls back to the
// page for persons, but shows an extra label. The expected personal names end in a space, which is
// part of the comparison.
TEST_F(UitstelSchermTest, TheNameAndAddressPageFollowsTheType) {
  struct Geval {
    const char* soort;
    int nawPagina;
    const char* typeTekst;
    const char* kop;
  };
  for (const Geval& g : {Geval{"p", 0, "Particulier", "J. van Klant0 "}, Geval{"d", 0, "Dga of partner ondernemer", "J. van Klant0 "},
                         Geval{"o", 0, "Ondernemer (met winst)", "J. van Klant0 "},
                         Geval{"v", 1, "Vennootschap", "Klant BV"}, Geval{"", 0, "Niet ingevuld", "J. van Klant0 "}}) {
    SCOPED_TRACE(g.soort);
    TsubFrmUitstel* s = Open({[&](TKadRecord& r) {
      r.KlantSoort() = g.soort;
      r.Voornaam() = "J.";
      r.Tussenvoegsel() = "van";
      r.Bedrijfsnaam() = "Klant BV";
    }});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nbNawIBofVPB->PageIndex(), g.nawPagina);
    EXPECT_EQ(s->lblTypeKlant->Caption(), g.typeTekst);
    EXPECT_EQ(s->lblGeenKlantType->Visible(), std::string(g.soort).empty());
    EXPECT_EQ(s->lblNaam->Caption(), g.kop);
    EXPECT_EQ(s->clRecNoIB->Caption(), "1");
    // Only the shown page's controls are bound.
    EXPECT_EQ(Gebonden(s->kgNaam_VpB), g.nawPagina == 1);
    EXPECT_EQ(Gebonden(s->kgVoornaam), g.nawPagina == 0);
    Stop();
  }
}

// A "b" client gets the company page, although the type label still reads "Particulier" as it did
// on entry.
TEST_F(UitstelSchermTest, ATypeBClientShowsTheCompanyPageAndKeepsItsTypeLabel) {
  TsubFrmUitstel* s = Open({[](TKadRecord& r) { r.Bedrijfsnaam() = "Holding BV"; }});
  ASSERT_EQ(s->lblTypeKlant->Caption(), "Particulier");
  // The type is put in the record directly and the exit handler called by hand, because the radio
  // group has no answer for "b"; its ItemIndex is -1 at the end.
  Kad.KlantSoort() = "b";
  MeldingTest::Antwoord(mrYes);
  s->ergTypeKlant_IBExit();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
  EXPECT_EQ(s->nbNawIBofVPB->PageIndex(), 1);
  EXPECT_EQ(s->lblTypeKlant->Caption(), "Particulier");
  EXPECT_EQ(s->lblNaam->Caption(), "Holding BV");
  // The remembered type is what a No goes back to. It must have moved from "p" to "b" after the
  // Yes, or the refusal below would restore the wrong type.
  EXPECT_EQ(s->OnthoudenSoort(), "b");
  // The company page's controls are bound now.
  EXPECT_TRUE(Gebonden(s->kgNaam_VpB));
  EXPECT_FALSE(Gebonden(s->kgVoornaam));
  // Answered No, a type change to "v" puts "b" back.
  Kad.KlantSoort() = "v";
  MeldingTest::Antwoord(mrNo);
  s->ergTypeKlant_IBExit();
  EXPECT_EQ(Kad.KlantSoort().Str(), "b");
  EXPECT_EQ(s->ergTypeKlant_IB->ItemIndex(), -1);
}

// Each round changes birth date and number together, so one computation covers both results. The
// postcode is the same in all rounds and must come back in capitals.
TEST_F(UitstelSchermTest, ComputingPageZeroGivesTheAgeThePostcodeAndTheBsnCheck) {
  struct Geval {
    const char* geboren;
    const char* leeftijd;
    const char* bsn;
    const char* controle;
  };
  // 2022 minus 1980 is 42, but the birthday in June is still to come, so the age is 41. A birth
  // date after 1 January 2022 counts as not filled in. 111222333 passes the eleven test: its
  // weighted sum is 66, or 6 times 11. 123456789 gives 147, which leaves 4.
  for (const Geval& g : {Geval{"15061980", "Lft. 1-1-22 = 41 jaar", "111222333", ""},
                         Geval{"", "(Niet ingevuld)", "123456789", "<< Onjuist BSN"},
                         Geval{"01012030", "(Niet ingevuld)", "111222333", ""}}) {
    SCOPED_TRACE(g.geboren);
    TsubFrmUitstel* s = Open({[&](TKadRecord& r) {
      r.GeboorteDatum() = g.geboren;
      r.FiscaalNummer() = g.bsn;
      r.Postcode() = "1234ab";
    }});
    Wijzig(s);
    EXPECT_EQ(s->lblLeeftijd1->Caption(), g.leeftijd);
    EXPECT_EQ(s->lblSofiCheckIB->Caption(), g.controle);
    EXPECT_EQ(s->lblSofiCheckVPB->Caption(), g.controle);
    EXPECT_EQ(Kad.Postcode().Str(), "1234AB");
    Stop();
  }
}

TEST_F(UitstelSchermTest, ComputingTheStatusPageStoresTheMediaAndListsTheChecks) {
  struct Geval {
    const char* naam;
    TVul vul;
    // Lines that must be in the panel and lines that must not. Other lines may appear without
    // failing the case.
    std::vector<std::string> moet, nietMoet;
  };
  // The first two cases have the same book year, ending on 30 June, and differ only in the other
  // extension: "n" brings this line, "d" does not.
  const std::string apart = "Kies bij Uitstelregeling voor Apart voor een boekjaar dat niet op 31-12 eindigt";
  const std::string papier = "Uitstel aanvragen op papier alleen mogelijk voor individueel uitstel";
  const std::vector<Geval> gevallen = {
      {"electronic, broken year, nvt",
       [](TKadRecord& r) {
         r.KlantSoort() = "v";
         r.UitstelRegeling() = "e";
         r.OverigUitstel() = "n";
         r.BoekjaarBegin() = "01072020";
         r.BoekjaarEinde() = "30062021";
       },
       {apart},
       {}},
      {"electronic, broken year, individual",
       [](TKadRecord& r) {
         r.KlantSoort() = "v";
         r.UitstelRegeling() = "e";
         r.OverigUitstel() = "d";
         r.BoekjaarBegin() = "01072020";
         r.BoekjaarEinde() = "30062021";
       },
       {},
       {apart}},
      {"paper, nvt", [](TKadRecord& r) {
         r.UitstelRegeling() = "p";
         r.OverigUitstel() = "n";
       },
       {papier},
       {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TsubFrmUitstel* s = Open({[&](TKadRecord& r) {
                                // Set before the case's own filler, so that every case starts from
                                // the same medium. The screen reads "e" as number 5, and the
                                // record holds "d" after the computation.
                                r.VerzendMedium() = "e";
                                g.vul(r);
                              }},
                             0, 1);
    ASSERT_EQ(s->HuidigePagina(), 1);
    EXPECT_EQ(s->MediumNr, 5);
    Wijzig(s);
    EXPECT_EQ(Kad.VerzendMedium().Str(), "d");
    // The expected value comes from the rule function itself, so this checks that the screen
    // stores its result, not the rule.
    EXPECT_EQ(Kad.UitstelVerzoekWijze().Str(), VerzoekWijze(Kad.UitstelRegeling().Str()));
    for (const std::string& r : g.moet)
      EXPECT_NE(std::find(s->FoutRegels.begin(), s->FoutRegels.end(), r), s->FoutRegels.end()) << r;
    for (const std::string& r : g.nietMoet)
      EXPECT_EQ(std::find(s->FoutRegels.begin(), s->FoutRegels.end(), r), s->FoutRegels.end()) << r;
    // The panel and the list go together: no lines means no panel.
    EXPECT_EQ(s->pnlFout->Visible(), !s->FoutRegels.empty());
    Stop();
  }
}

TEST_F(UitstelSchermTest, AMarkedRecordStartsThePanelWithTheDeletionLines) {
  TsubFrmUitstel* s = Open({[](TKadRecord& r) { r.VerwijderTeken() = "*"; }});
  Wijzig(s);
  // Fatal, as the lines below index the list. The texts are compared with their padding spaces.
  ASSERT_GE(s->FoutRegels.size(), 4u);
  EXPECT_EQ(s->FoutRegels[0], " Record is gemarkeerd           ");
  EXPECT_EQ(s->FoutRegels[2], " Opheffen = F6                  ");
  EXPECT_TRUE(s->pnlFout->Visible());
  EXPECT_EQ(s->EtiFout->Font().Color(), KleurAttentie);
}

TEST_F(UitstelSchermTest, TheTaxOfficeListPreselectsPicksAndGivesTheShortcutsBack) {
  std::string kantoor96;
  // Offices count from 1 and list items from 0, so office 96 must be preselected at index 95. The
  // last one also shows that the whole list was searched.
  InspectieTekst(96, kantoor96);
  TsubFrmUitstel* s = Open({[&](TKadRecord& r) { r.Inspectie() = kantoor96; }});
  // Kept for the comparison after closing. It must not be 0, or a restored shortcut could not be
  // told from a cleared one.
  const TShortCut lijstToets = h->acHuidigeKlanten->ShortCut();
  ASSERT_NE(lijstToets, 0);
  s->kgInspectie->SetFocus();
  // The handler takes the key by reference, so a variable is needed.
  uint16_t f9 = VK_F9;
  s->kgInspectieKeyDown(f9);
  Application().ProcessAlleBerichten();
  ASSERT_TRUE(s->lbInspectie->Visible());
  EXPECT_EQ(s->lbInspectie->Items().Count(), 96);
  EXPECT_EQ(s->lbInspectie->ItemIndex(), 95);
  EXPECT_EQ(s->lbInspectie->Left(), s->kgInspectie->Left() + 150);
  EXPECT_EQ(s->lbInspectie->Top(), s->kgInspectie->Top() - 150);
  EXPECT_EQ(s->lbInspectie->Height(), 200);
  // While the list is open it needs Escape for itself, and that is the normal shortcut of
  // acOverzichten. The client actions are off too, so the record cannot change under an open list.
  EXPECT_EQ(h->acOverzichten->ShortCut(), 0);
  EXPECT_EQ(h->acHuidigeKlanten->ShortCut(), 0);
  EXPECT_FALSE(h->AcVorigeKlant->Enabled());
  EXPECT_FALSE(h->acVolgendeklant->Enabled());
  // Type-ahead, then Enter takes the office.
  char letter = 'H';
  s->lbInspectieKeyPress(letter);
  // The same lookup gives the expected index, so the test does not depend on the order of the
  // table.
  const int32_t gekozen = InspectieBijLetter('H');
  ASSERT_GE(gekozen, 0);
  EXPECT_EQ(s->lbInspectie->ItemIndex(), gekozen);
  uint16_t enter = VK_RETURN;
  s->lbInspectieKeyDown(enter);
  Application().ProcessAlleBerichten();
  EXPECT_FALSE(s->lbInspectie->Visible());
  EXPECT_EQ(Kad.Inspectie().Str(), s->lbInspectie->Items()[gekozen]);
  EXPECT_EQ(h->acOverzichten->ShortCut(), ShortCut(VK_ESCAPE, 0));
  EXPECT_EQ(h->acHuidigeKlanten->ShortCut(), lijstToets);
  EXPECT_TRUE(h->AcVorigeKlant->Enabled());
  EXPECT_TRUE(h->acVolgendeklant->Enabled());
  std::string adres, postcode, naam, telefoon, plaats, bezoek;
  InspectieAdres(Kad.Inspectie().Str(), "B", adres, postcode, naam, telefoon, plaats, bezoek);
  // rfind with position 0 finds a match only at the very start, so the caption must begin with the
  // address and may go on after it.
  EXPECT_EQ(s->lblBezoekAdres->Caption().rfind(adres, 0), 0u);
  // A double click on the grid opens it; Esc closes it and changes nothing.
  s->kgInspectieDblClick();
  ASSERT_TRUE(s->lbInspectie->Visible());
  EXPECT_EQ(s->lbInspectie->ItemIndex(), gekozen);
  uint16_t esc = VK_ESCAPE;
  s->lbInspectieKeyDown(esc);
  EXPECT_FALSE(s->lbInspectie->Visible());
  EXPECT_EQ(Kad.Inspectie().Str(), s->lbInspectie->Items()[gekozen]);
}

// No leaves the scheme as it was. Yes resets the status, sets the scheme to "n", dates the
// feedback today and writes the remark.
TEST_F(UitstelSchermTest, LeavingTheSchemeAsksAndShowsTheRemarkAtTheNextComputation) {
  TsubFrmUitstel* s = Open({[](TKadRecord& r) {
                              r.UitstelRegeling() = "e";
                              r.UitstelStatus() = 3;
                            }},
                           0, 1);
  MeldingTest::Antwoord(mrNo);
  s->btnIB_UitstelAfgewezenClick();
  EXPECT_EQ(Kad.UitstelRegeling().Str(), "e");
  MeldingTest::Antwoord(mrYes);
  s->btnIB_UitstelAfgewezenClick();
  // The refused question counts too, so the one that was answered Yes is at index 1.
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst,
            "Met deze knop wordt de klant UIT de uitstelregeling gehaald.\n\r\n\rAls u Ja kiest, wordt: \n\r"
            "- Terugkoppeling op uitstel: Vandaag\n\r- Uitstelregeling: Niet ");
  EXPECT_EQ(MeldingTest::Getoond()[1].knoppen, mbYesNo);
  EXPECT_EQ(Kad.UitstelStatus(), 0);
  EXPECT_EQ(Kad.UitstelRegeling().Str(), "n");
  EXPECT_EQ(Kad.Terugkoppeling().Str(), DatumVandaag.Str());
  // The feedback remark is the record's note of this year.
  EXPECT_EQ(Kad.NotitieDitJaar().Str(), "Uit de uitstelregeling gehaald");
  EXPECT_EQ(s->ergSoortUitsRegeling->ItemIndex(), 0);
  // The panel is filled by the computation, so the remark is looked for only after this.
  Wijzig(s);
  EXPECT_NE(std::find(s->FoutRegels.begin(), s->FoutRegels.end(), "Uit de uitstelregeling gehaald"),
            s->FoutRegels.end());
}

TEST_F(UitstelSchermTest, TheStatusTextAndItsStyle) {
  struct Geval {
    int32_t status;
    const char* tekst;
    TLabelOpmaak opmaak;
  };
  for (const Geval& g : {Geval{3, "Uitstelverzoek afgewezen ", loSubKop}, Geval{4, "Uitsteltermijn ingekort ", loSubKop},
                         Geval{6, "Geen aangifteplicht, uitstelverzoek geparkeerd", loInfo}}) {
    TsubFrmUitstel* s = Open({[&](TKadRecord& r) {
                                r.UitstelStatus() = g.status;
                                // The text for status 6 is expected with the client on the parking
                                // list; the other two cases leave that field empty.
                                r.ParkeerLijst() = g.status == 6 ? "j" : "";
                              }},
                             0, 1);
    Wijzig(s);
    EXPECT_EQ(s->LStatusOmschrijving->Caption(), g.tekst) << g.status;
    EXPECT_EQ(s->LStatusOmschrijving->LabelOpmaak(), g.opmaak) << g.status;
    Stop();
  }
}

// A link with a folder shows a shortened path and locks the name; a bare file name shows no path
// and can be edited.
TEST_F(UitstelSchermTest, TheLinkedReturnFile) {
  TsubFrmUitstel* s =
      Open({[](TKadRecord& r) { r.GekoppeldBestand() = "C:\\Aangiften\\2021\\Klanten\\Jansen.21"; }}, 0, 1);
  EXPECT_EQ(s->BestNaamAangifte.Str(), "Jansen.21");
  EXPECT_EQ(s->clBasPad->Caption(), "C:\\ ..\\ Jansen.21");
  EXPECT_TRUE(s->kgBestNaamAangift->Kolom(0).Readonly());
  Stop();
  s = Open({[](TKadRecord& r) { r.GekoppeldBestand() = "Jansen.21"; }}, 0, 1);
  EXPECT_EQ(s->clBasPad->Caption(), "");
  EXPECT_FALSE(s->kgBestNaamAangift->Kolom(0).Readonly());
  // A name typed in the grid is linked by its file-name part.
  s->kgBestNaamAangift->SetFocus();
  Application().ProcessAlleBerichten();
  // Fatal, because the name is meant to be taken over as input from this grid. The variable behind
  // the grid is then set directly instead of through keys.
  ASSERT_TRUE(TqhHoofdForm::IsActieveControl("kgBestNaamAangift"));
  s->BestNaamAangifte = "map\\Pietersen.21";
  Wijzig(s);
  EXPECT_EQ(Kad.GekoppeldBestand().Str(), "Pietersen.21");
}

// The choice "a" names the additional extension in title and heading; "n" gives the general
// motivation texts.
TEST_F(UitstelSchermTest, TheMotivationDialogByTheOtherExtensionChoice) {
  struct Geval {
    const char* keuze;
    const char* titel;
    const char* kop;
  };
  for (const Geval& g : {Geval{"a", "Uitstelregeling becon 2022:  Aanvullend uitstel", "Motivering aanvullend uitstel"},
                         Geval{"n", "Uitstelregeling becon 2022:  Motivering Aanvullend uitstel", "Motivering"}}) {
    TsubFrmUitstel* s = Open({[&](TKadRecord& r) {
                                r.OverigUitstel() = g.keuze;
                                r.Voornaam() = "J.";
                                r.VaTekst35(3087) = "tweede regel";
                              }},
                             0, 1);
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgUitstel&>(f);
      EXPECT_EQ(d.Caption(), g.titel);
      EXPECT_EQ(d.LKop->Caption(), g.kop);
      EXPECT_EQ(d.lblNaam->Caption(), "J. Klant0");
      // Text 3087 fills the second line, which is row 1 as rows count from 0.
      EXPECT_EQ(d.kgMotivering->Cells(0, 1), "tweede regel");
      d.bbSluiten->Click();
    });
    s->bbMotivatie->Click();
    // No action left over proves that the dialog opened. Without it, the expectations inside the
    // action could be skipped unnoticed.
    EXPECT_EQ(ModaalTest::OpenActies(), 0);
    Stop();
  }
}

// Runs without the fixture and the main window, so the shared `Kad` is emptied first to drop what
// an earlier test left there. The capital "A" must give the same title as "a" does above.
TEST(DlgUitstel, PlacedByTheGivenLeftAndBottomEdges) {
  Kad = TKadRecord();
  Kad.KlantSoort() = "v";
  Kad.Bedrijfsnaam() = "Bouw BV";
  Kad.OverigUitstel() = "A";
  auto* d = Create<TdlgUitstel>(nullptr);
  // 120 is the left edge and 500 the bottom one, so the top follows from the dialog's own height.
  TDlgUitstelGegevens g{0, 120, 500};
  d->initialiseer(&g);
  EXPECT_EQ(d->Left(), 120);
  EXPECT_EQ(d->Top(), 500 - d->ClientHeight());
  EXPECT_EQ(d->Caption(), "Uitstelregeling becon 2022:  Aanvullend uitstel");
  EXPECT_EQ(d->LInfo->Caption(),
            "Aanvullend uitstel: overmacht ivm uitblijven informatie uit buitenland (par. 4.3.1 brochure) ");
  EXPECT_EQ(d->lblNaam->Caption(), "Bouw BV");
  EXPECT_EQ(d->Position, poDesigned);
  // Created without an owner, so nobody else frees it.
  d->Free();
}

TEST_F(UitstelSchermTest, AUserPicksAClientInTheListAndEntersUitstel) {
  MaakKlanten({"p", "v", "p"});
  // The registry is emptied and filled again with the registered screens, replacing the single
  // slot from SetUp. This has to be done before Start, which opens the client list.
  KlantSchermKlassen() = {};
  HerstelKlantSchermKlassen();
  RegistreerKlantSchermen();
  Start();
  auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(h->HuidigeSubForm);
  ASSERT_NE(lijst, nullptr);
  // Row 1 is the second client, the "v", so the company page and record number 2 are expected. The
  // offset of 5 puts the click inside the cell and not on its border.
  TRect r = lijst->sgLijstOverzicht->CellRect(3, 1);
  Simulatie::DubbelKlik(*lijst->sgLijstOverzicht, r.Left + 5, r.Top + 5);
  Application().ProcessAlleBerichten();
  ASSERT_EQ(Huidig(), TKlantScherm::Uitstel);
  auto* s = dynamic_cast<TsubFrmUitstel*>(h->HuidigeSubForm);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(HuidigeRij, 1);
  EXPECT_TRUE(KlantGelocked);
  EXPECT_EQ(s->nbNawIBofVPB->PageIndex(), 1);
  EXPECT_EQ(s->lblTypeKlant->Caption(), "Vennootschap");
  EXPECT_EQ(s->clRecNoIB->Caption(), "2");
  // On to the status page, the next client and back to the list.
  s->VolgendePagina();
  EXPECT_EQ(s->HuidigePagina(), 1);
  h->VolgendeKlant();
  EXPECT_EQ(HuidigeRij, 2);
  EXPECT_EQ(s->lblTypeKlant->Caption(), "Particulier");
  EXPECT_EQ(s->clRecNoIB->Caption(), "3");
  h->Overzichten();
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  // Going back to the list must release the lock that entering the screen took.
  EXPECT_FALSE(KlantGelocked);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

}  // namespace
