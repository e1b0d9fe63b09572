// The van declaration's screen offscreen in the main window on a client file:
// its layout by van user and statement type, the box "StartZendra", the send
// step into the substitute module's outbox with its labels, the refusal, and
// the printout's preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing/sending/StatusRec.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "platform/core/Printers.h"
#include "platform/core/TestPrinter.h"
#include "platform/Simulatie.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/printouts/UzgbAfdruk.h"
#include "printing/ui/FrmUzgbSchermAf.h"
#include "screens/UzgbScherm.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/UzgbVelden.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/screens/KlantSchermFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

// A complete employee's declaration, starting 1 July 2022.
TKadRecord Verklaring() {
  TKadRecord r;
  r.KlantSoort() = "p";
  r.Voornaam() = "J.A.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.FiscaalNummer() = "123456782";
  r.GeboorteDatum() = "15031975";
  // The stored choices count from "1" while the radio buttons count from 0, so "1" here is the
  // first button of both groups. 5048 holds the van user and 5049 the statement type; clicking
  // Buttons(1) in the edit test stores "2".
  r.VaKeuze(5048) = "1";
  r.VaKeuze(5049) = "1";
  // Dates stand in the record as day, month, year without separators: "01072022" comes out in the
  // instance as 2022-07-01.
  r.VaTekst35(3094) = "01072022";
  r.VaTekst35(3096) = "VZ-123-B";
  r.VaTekst35(3097) = "NL";
  r.VaTekst35(3098) = "010-1234567";
  r.VaTekst35(3099) = "Pietersen";
  r.VaTekst35(3100) = "P.";
  r.VaTekst35(3102) = "directeur";
  // This number and the sub-number in 3105 return in the name of the placed file: 111222333 and 01
  // give 111222333L01Z220001.xbrl.
  r.VaTekst35(3104) = "111222333";
  r.VaTekst35(3105) = "01";
  r.VaTekst60(4009) = "Transport BV";
  return r;
}

