// The belastingrente calculator offscreen: the defaults of a first opening,
// the questions shown for the kind and type, the recomputation after an
// entry, the inputs saved at closing, and the printout and its preview.
#include "tools/DlgBelastingRente.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/core/Instellingen.h"
#include "framework/core/StrTypes.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Help.h"
#include "platform/Simulatie.h"
#include "platform/core/Files.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/tools/CelInvoer.h"
#include "tests/support/TestSupport.h"
#include "tools/FrmBelRenteSchermAf.h"
#include "tools/core/Belastingrente.h"

using namespace platform;
using G = TBelastingRenteGegevens;

namespace {

void Verwerk() { Application().ProcessAlleBerichten(); }

// Runs the dialog against the real settings folder of the test root and a test printer. The inputs
// live in the global BelastingRenteGegevens and in a file, so SetUp clears both; otherwise one
// test's entries would show up in the next.
class DlgBelastingRenteTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string fout;
    MaakMappen(GeefInstellingenMap(), fout);
    int f = 0;
    // The error code is not looked at: before the first test there is no file to remove.
    VerwijderPad(BelastingRenteBestand(), f);
    BelastingRenteGegevens = G();
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    ZetKolommen(43, 55, 67, 75, 77);
    // The replaced printer is kept so that TearDown can put it back.
    oud_ = ZetPrinter(&printer_);
  }
  void TearDown() override {
    Verwerk();
    // Output still open is closed while the test printer is in place, before the earlier one
    // returns.
    if (Outputopen) SluitUitvoer();
    ZetPrinter(oud_);
  }
  int Toon(const std::function<void(TdlgBelastingRente&)>& actie) {
    auto* d = Create<TdlgBelastingRente>(nullptr);
    // ShowModal does not return until the dialog closes, so the action is queued first and runs
    // inside it. Each action has to close the dialog itself. The captured references stay valid,
    // since ShowModal ends before this function does.
    ModaalTest::Actie([&](TCustomForm&) {
      Verwerk();
      actie(*d);
    });
    const int r = d->ShowModal();
    d->Free();
    return r;
  }
  static void Typ(TKolomGrid& grid, int kol, int rij, const std::string& tekst) {
    celinvoer::TypInCel(grid, kol, rij, tekst);
  }
  static void Kies(TKorRadioGroup& groep, int item) {
    // A simulated click inside the button, not a set ItemIndex, so the dialog reacts as it does to
    // a user.
    Simulatie::Klik(*groep.Buttons(item), 5, 6);
    Verwerk();
  }

  TTestPrinter printer_;
  TPrinter* oud_ = nullptr;
};

// Nothing is entered here, so each value seen comes from the dialog's own defaults. The file that
// SetUp removed must exist again after closing.
TEST_F(DlgBelastingRenteTest, AFirstOpeningShowsTheDefaults) {
  EXPECT_EQ(Toon([](TdlgBelastingRente& d) {
              EXPECT_EQ(d.Caption(), "Belastingrente berekening");
              EXPECT_EQ(d.lblHefOpslagDirectory->Caption(),
                        "Opgeslagen in bestand: " + GeefInstellingenMap() + "BelastingRente2022");
              EXPECT_EQ(d.ErgBelastingsoort->ItemIndex(), 0);
              EXPECT_EQ(d.ERgTypeAanslag->ItemIndex(), 0);
              EXPECT_EQ(TrimSpaties(d.kgBeljaar->Cells(0, 0)), "2021");
              EXPECT_EQ(BelastingRenteGegevens.Datum(G::EindePeriode), "31122021");
              EXPECT_EQ(d.NLconclusiestring->Caption(), "******");
              EXPECT_EQ(AlleenCijfers(d.KgRenteAlles->Cells(0, 0)), "0");
              EXPECT_EQ(d.NlDatumIndieningString->Caption(), "Datum indiening verzoek om VA");
              EXPECT_EQ(d.NlAanslagConformaangifte->Caption(), "Aanslag conform ingediende VA?");
              EXPECT_FALSE(d.ErgGebrokenBoekjaar->Visible());
              EXPECT_FALSE(d.KgEindDatum->Visible());
              EXPECT_TRUE(d.kgDatumIndiening->Visible());
              EXPECT_TRUE(d.rgAanslagConform->Visible());
              // Help opens the topic "Heffingsrente".
              ZetHelpBestand(testsupport::TestRoot() + "/Quilor2022.html");
              // Help requests are caught in a list instead of being opened. Catching, list and
              // help file are global, so they are put back before the dialog closes.
              HelpTest::Vang(true);
              d.bbHelp->Click();
              ASSERT_EQ(HelpTest::Gevraagd().size(), 1u);
              // Only the part from the # on is compared; what precedes it depends on the temporary
              // folder.
              EXPECT_EQ(HelpTest::Gevraagd()[0].substr(HelpTest::Gevraagd()[0].find('#')), "#Heffingsrente");
              HelpTest::Vang(false);
              HelpTest::Wis();
              ZetHelpBestand("");
              d.bbSluiten->Click();
            }),
            mrOk);
  // Pins the length of the saved record, so a change in the file's layout shows up here.
  EXPECT_EQ(std::filesystem::file_size(BelastingRenteBestand()), 185u);
}

