// The person lookup offscreen over fixture client files: the persons only,
// the sort on a section, the copy into Kad by mode, the empty grid of a file
// of companies, the printed list and the workbook of the "Excel" button.
#include "mainwindow/bestand/DlgLookUpVeltra.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "platform/core/Shell.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/XlsxLezer.h"

using namespace platform;

namespace {

// Filled by TLeesKanaal and read through Afdruk. It stands at file scope because the maker in
// SetUp hands each channel over to the printing code, so a test holds no pointer to it.
std::vector<std::string> gedrukt;
// The orientation is caught in Open because the printer is back to portrait once the job is done.
// SetUp doesn't reset it, so it says something only after a print in the same test.
TPrinterOrientatie afdrukStand = poPortrait;

// The printed lines with their codes left out and the trailing blanks cut.
class TLeesKanaal : public TUitvoerKanaal {
 public:
  bool Open() override {
    afdrukStand = Printer().Orientatie();
    return true;
  }
  void Sluit() override {}
  void StuurRegel(const std::string& regel) override {
    std::string r;
    // The cast keeps bytes from 128 up: where char is signed they are negative and would drop out
    // with the control codes.
    for (char c : regel)
      if (static_cast<unsigned char>(c) >= 32) r += c;
    while (!r.empty() && r.back() == ' ') r.pop_back();
    // Blank lines are stored too, as empty strings, so the line indexes in the tests count them.
    gedrukt.push_back(r);
  }
  void EindePagina(int) override {}
};

// One record for Bestand. The tests show the kinds "p", "d" and "o" in the grid and leave out "v".
struct TPersoon {
  const char* naam;
  const char* soort;
  int32_t inkomen;
  int32_t belasting;
};

// Puts a test printer and a reading channel in place of the real ones, fills a client file through
// Bestand and drives the dialog through Toon.
class DlgLookUpVeltraTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    oudePrinter_ = ZetPrinter(&printer_);
    // The call gives back the maker that was set before, which TearDown needs to put it back.
    oudKanaal_ = ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TLeesKanaal>(); });
    gedrukt.clear();
    // A fixed date, since the printed header shows it: "05032023" becomes "5 maart 2023".
    ZetDatumVandaag("05032023");
    WisHuidigKlantRecord();
  }
  void TearDown() override {
    // Queued messages run first, while the test channel and the test printer are still in place;
    // the same goes for closing an output left open.
    Application().ProcessAlleBerichten();
    if (Outputopen) SluitUitvoer();
    ZetUitvoerKanaal(uvPrinter, oudKanaal_);
    // printer_ is a member of the fixture, so the global printer must stop pointing to it before
    // the fixture is destroyed.
    ZetPrinter(oudePrinter_);
    ZetOpener("");
    ZetDatumVandaag("");
    WisHuidigKlantRecord();
    UitstelTest::TearDown();
  }
  // Writes one record for each person in the given order. The number in the grid's first column is
  // the index here plus 1, and the fiscal number and birth date also follow from the index, so a
  // test can tell which record a row came from.
  void Bestand(const std::vector<TPersoon>& personen) {
    Open(static_cast<int32_t>(personen.size()), [&](int32_t i, TKadRecord& r) {
      const TPersoon& p = personen[static_cast<size_t>(i)];
      r.KlantSoort() = p.soort;
      r.Achternaam() = p.naam;
      r.Voornaam() = "J.";
      r.Tussenvoegsel() = "van";
      r.Bedrijfsnaam() = std::string("BV ") + p.naam;
      r.FiscaalNummer() = std::to_string(100000000 + i);
      // The day has one digit after the "0": index 2 gives "03021980". This holds for nine persons
      // at most; a tenth would make the text nine characters long.
      r.GeboorteDatum() = "0" + std::to_string(i + 1) + "021980";
      r.Wereldinkomen(0, 43, 131) = p.inkomen;
      r.VaIbBedrag(1044) = p.belasting;
    });
  }
  // Shows the dialog with the mode; the action runs while it is shown.
  int Toon(int32_t* modus, const std::function<void(TdlgLookUpVeltra&)>& actie) {
    // Created without an owner, so Toon itself frees the dialog after ShowModal.
    auto* d = Create<TdlgLookUpVeltra>(nullptr);
    // The dialog gets a pointer, so the caller's variable must outlive the showing.
    d->SetData(modus);
    // Registered before ShowModal, which doesn't return until the dialog closes. The references
    // captured here stay valid because this frame waits in ShowModal meanwhile.
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*d);
      // Without a result the dialog would stay open and the test would hang. A result already set
      // by the action, such as mrOk from a selection, is kept.
      if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
    });
    const int r = d->ShowModal();
    d->Free();
    return r;
  }
  // The printed lines from the first header line on, without the left margin.
  static std::vector<std::string> Afdruk() {
    // The column where "Klantenlijst." first appears is taken as the left margin and cut from that
    // line and the later ones. If the header was never printed the result is empty, so the tests
    // check the size before they index.
    std::vector<std::string> r;
    size_t marge = std::string::npos;
    for (const std::string& regel : gedrukt) {
      if (marge == std::string::npos) marge = regel.find("Klantenlijst.");
      // A blank line is shorter than the margin, and substr throws when it starts past the end,
      // hence the size test.
      if (marge != std::string::npos) r.push_back(regel.size() > marge ? regel.substr(marge) : "");
    }
    return r;
  }
  // Reads the column from top to bottom, so a comparison checks the sort order as well as the
  // contents.
  static std::vector<std::string> Kolom(TdlgLookUpVeltra& d, int k) {
    std::vector<std::string> r;
    for (int i = 0; i < d.sgLookUp->RowCount(); ++i) r.push_back(d.sgLookUp->Cells(k, i));
    return r;
  }
  TTestPrinter printer_;
  TPrinter* oudePrinter_ = nullptr;
  TUitvoerMaker oudKanaal_;
};

}  // namespace

