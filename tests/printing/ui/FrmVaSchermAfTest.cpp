// The previews of the VA printouts offscreen on the test printer: the form
// of the current client run once in list mode, the address page as a
// document of its own, and the shown document printed on paper.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/KorLabel.h"
#include "platform/Forms.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "printing/ui/FrmVASchermAfVOL.h"
#include "printing/ui/FrmToeslagSchermAfVOL.h"
#include "printing/ui/FrmVaVpbSchermAf.h"
#include "printing/printouts/UzgbAfdruk.h"
#include "printing/ui/FrmUzgbSchermAf.h"
#include "store/allowances/Toeslagen.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/record/KadRecord.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"

using namespace platform;
using namespace voorbeeldtest;

namespace {

class VaVoorbeeldTest : public VoorbeeldTest {
 protected:
  // The client record, office data and date are globals that the printouts read, so each test
  // starts from an empty client, a known office name and a fixed date. 15032022 is day, month,
  // year and appears in the reports as 15-03-2022.
  void SetUp() override {
    VoorbeeldTest::SetUp();
    StartVaAfdrukken();
    HerstelVaVerzendOpties();
    ZetDatumVandaag("15032022");
    KantoorGegevens = TKantoorGegevens{};
    KantoorGegevens.KantoorNaam1 = "Kantoor Veltra";
    Kad = TKadRecord{};
  }
  // Undoes the options and the client first and leaves the printer to the base fixture, in the
  // reverse order of SetUp.
  void TearDown() override {
    HerstelVaVerzendOpties();
    Kad = TKadRecord{};
    VoorbeeldTest::TearDown();
  }
  // Shows the preview modally; the action runs while it is shown.
  template <class T>
  void Toon(const std::function<void(T&)>& actie) {
    // The report runs when the form is shown, so a test must fill Kad and the options before it
    // calls Toon; changes made inside the action come too late for the lines.
    auto* f = Create<T>(nullptr);
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*f);
      f->SetModalResult(mrOk);
    });
    f->ShowModal();
    f->Free();
  }
  // Looks for a part of a line in the list the preview is drawn from, over the whole report and
  // not just the page on screen.
  bool InRegels(const std::string& tekst) {
    for (int i = 0; i < SchermRegels.Count(); ++i)
      if (SchermRegels[i].find(tekst) != std::string::npos) return true;
    return false;
  }
  // Looks in what was drawn on the test printer, so a text that is in the preview's lines is found
  // here only after printing.
  bool Geprint(const std::string& tekst) {
    for (const std::string& t : printer_.Teksten())
      if (t.find(tekst) != std::string::npos) return true;
    return false;
  }
};

TEST_F(VaVoorbeeldTest, VpbFormulierMetAdrespagina) {
  Kad.KlantSoort() = "v";
  Kad.Bedrijfsnaam() = "Bakkerij De Korf B.V.";
  MetNAWVoorblad = "j";
  Toon<TfrmVaVpbSchermAf>([&](TfrmVaVpbSchermAf& f) {
    EXPECT_TRUE(InRegels("VA Vennootschapsbelasting 2022(2022/2023)"));
    // The address page counts as a document of its own, so the form and its address page make two.
    EXPECT_EQ(f.LHuidigBil->Caption() + "/" + f.LLaatsteBil->Caption(), "1/2");
    f.VolgendDocument();
    f.AfdrukkenHuidigDocument(uvPrinter);
    EXPECT_TRUE(Geprint("VA Vennootschapsbelasting 2022(2022/2023)"));
    EXPECT_TRUE(Geprint("Afdrukdatum"));
  });
}

TEST_F(VaVoorbeeldTest, IbPrintoutNietAlsVerzendverslag) {
  Kad.KlantSoort() = "p";
  Kad.Achternaam() = "Vries";
  // Set wrongly on purpose: the preview has to clear it, so that an earlier dispatch report does
  // not leak into this printout.
  VerzendverslagIb = true;
  Toon<TfrmVASchermAfVOL>([&](TfrmVASchermAfVOL& f) {
    EXPECT_FALSE(VerzendverslagIb);
    EXPECT_TRUE(InRegels("2022 Verzoek of wijziging voorlopige aanslag IB/PVV/ZVW"));
    EXPECT_TRUE(InRegels("Afdrukdatum 15-03-2022"));
    f.AfdrukkenHuidigDocument(uvPrinter);
    EXPECT_TRUE(Geprint("Vries"));
  });
}