// Walks through the choices in one dialog, because a question must also disappear again when an
// earlier answer changes.
TEST_F(DlgBelastingRenteTest, TheQuestionsFollowTheKindAndTheType) {
  Toon([](TdlgBelastingRente& d) {
    Kies(*d.ErgBelastingsoort, 1);
    EXPECT_EQ(BelastingRenteGegevens.Letter(G::Soort), "v");
    EXPECT_TRUE(d.ErgGebrokenBoekjaar->Visible());
    EXPECT_TRUE(d.NLgebrokenBoekjaar->Visible());
    EXPECT_FALSE(d.KgEindDatum->Visible());
    Kies(*d.ErgGebrokenBoekjaar, 0);
    EXPECT_TRUE(d.KgEindDatum->Visible());
    EXPECT_TRUE(d.NlEinddatum->Visible());
    // The first kind hides the end date again, although the broken book year was already answered.
    Kies(*d.ErgBelastingsoort, 0);
    EXPECT_FALSE(d.ErgGebrokenBoekjaar->Visible());
    EXPECT_FALSE(d.KgEindDatum->Visible());
    Kies(*d.ERgTypeAanslag, 4);
    EXPECT_FALSE(d.kgDatumIndiening->Visible());
    EXPECT_FALSE(d.NlDatumIndieningString->Visible());
    EXPECT_FALSE(d.rgAanslagConform->Visible());
    Kies(*d.ERgTypeAanslag, 3);
    EXPECT_TRUE(d.kgDatumIndiening->Visible());
    EXPECT_EQ(d.NlDatumIndieningString->Caption(), "Datum indiening verzoek");
    EXPECT_FALSE(d.rgAanslagConform->Visible());
    Kies(*d.ERgTypeAanslag, 1);
    EXPECT_TRUE(d.rgAanslagConform->Visible());
    EXPECT_EQ(d.NlDatumIndieningString->Caption(), "Datum indiening aangifte");
    EXPECT_EQ(d.NlAanslagConformaangifte->Caption(), "Aanslag conform ingediende aangifte?");
    d.Close();
  });
}

// The first opening enters and saves, the second must show the same inputs again.
TEST_F(DlgBelastingRenteTest, EntriesDecideAtOnceAndAreKeptForTheNextOpening) {
  Toon([](TdlgBelastingRente& d) {
    Kies(*d.ERgTypeAanslag, 1);
    Kies(*d.rgAanslagConform, 0);
    // The expected end date, 13-10-2022, lies 42 days after this date.
    Typ(*d.kgDagTekening, 0, 0, "01092022");
    Typ(*d.kgBelastingBedrag, 0, 0, "10000");
    Typ(*d.kgDatumIndiening, 0, 0, "15062022");
    EXPECT_EQ(BrUitkomst, 1);
    EXPECT_EQ(d.NLconclusiestring->Caption(),
              "Belastingrente, te betalen (verzoek op/na 1e van 4e maand na tijdvak)");
    EXPECT_EQ(AlleenCijfers(d.clBrVanDatum->Caption()), "01072022");
    EXPECT_EQ(AlleenCijfers(d.clBrTotDatum->Caption()), "13102022");
    EXPECT_EQ(AlleenCijfers(d.KgRenteAlles->Cells(0, 0)), "114");
    // A rate typed by hand replaces the one used so far; the second opening shows its effect on
    // the amount.
    Typ(*d.KgWettelijk, 0, 0, "3");
    EXPECT_EQ(BelastingRenteGegevens.ExtraRente(G::RenteIb1), 3.0L);
    d.bbSluiten->Click();
  });
  // Empties the inputs in memory, so what the second opening shows can only come from the file.
  BelastingRenteGegevens = G();
  Toon([](TdlgBelastingRente& d) {
    EXPECT_EQ(d.ERgTypeAanslag->ItemIndex(), 1);
    EXPECT_EQ(AlleenCijfers(d.kgBelastingBedrag->Cells(0, 0)), "10000");
    // 3 percent from 01-01-2022: 103 days give 85.83.
    EXPECT_EQ(AlleenCijfers(d.KgRenteAlles->Cells(0, 0)), "85");
    d.Close();
  });
}

// Sets the inputs straight in the global record and lets UpdateScherm recompute, since typing is
// covered by the test above.
TEST_F(DlgBelastingRenteTest, PrintsOnThePrinterAndPreviewsThePage) {
  Toon([this](TdlgBelastingRente& d) {
    BelastingRenteGegevens.ZetLetter(G::Type, "2");
    BelastingRenteGegevens.ZetLetter(G::Conform, "j");
    BelastingRenteGegevens.ZetDatum(G::Dagtekening, "01092022");
    // Before 1 April, so the printed conclusion is the "voor" one; the 15 June of the test above
    // gives "op/na".
    BelastingRenteGegevens.ZetDatum(G::Indiening, "15032022");
    BelastingRenteGegevens.ZetAanslagBedrag(10000);
    d.UpdateScherm();
    d.btnAfdrukken->Click();
    bool kop = false, conclusie = false;
    // The whole printout is searched, so the test does not depend on the place or order of the
    // texts.
    for (const std::string& t : printer_.Teksten()) {
      kop = kop || t.find("Berekening belastingrente") != std::string::npos;
      conclusie = conclusie || t.find("verzoek voor 1e van 4e maand") != std::string::npos;
    }
    EXPECT_TRUE(kop);
    EXPECT_TRUE(conclusie);
    // The preview is a modal window inside the running one, so its action must be queued before
    // the button is clicked.
    ModaalTest::Actie([this](TCustomForm& f) {
      auto& v = dynamic_cast<TfrmBelRenteSchermAf&>(f);
      EXPECT_EQ(v.LLaatsteNum->Caption(), "1");
      voorbeeldtest::ControleerGedeeldeDelen(v, &printer_);
      v.ButPrnAnnuleer->Click();
    });
    d.btnAfdrukVrbld->Click();
    // An action left over would mean that the preview never opened and that its checks never ran.
    EXPECT_EQ(ModaalTest::OpenActies(), 0);
    d.Close();
  });
}

}  // namespace