TEST_F(DlgLookUpVeltraTest, OnlyPersonsAreListedSortedOnTheName) {
  Bestand({{"Visser", "p", 0, 0}, {"Bakker BV", "v", 0, 0}, {"aalders", "d", 0, 0}, {"Mulder", "o", 0, 0}});
  int32_t modus = 0;
  Toon(&modus, [&](TdlgLookUpVeltra& d) {
    EXPECT_EQ(d.Caption(), "Produceren van lijsten");
    EXPECT_EQ(d.lblGesort->Caption(), "Gesorteerd op Naam");
    EXPECT_EQ(d.lblSchatGevuldVoortgang->Caption(), "3");
    EXPECT_TRUE(d.lblSchatGevuldVoortgang->Visible());
    // Case doesn't count in the sort: by byte value "aalders" would come last, as lower case
    // letters follow the capitals.
    EXPECT_EQ(Kolom(d, 2), (std::vector<std::string>{"aalders, J. van", "Mulder, J. van", "Visser, J. van"}));
    // The number is the place in the file, not in the list: 2 is missing because "Bakker BV" is a
    // company. It is padded to ten characters.
    EXPECT_EQ(Kolom(d, 0), (std::vector<std::string>{"         3", "         4", "         1"}));
    EXPECT_EQ(d.sgLookUp->Cells(3, 0), "03-02-1980");
    // The grid's columns follow the sections.
    EXPECT_EQ(d.sgLookUp->ColWidths(0), 52);
    EXPECT_EQ(d.sgLookUp->ColWidths(2), 124);
    EXPECT_EQ(d.sgLookUp->ColWidths(6), 55);
    d.hcHeaderSectionClick(0);
    EXPECT_EQ(d.lblGesort->Caption(), "Gesorteerd op Sort.Nr");
    EXPECT_EQ(Kolom(d, 0), (std::vector<std::string>{"         1", "         3", "         4"}));
  });
}

TEST_F(DlgLookUpVeltraTest, SortingOnBelastingComparesTheTexts) {
  Bestand({{"A", "p", 0, 12345}, {"B", "p", 0, -1000}, {"C", "p", 0, 0}, {"D", "p", 0, 900}, {"E", "p", 0, -50}});
  int32_t modus = 9;
  Toon(&modus, [&](TdlgLookUpVeltra& d) {
    d.hcHeaderSectionClick(8);
    EXPECT_EQ(d.lblGesort->Caption(), "Gesorteerd op Belasting");
    // The texts are right-aligned to 11 characters and compared from the left, where a blank comes
    // before "-" and "-" before a digit. So "-50" precedes "900", and the longer "-1.000" follows
    // both although it is the lowest amount. Zero is shown as blanks and comes first.
    EXPECT_EQ(Kolom(d, 8), (std::vector<std::string>{"           ", "        -50", "        900", "     -1.000",
                                                    "     12.345"}));
  });
}