// Fixture that runs the real screen against temporary module folders, a fixed clock and a test
// printer. SetUp prepares these, Open writes the client file and starts the window, and Wachtend
// reads back what a send left in the outbox. The global settings it touches are reset both before
// and after each test, so that no test depends on the one before it.
class UzgbSchermTest : public testscherm::KlantSchermTest {
 protected:
  void SetUp() override {
    KlantSchermTest::SetUp();
    // Puts the real screen class in the table's slot for Uzgb, which must be done before Open goes
    // to that screen.
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::Uzgb)] = [](platform::TComponent* o) -> TKorSubForm* {
      return platform::Create<TsubFrmUZGB>(o);
    };
    // Noon on 15 June 2022: the whole part of the value is the day and 0.5 is half a day. Open
    // sets the program's own date to the same day.
    platform::KlokTest::Zet(platform::EncodeDate(2022, 6, 15) + 0.5);
    // The substitute module's program area and a fresh data area.
    const std::string root = testsupport::NieuweMap("zendra");
    data_ = root + "/data/";
    prog_ = root + "/prog/";
    fs::create_directories(data_);
    fs::create_directories(prog_);
    for (const char* naam : {"Zendra2002.dll", "ZendraVeltra.exe", "ZENDRA.INI"})
      fs::copy_file(std::string(ZENDRA_PROGRAMMA_MAP) + "/" + naam, prog_ + naam);
    WisZendraOpslag();
    KantoorGegevens = TKantoorGegevens{};
    KantoorGegevens.KantoorNaam1 = "Adviesbureau Veltra";
    VerzendverslagUzgb = false;
    // The previous printer is kept, because printer_ is a member and ends with the fixture;
    // TearDown must put the old one back before that.
    oudePrinter_ = platform::ZetPrinter(&printer_);
  }
  void TearDown() override {
    // Only a window still running is stopped here, and before the printer and settings it may use
    // are put back.
    if (h) Stop();
    platform::ZetPrinter(oudePrinter_);
    // The local settings named the module's areas: no later test may find them.
    fs::remove(GeefLokaleIniNaam());
    WisZendraOpslag();
    KantoorGegevens = TKantoorGegevens{};
    VerzendverslagUzgb = false;
    KlantSchermTest::TearDown();
  }
  // The client file with these records, the main window started on it
  // (StartZendra as given) and the screen entered on row 0.
  TsubFrmUZGB* Open(const std::vector<TKadRecord>& klanten, bool startZendra = false) {
    std::string inhoud;
    // The file is the raw records end to end, each exactly KadRecordGrootte bytes, so the order in
    // the vector is the row order in the client list.
    for (const TKadRecord& r : klanten) inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(uitstel_ + "/UitSchat.21", inhoud);
    Start("[Bapi]\r\nBapi_DIR=" + data_ + "\r\nBapi_DIR_PROG=" + prog_ + "\r\n");
    // Written before the screen is entered, because the box takes its first state from this
    // setting.
    if (startZendra) h->IniBestand().WriteBool(h->IniBestand().pc_SectieNaam, "StartZendra", true);
    ZetDatumVandaag("15062022");
    // Takes the place of the results window: title and text are kept for the test, and the cursor
    // is noted at that very moment, while the send step is still running.
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& regels, const std::string& titel) {
      resultaten_.push_back(titel + "\n" + regels.Text());
      cursorBijResultaten_ = platform::Screen().Cursor();
    };
    h->NaarScherm(TKlantScherm::Uzgb);
    platform::Application().ProcessAlleBerichten();
    // Gives null when another screen, or none, is current.
    return dynamic_cast<TsubFrmUZGB*>(h->HuidigeSubForm);
  }
  bool StartZendraIni() { return h->IniBestand().ReadBool(h->IniBestand().pc_SectieNaam, "StartZendra", true); }
  // The waiting messages, read straight from the module's file as fixed-size records. No file
  // means nothing waiting, and an incomplete record at the end is left out: two and a half records
  // give two.
  std::vector<TStatusRec> Wachtend() const {
    std::vector<TStatusRec> uit;
    const std::string pad = data_ + "Status/Waiting.bpi";
    if (!fs::exists(pad)) return uit;
    const std::string inhoud = testsupport::LeesBestand(pad);
    for (size_t p = 0; p + TStatusRec::Grootte <= inhoud.size(); p += TStatusRec::Grootte) {
      TStatusRec r;
      std::copy(inhoud.begin() + static_cast<long>(p), inhoud.begin() + static_cast<long>(p + TStatusRec::Grootte),
                r.Data());
      uit.push_back(r);
    }
    return uit;
  }

  std::string data_, prog_;
  std::vector<std::string> resultaten_;
  platform::TTestPrinter printer_;
  platform::TPrinter* oudePrinter_ = nullptr;
  // Starts as the default cursor, so the check for a busy cursor also fails when the results hook
  // never ran.
  platform::TCursor cursorBijResultaten_ = platform::crDefault;
};

}  // namespace

TEST_F(UzgbSchermTest, LayoutByVanUserAndStatementType) {
  TKadRecord ondernemer = Verklaring();
  ondernemer.VaKeuze(5048) = "2";
  ondernemer.VaKeuze(5049) = "2";
  // The third reason, which the radio group shows as ItemIndex 2.
  ondernemer.VaKeuze(5050) = "3";
  ondernemer.Telefoon1Netnummer() = "06-12345678";
  TsubFrmUZGB* s = Open({Verklaring(), ondernemer});
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->clAchternaam->Caption(), "J.A. van Dijk");
  EXPECT_TRUE(s->KgNaamIhp->Visible());
  EXPECT_TRUE(s->kgBsnInhoudingsplichtige->Visible());
  EXPECT_FALSE(s->ergWelkeTelefoon->Visible());
  EXPECT_FALSE(s->cLTelefoonOndernemer->Visible());
  EXPECT_FALSE(s->ErgRedenIntrekking->Visible());
  EXPECT_TRUE(s->sbVerzenden->Enabled());
  EXPECT_FALSE(s->lblControlecijfer->Visible());
  EXPECT_EQ(s->lblZendrakeuze->Caption(), "");
  EXPECT_EQ(HelpOnderwerp, "UitsluitendZaGeBest");

  h->VolgendeKlant();
  platform::Application().ProcessAlleBerichten();
  // Makes sure the second record is the current one, as the layout checks below would otherwise
  // judge the first client.
  EXPECT_EQ(Kad.VaKeuze(5048).Str(), "2");
  EXPECT_FALSE(s->KgNaamIhp->Visible());
  EXPECT_TRUE(s->ergWelkeTelefoon->Visible());
  EXPECT_TRUE(s->cLTelefoonOndernemer->Visible());
  EXPECT_EQ(s->cLTelefoonOndernemer->Caption(), "06-12345678");  // the home phone, by the check
  EXPECT_TRUE(s->ErgRedenIntrekking->Visible());
  EXPECT_EQ(s->ErgRedenIntrekking->ItemIndex(), 2);
}