// The allowance printout of Kad with its address page: two documents.
TEST_F(VaVoorbeeldTest, ToeslagPrintoutMetAdrespagina) {
  Kad.KlantSoort() = "p";
  Kad.Achternaam() = "Vries";
  Kad.GeboorteDatum() = "01011980";
  Kad.ToeslagBedrag(9001) = 20000;
  Kad.ToeslagKeuze(1) = "l";
  Kad.ToeslagKeuze(5) = "s";
  Kad.ToeslagDatum(1) = "01042022";
  ToeslagSoort = 1;
  MetNAWVoorblad = "j";
  Toon<TfrmToeslagSchermAfVOL>([&](TfrmToeslagSchermAfVOL& f) {
    EXPECT_TRUE(InRegels("Stoppen zorgtoeslag (M9)"));
    EXPECT_TRUE(InRegels("Berekening zorgtoeslag 2022"));
    EXPECT_EQ(f.LHuidigBil->Caption() + "/" + f.LLaatsteBil->Caption(), "1/2");
    f.VolgendDocument();
    f.AfdrukkenHuidigDocument(uvPrinter);
    EXPECT_TRUE(Geprint("Afdrukdatum 15-03-2022"));
  });
  // A global outside Kad, so it is reset separately; a later test would otherwise start with this
  // allowance kind.
  ToeslagSoort = 0;
}

// Each of these previews, on a report of the current client, has the parts
// every preview shares.
TEST_F(VaVoorbeeldTest, EachPreviewHasTheSharedParts) {
  // A case pairs a function that fills the client with one that makes the form. They are functions
  // because the client must be filled after the reset in the loop, and the form made after that.
  struct TGeval {
    const char* naam;
    std::function<void()> klant;
    std::function<TVoorbeeldForm*()> maak;
  };
  const TGeval gevallen[] = {
      {"VA IB", [] { Kad.KlantSoort() = "p"; }, [] { return Create<TfrmVASchermAfVOL>(nullptr); }},
      {"VA VPB", [] { Kad.KlantSoort() = "v"; }, [] { return Create<TfrmVaVpbSchermAf>(nullptr); }},
      {"toeslag",
       [] {
         Kad.KlantSoort() = "p";
         Kad.ToeslagBedrag(9001) = 20000;
         Kad.ToeslagKeuze(1) = "l";
         ToeslagSoort = 1;
       },
       [] { return Create<TfrmToeslagSchermAfVOL>(nullptr); }},
      {"bestelauto", [] { Kad.KlantSoort() = "p"; }, [] { return Create<TfrmUzgbSchermAf>(nullptr); }},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Emptied for each case, so that the amounts of the allowance case do not reach the next one.
    Kad = TKadRecord{};
    Kad.Achternaam() = "Vries";
    g.klant();
    TVoorbeeldForm* f = g.maak();
    ModaalTest::Actie([&](TCustomForm&) {
      ControleerGedeeldeDelen(*f, &printer_);
      f->SetModalResult(mrOk);
    });
    f->ShowModal();
    f->Free();
    ToeslagSoort = 0;
  }
}

}  // namespace

TEST_F(VaVoorbeeldTest, VanDeclarationShowsThePrintDate) {
  Kad.KlantSoort() = "p";
  Kad.Achternaam() = "Dijk";
  Kad.VaKeuze(5048) = "2";
  Kad.VaKeuze(5049) = "1";
  Toon<TfrmUzgbSchermAf>([&](TfrmUzgbSchermAf& f) {
    EXPECT_TRUE(InRegels("Uitsluitend zakelijk gebruik bestelauto"));
    EXPECT_TRUE(InRegels("Afdrukdatum"));
    EXPECT_TRUE(InRegels("Gebruiker van de bestelauto is"));
    // No address page was asked for here, so the declaration is the sole document.
    EXPECT_EQ(f.LLaatsteBil->Caption(), "1");
  });
}