TEST_F(DlgLookUpVeltraTest, SelectingInMode0CopiesThePersonIntoKadWithTheSignedTax) {
  Bestand({{"Visser", "p", 1, 1}, {"Jansen", "p", 41000, -1234}});
  // A value in advance, so that the check on -1234 proves it is overwritten.
  Kad.VaIbBedrag(1051) = 5;
  int32_t modus = 0;
  const int r = Toon(&modus, [&](TdlgLookUpVeltra& d) {
    // Sorted on name, row 0 is Jansen, the second record; hence the number 100000001 and the birth
    // date 02021980 below.
    d.sgLookUp->SetRow(0);
    ASSERT_EQ(d.sgLookUp->Cells(2, 0), "Jansen, J. van");
    ASSERT_EQ(d.sgLookUp->Cells(8, 0), "     -1.234");
    d.bbSelecteren->Click();
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_EQ(Kad.VaTekst35(3050).Str(), "J.");
  EXPECT_EQ(Kad.VaTekst35(3051).Str(), "van");
  EXPECT_EQ(Kad.VaTekst50(2002).Str(), "Jansen");
  EXPECT_EQ(Kad.PartnerFiscaalNummer().Str(), "100000001");
  EXPECT_EQ(Kad.PartnerGeboorteDatum().Str(), "02021980");
  EXPECT_EQ(Kad.VaIbBedrag(1051), -1234);
  EXPECT_EQ(Kad.VaIbBedrag(1024), 41000);

  // Mode 2 from a double click: the allowance partner.
  WisHuidigKlantRecord();
  modus = 2;
  Toon(&modus, [&](TdlgLookUpVeltra& d) {
    d.sgLookUp->SetRow(1);
    d.sgLookUp->OnDblClick(d.sgLookUp);
  });
  EXPECT_EQ(Kad.NaamPartner().Str(), "Visser, J. van");
  EXPECT_EQ(Kad.BsnPartner().Str(), "100000000");
  EXPECT_EQ(Kad.AanvragerKort(1).Str(), "01021980");
  EXPECT_EQ(Kad.JaarInkomenPartner(), 1);
  EXPECT_EQ(Kad.VaTekst50(2002).Str(), "");
}

TEST_F(DlgLookUpVeltraTest, AFileOfCompaniesGivesAnEmptyGridThatSelectsNothingAndPrintsTheHeaders) {
  Bestand({{"Bakker", "v", 0, 0}, {"Visser", "v", 0, 0}});
  Kad.Achternaam() = "Eigen";
  Kad.VaTekst50(2002) = "Partner";
  Kad.PartnerFiscaalNummer() = "111222333";
  // A copy of the filled record; comparing it afterwards shows that neither the button nor the
  // double click changed a field.
  const TKadRecord voor = Kad;
  int32_t modus = 0;
  const int r = Toon(&modus, [&](TdlgLookUpVeltra& d) {
    // An empty list still has one blank row, so a row number alone doesn't mean there is a person;
    // PersoonOpRij gives nullptr for it.
    EXPECT_EQ(d.sgLookUp->RowCount(), 1);
    EXPECT_EQ(d.sgLookUp->Cells(2, 0), "");
    EXPECT_EQ(d.PersoonOpRij(0), nullptr);
    d.bbSelecteren->Click();
    d.sgLookUp->OnDblClick(d.sgLookUp);
    EXPECT_EQ(d.ModalResult(), mrNone);  // still open
    d.btnPrintSchatGevuld->Click();
  });
  // Comes from Toon, which cancels because the selection left the result at mrNone.
  EXPECT_EQ(r, mrCancel);
  EXPECT_EQ(Kad, voor);
  const std::vector<std::string> regels = Afdruk();
  ASSERT_GE(regels.size(), 5u);
  EXPECT_EQ(regels[0], "Klantenlijst.  Datum 5 maart 2023       pag.   1");
  EXPECT_EQ(regels[1], "Gesorteerd op Naam" + std::string(16, ' ') + "Aantal klanten: 0");
  EXPECT_EQ(regels[2], "");
  EXPECT_EQ(afdrukStand, poLandscape);
  EXPECT_EQ(printer_.Orientatie(), poPortrait);  // given back after the job
}

TEST_F(DlgLookUpVeltraTest, ThePrintCutsEachCellToItsColumn) {
  Bestand({{"Jansen-van de Berkhof-Oosterwijk", "p", 41000, -1234}});
  int32_t modus = -1;
  Toon(&modus, [&](TdlgLookUpVeltra& d) { d.btnPrintSchatGevuld->Click(); });
  const std::vector<std::string> regels = Afdruk();
  ASSERT_GE(regels.size(), 6u);
  EXPECT_EQ(regels[1], "Gesorteerd op Naam" + std::string(16, ' ') + "Aantal klanten: 1");
  // Widths: pixels / 5 rounded, 3 less for BSN and name; the last column whole.
  EXPECT_EQ(regels[3], "Sort.Nr    BSN/Fi-nr      Naam                   Geb. datum       Adres                "
                       "Postcode    Plaats      Inkomen (Verz Belasting");
  EXPECT_EQ(regels[4], "");
  // The name column is 124 pixels: 124 / 5 = 24.8, rounded 25, less 3 is 22 characters, so the
  // name stops after "Berkhof-". One blank separates the columns.
  EXPECT_EQ(regels[5], "         1 100000000      Jansen-van de Berkhof- 01-02-1980                              "
                       "                           41.000        -1.234");
}

TEST_F(DlgLookUpVeltraTest, ExcelWritesTheHeaderRowAndTheGridAsTexts) {
  Bestand({{"Visser", "p", 41000, -1234}, {"Bakker", "v", 0, 0}, {"Aalders", "p", 0, 0}});
  const std::string map = testsupport::NieuweMap("opener");
  const std::string opener = map + "/opener.sh";
  // The script stands in for the spreadsheet program: it writes its first argument, the path of
  // the workbook, to "geopend", where the test picks it up.
  testsupport::SchrijfBestand(opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + map + "/geopend'\n");
  ::chmod(opener.c_str(), 0755);
  ZetOpener(opener);
  int32_t modus = 0;
  Toon(&modus, [&](TdlgLookUpVeltra& d) { d.btnSchatVulExcel->Click(); });
  std::string pad;
  // The opener runs apart from the test, so its file may come later. The loop waits at most 200
  // times 20 ms, about 4 seconds.
  for (int i = 0; i < 200 && pad.empty(); ++i) {
    Slaap(20);
    pad = testsupport::LeesBestand(map + "/geopend");
  }
  ASSERT_FALSE(pad.empty());
  testsupport::TXlsxLezer boek(pad);
  ASSERT_TRUE(boek.Gelezen());
  const char* koppen[] = {"Sort.Nr", "BSN/Fi-nr   ", "Naam", "Geb. datum", "Adres", "Postcode", "Plaats",
                          "Inkomen (Verz.)", "Belasting"};
  // Rows and columns of the workbook count from 1, the array from 0.
  for (int c = 1; c <= 9; ++c) {
    EXPECT_EQ(boek.Tekst(1, c), koppen[c - 1]);
    EXPECT_EQ(boek.Cel(1, c).soort, "s");
  }
  // The header and two persons; the company is left out here too.
  EXPECT_EQ(boek.Rijen(), 3);
  // Aalders is the third record but first by name, so the rows keep the grid's order and its
  // padded texts.
  EXPECT_EQ(boek.Tekst(2, 1), "         3");
  EXPECT_EQ(boek.Cel(2, 1).soort, "s");
  EXPECT_EQ(boek.Tekst(2, 2), "100000002");
  EXPECT_EQ(boek.Cel(2, 2).soort, "s");
  EXPECT_EQ(boek.Tekst(3, 3), "Visser, J. van");
  EXPECT_EQ(boek.Tekst(3, 9), "     -1.234");
  EXPECT_EQ(boek.Cel(3, 9).soort, "s");
  EXPECT_EQ(boek.Cel(2, 8).soort, "s");  // blanks for 0 are a text too
}

TEST_F(DlgLookUpVeltraTest, AWorkbookThatCannotBeOpenedIsReported) {
  Bestand({{"Visser", "p", 0, 0}});
  // The folder is new and empty, so the opener named in it doesn't exist and starting it fails.
  ZetOpener(testsupport::NieuweMap("geen") + "/geen-opener");
  MeldingTest::Wis();
  // The answer is set in advance, before the click that brings up the message.
  MeldingTest::Antwoord(mrOk);
  int32_t modus = 0;
  Toon(&modus, [&](TdlgLookUpVeltra& d) { d.btnSchatVulExcel->Click(); });
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // Only the start of the text is compared, as rfind from position 0 can match nowhere else; the
  // whole text is shown if it differs.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Fout bij overzetten naar Excel:\r\nHet programma voor ", 0), 0u)
      << MeldingTest::Getoond()[0].tekst;
  EXPECT_EQ(ToonPersonenUitKlantenlijst(0), 0);  // no main window
}