TEST_F(UzgbSchermTest, TheUsersEditsReachTheRecordAndTheLayout) {
  TsubFrmUZGB* s = Open({Verklaring()});
  // Enters a value as a user would: focus the cell, wipe it, type, confirm with Return. Twelve
  // backspaces are more than the longest old value in these cells, and an empty text therefore
  // leaves the cell empty.
  auto typ = [](TKolomGrid& grid, int kol, const char* tekst) {
    grid.GaNaarCel(kol, 0);
    grid.SetFocus();
    platform::Application().ProcessAlleBerichten();
    for (int i = 0; i < 12; ++i) platform::Simulatie::Toets(platform::VK_BACK);
    platform::Simulatie::Typ(tekst);
    platform::Simulatie::Toets(platform::VK_RETURN);
    platform::Application().ProcessAlleBerichten();
  };
  typ(*s->KgIngangsdatum, 0, "15072022");
  EXPECT_EQ(Kad.VaTekst35(3094).Str(), "15072022");
  typ(*s->KgKenteken, 0, "bx12cd");
  EXPECT_EQ(Kad.VaTekst35(3096).Str(), "BX-12-CD");  // written by the check
  // Column 2 of this grid is the sub-number, which is filled up to two digits in the record.
  typ(*s->kgBsnInhoudingsplichtige, 2, "7");
  EXPECT_EQ(Kad.VaTekst35(3105).Str(), "07");
  EXPECT_TRUE(s->sbVerzenden->Enabled());
  // Emptying a required field closes the send button at once, and the label names the field to
  // fill in.
  typ(*s->KgNaam, 0, "");
  EXPECT_FALSE(s->sbVerzenden->Enabled());
  EXPECT_EQ(s->lblVerzending->Caption(), "Vul achternaam ondertekenaar in ");

  platform::Simulatie::Klik(*s->ErgIndienen->Buttons(1), 5, 6);
  platform::Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.VaKeuze(5049).Str(), "2");
  EXPECT_TRUE(s->ErgRedenIntrekking->Visible());
  platform::Simulatie::Klik(*s->ErgGebruiker->Buttons(1), 5, 6);
  platform::Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.VaKeuze(5048).Str(), "2");
  EXPECT_FALSE(s->KgNaamIhp->Visible());
  EXPECT_TRUE(s->ergWelkeTelefoon->Visible());
}

TEST_F(UzgbSchermTest, TheBoxFollowsStartZendraAndWritesIt) {
  TsubFrmUZGB* s = Open({Verklaring()});
  // Started with StartZendra off and no module loaded.
  EXPECT_FALSE(s->cbxStartZendra->Checked());
  EXPECT_EQ(s->cbxStartZendra->Caption(), "Lijst te verzenden bestanden tonen na aanmaken bestand");
  s->cbxStartZendra->SetChecked(true);
  platform::Application().ProcessAlleBerichten();
  EXPECT_TRUE(StartZendraIni());
  // The first window must be closed before Open writes the client file again and starts a second
  // one.
  Stop();

  s = Open({Verklaring()}, true);
  EXPECT_TRUE(s->cbxStartZendra->Checked());
}

TEST_F(UzgbSchermTest, SendingPlacesTheMessageAndSaysSo) {
  TsubFrmUZGB* s = Open({Verklaring()});
  ASSERT_TRUE(s->sbVerzenden->Enabled());
  s->sbVerzenden->Click();
  platform::Application().ProcessAlleBerichten();
  EXPECT_TRUE(Getoond().empty());
  EXPECT_EQ(s->lblZendrakeuze->Caption(), "Bestand(en) in Zendra gezet");
  const std::string pad = data_ + "Verzenden/EDIfact/111222333L01Z220001.xbrl";
  ASSERT_TRUE(fs::exists(pad));
  // The client's declaration in the placed instance.
  const std::string instantie = testsupport::LeesBestand(pad);
  // Waarden is compared as a whole list, so this also fails when the element occurs twice.
  EXPECT_EQ(Waarden(instantie, "StatementDeliveryVanLicensePlate"), std::vector<std::string>{"VZ-123-B"});
  EXPECT_EQ(Waarden(instantie, "StatementCommencingDate"), std::vector<std::string>{"2022-07-01"});
  EXPECT_EQ(Waarden(instantie, "SignatorySurname"), std::vector<std::string>{"Pietersen"});
  std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].Int(StatusVeld::Periodenummer), 1);
  EXPECT_EQ(UzgbStatus(TKadConstView(Kad)), 2);
  // The box is off, so the send reports through the label alone and no list is shown.
  EXPECT_EQ(resultaten_.size(), 0u);

  // Left and entered again: the record was written back with the send.
  h->NaarScherm(TKlantScherm::Klantenlijst);
  EXPECT_EQ(UzgbRunnummer(TKadConstView(OpSchijf(0))), 1);
  EXPECT_EQ(OpSchijf(0).UzgbDatum().Str(), "15062022");

  // With the box ticked and no module loaded: the list of waiting messages.
  h->NaarScherm(TKlantScherm::Uzgb);
  // The screen is fetched anew after leaving and returning; the pointer from before the switch
  // must not be used.
  s = dynamic_cast<TsubFrmUZGB*>(h->HuidigeSubForm);
  s->cbxStartZendra->SetChecked(true);
  s->sbVerzenden->Click();
  platform::Application().ProcessAlleBerichten();
  EXPECT_EQ(s->lblZendrakeuze->Caption(), "");
  ASSERT_EQ(resultaten_.size(), 1u);
  // A find at position 0 only: the title has to open the stored text.
  EXPECT_EQ(resultaten_[0].rfind("Voor verzending gereedstaande aangiften\n", 0), 0u);
  // The second send adds a record beside the first instead of replacing it.
  EXPECT_EQ(Wachtend().size(), 2u);
  // Busy while the send step runs, restored after it.
  EXPECT_NE(cursorBijResultaten_, platform::crDefault);
  EXPECT_EQ(platform::Screen().Cursor(), platform::crDefault);

  // A build that fails (a sub-number out of range) places nothing, clears
  // the label and restores the cursor too.
  s->cbxStartZendra->SetChecked(false);
  // Three digits do not fit the two-digit sub-number. The value is set in the record directly,
  // past the grid's own check, so that the build itself has to refuse it.
  Kad.VaTekst35(3105) = "100";
  // The answer must be ready before the click, since the error message waits for one inside it.
  Antwoord(platform::mrOk);
  s->sbVerzenden->Click();
  platform::Application().ProcessAlleBerichten();
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout in MaakUZGBxbrl: \r\nSubnummer niet goed");
  EXPECT_EQ(s->lblZendrakeuze->Caption(), "");
  EXPECT_EQ(Wachtend().size(), 2u);
  EXPECT_EQ(platform::Screen().Cursor(), platform::crDefault);
}

TEST_F(UzgbSchermTest, AnIncompleteDeclarationIsRefused) {
  TKadRecord r = Verklaring();
  r.VaTekst35(3099) = "";
  TsubFrmUZGB* s = Open({r});
  EXPECT_FALSE(s->sbVerzenden->Enabled());
  EXPECT_EQ(s->lblVerzending->Caption(), "Vul achternaam ondertekenaar in ");
  Antwoord(platform::mrOk);
  // The handler is called directly because the button is disabled: the refusal has to hold in the
  // handler too, with the label's reason repeated in the message.
  s->sbVerzendenClick();
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Verzending niet mogelijk: Vul achternaam ondertekenaar in ");
  EXPECT_EQ(s->lblZendrakeuze->Caption(), "");
  EXPECT_TRUE(Wachtend().empty());
}

TEST_F(UzgbSchermTest, PrintingShowsThePreviewWithThePrintDate) {
  TsubFrmUZGB* s = Open({Verklaring()});
  VerzendverslagUzgb = true;  // as a send report leaves it
  bool getoond = false;
  // Set before the click, because the preview is modal and the click returns only once it is
  // closed. The modal result at the end closes it, and getoond stays false if no preview came up.
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    getoond = dynamic_cast<TfrmUzgbSchermAf*>(&f) != nullptr;
    bool datum = false;
    for (int i = 0; i < SchermRegels.Count(); ++i) datum = datum || SchermRegels[i].find("Afdrukdatum") != std::string::npos;
    EXPECT_TRUE(datum);
    f.SetModalResult(platform::mrOk);
  });
  s->bbPrint->Click();
  platform::Application().ProcessAlleBerichten();
  EXPECT_TRUE(getoond);
  // Printing from the screen has to clear the flag, or the printout would still count as a send
  // report.
  EXPECT_FALSE(VerzendverslagUzgb);
}
