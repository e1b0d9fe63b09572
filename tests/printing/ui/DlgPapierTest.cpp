// Group printing offscreen over a client file of its own: the page by the
// data, the income-tax group on the test printer (the question for all
// forms, the type filters, one list number), the preview with a negative
// number, the tax-office list and its pick, the current client read again
// without lock, and closing refused while the list is open.
#include "printing/ui/DlgPapier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "framework/VarList.h"
#include "framework/core/ProgrammaIni.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/SchermLijst.h"
#include "controls/KorLabel.h"
#include "printing/printouts/VaIbReeks.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "printing/printouts/VaVpbReeks.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantToetsen.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/store/UitstelFixture.h"

using namespace platform;

namespace {

void Verwerk() { Application().ProcessAlleBerichten(); }

class DlgPapierTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    StartVaAfdrukken();
    HerstelVaVerzendOpties();
    ZetDatumVandaag("15032022");
    oud_ = ZetPrinter(&printer_);
    KlantGelocked = false;
    HuidigeRij = 0;
    KantoorMap = map_ + "/";
    AlleenOndernemers = AlleenParticulieren = AlleenDgas = false;
    MeldingTest::Wis();
  }
  void TearDown() override {
    Verwerk();
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    ZetPrinter(oud_);
    GekozenInspectie = "";
    AlleenOndernemers = AlleenParticulieren = AlleenDgas = false;
    HerstelVaVerzendOpties();
    KantoorGegevens = TKantoorGegevens{};
    KantoorMap.clear();
    MeldingTest::Wis();
    UitstelTest::TearDown();
  }
  // Record i (0-based): type "p", "o", "d", "v" in turn, named "Klant i+1".
  void Bestand(int n) {
    Open(n, [](int32_t i, TKadRecord& r) {
      const char* soorten[] = {"p", "o", "d", "v"};
      r.KlantSoort() = soorten[i % 4];
      r.Achternaam() = "Klant " + std::to_string(i + 1);
      r.Bedrijfsnaam() = "Bedrijf " + std::to_string(i + 1);
      r.FiscaalNummer() = std::to_string(100000000 + i);
      r.Inspectie() = i % 2 == 0 ? " 23 Almelo" : "130 Hoorn";
      r.VaBoekjaarBegin() = "01012022";
      r.VaBoekjaarEinde() = "31122022";
    });
  }
  // Shows the dialog on `pagina` with the action running while it is shown.
  void Toon(int32_t pagina, const std::function<void(TdlgPapier&)>& actie) {
    auto* d = Create<TdlgPapier>(nullptr);
    d->ZetGestart(nullptr, true, &pagina);
    ModaalTest::Actie([&](TCustomForm&) {
      Verwerk();
      actie(*d);
      d->SetModalResult(mrOk);
    });
    d->ShowModal();
    d->Free();
  }
  // The clients of the last print job on the test printer, by their surnames.
  std::vector<std::string> Geprint() const {
    std::vector<std::string> namen;
    for (const std::string& t : printer_.Teksten()) {
      if (t.rfind("Klant ", 0) == 0 && t.size() < 12 && std::find(namen.begin(), namen.end(), t) == namen.end())
        namen.push_back(t);
    }
    return namen;
  }
  TTestPrinter printer_;
  TPrinter* oud_ = nullptr;
};

TEST_F(DlgPapierTest, PaginaVolgensData) {
  Bestand(2);
  Toon(1, [](TdlgPapier& d) {
    EXPECT_EQ(d.Caption(), "Afdrukken");
    EXPECT_EQ(d.Pagina(), 1);
    EXPECT_TRUE(d.tsVaVt->Visible());
    EXPECT_FALSE(d.tsSchattingVPB->Visible());
    EXPECT_FALSE(d.pnlKantoor->Visible());
    EXPECT_EQ(d.lblSortOfRecNr_VA->Caption(), "Sorteer nr");
    EXPECT_EQ(d.lblVaIb->Caption(), "Een of meer IB VA 2022 printen");
    EXPECT_TRUE(d.cbxMultiVaIBvzDatPrinten->Checked());
    EXPECT_EQ(VaRapportOndertitel.Str(), "15 maart 2022");
  });
  Toon(0, [](TdlgPapier& d) {
    EXPECT_EQ(d.Pagina(), 0);
    EXPECT_TRUE(d.tsSchattingVPB->Visible());
    EXPECT_FALSE(d.tsVaVt->Visible());
    EXPECT_EQ(d.lblVaVpb->Caption(), "VA VPB 2022 printen");
    EXPECT_EQ(d.lbxEenh_VpB->Items().Count(), 97);
    EXPECT_EQ(d.lbxEenh_VpB->Items()[0], "    (geen)");
    // The filter cell holds a whole tax-office text (showing 30 characters of
    // it in the group's room), the list numbers six digits.
    EXPECT_EQ(d.kgEenh_VpB->Kolom(0).IntikLengte(), 60);
    EXPECT_EQ(d.kgEenh_VpB->Kolom(0).MaxKars(), 30);
    EXPECT_EQ(d.kgEerste_Biljet_VpB->Kolom(0).MaxKars(), 6);
  });
}

// All forms: the question with the count; No prints nothing. The type
// filters choose; a company never prints on this page.
TEST_F(DlgPapierTest, IbGroepMetVraagEnTypefilters) {
  Bestand(8);
  Toon(1, [this](TdlgPapier& d) {
    MeldingTest::Antwoord(mrNo);
    d.btnAfdrukkenIb->Click();
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Alle VA biljetten printen (= 8 stuks).\nDoorgaan?");
    EXPECT_TRUE(Geprint().empty());

    MeldingTest::Antwoord(mrYes);
    d.btnAfdrukkenIb->Click();
    EXPECT_EQ(Geprint(), (std::vector<std::string>{"Klant 1", "Klant 2", "Klant 3", "Klant 5", "Klant 6",
                                                   "Klant 7"}));

    d.cbxDgas->SetChecked(true);
    EXPECT_TRUE(AlleenDgas);
    d.btnAfdrukkenIb->Click();  // no question with a filter
    EXPECT_EQ(Geprint(), (std::vector<std::string>{"Klant 3", "Klant 7"}));
    d.cbxOndernemers->SetChecked(true);
    d.btnAfdrukkenIb->Click();
    EXPECT_EQ(Geprint(), (std::vector<std::string>{"Klant 2", "Klant 3", "Klant 6", "Klant 7"}));
    EXPECT_EQ(MeldingTest::Getoond().size(), 2u);
  });
}

// One list number; a negative one is refused in the preview; the current
// client is read again without lock afterwards.
TEST_F(DlgPapierTest, LijstnummerEnHuidigeKlant) {
  Bestand(4);
  HuidigeRij = 1;
  Kad = TKadRecord{};
  Kad.Achternaam() = "Bewerkt";
  Toon(1, [this](TdlgPapier& d) {
    EersteBiljet = 3;
    ZetAllesOpScherm();
    d.btnAfdrukkenIb->Click();
    EXPECT_EQ(Geprint(), (std::vector<std::string>{"Klant 3"}));
    EXPECT_EQ(Kad.Achternaam().Str(), "Klant 2");
    EXPECT_FALSE(KlantGelocked);

    EersteBiljet = -1;
    ZetAllesOpScherm();
    MeldingTest::Antwoord(mrOk);  // the refusal
    MeldingTest::Antwoord(mrOk);  // the empty preview
    ModaalTest::Actie([](TCustomForm& f) {
      Verwerk();
      f.SetModalResult(mrOk);
    });
    d.btnVoorbeeldIb->Click();
    ASSERT_GE(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Sorteernummer kan niet kleiner dan 1 zijn.");
    EXPECT_EQ(Kad.Achternaam().Str(), "Klant 2");
  });
}

// The preview of the income-tax group: one document per selected client.
TEST_F(DlgPapierTest, IbVoorbeeldMetFilter) {
  Bestand(8);
  Toon(1, [this](TdlgPapier& d) {
    d.cbxParticulieren->SetChecked(true);
    int documenten = 0;
    ModaalTest::Actie([&](TCustomForm& f) {
      Verwerk();
      auto& v = dynamic_cast<TfrmPapierSchermAf&>(f);
      documenten = std::stoi(v.LLaatsteBil->Caption());
      voorbeeldtest::ControleerGedeeldeDelen(v, &printer_);
      f.SetModalResult(mrOk);
    });
    d.btnVoorbeeldIb->Click();
    EXPECT_EQ(documenten, 2);  // records 1 and 5
  });
}

// The list opens on F9, a pick stores the trimmed text, "(geen)" empties it,
// and the dialog does not close while the list is open.
TEST_F(DlgPapierTest, InspectieLijst) {
  Bestand(4);
  Toon(0, [](TdlgPapier& d) {
    d.ToonInspectieLijst();
    EXPECT_TRUE(d.lbxEenh_VpB->Visible());
    EXPECT_FALSE(d.MagSluiten());
    EXPECT_FALSE(d.CloseQuery());
    // Typing A finds the first office whose name starts at A or later.
    char a = 'a';
    d.InspectieLijstToets(a);
    const std::string gekozen = d.lbxEenh_VpB->Items()[d.lbxEenh_VpB->ItemIndex()];
    EXPECT_GE(std::toupper(static_cast<unsigned char>(gekozen[4])), 'A');
    int almelo = -1;
    for (int i = 0; i < d.lbxEenh_VpB->Items().Count(); ++i)
      if (d.lbxEenh_VpB->Items()[i] == " 23 Almelo") almelo = i;
    ASSERT_GT(almelo, 0);
    d.lbxEenh_VpB->SetItemIndex(almelo);
    d.KiesInspectie();
    EXPECT_FALSE(d.lbxEenh_VpB->Visible());
    EXPECT_TRUE(d.MagSluiten());
    EXPECT_EQ(d.InspectieFilter.Str(), "23 Almelo");
    EXPECT_EQ(GekozenInspectie.Str(), "23 Almelo");
    // The clients at " 23 Almelo" match the picked text.
    TKadRecord r;
    r.Inspectie() = " 23 Almelo";
    EXPECT_TRUE(InGekozenInspectie(r));
    r.Inspectie() = "130 Hoorn";
    EXPECT_FALSE(InGekozenInspectie(r));

    d.ToonInspectieLijst();
    d.KiesInspectie();  // "(geen)"
    EXPECT_EQ(d.InspectieFilter.Str(), "");
    d.ToonInspectieLijst();
    d.Escape();
    EXPECT_FALSE(d.lbxEenh_VpB->Visible());
    EXPECT_TRUE(d.MagSluiten());
  });
}

// Printing the VPB page: the company forms of the chosen office; a negative
// number is refused. Closing writes the send-date option.
TEST_F(DlgPapierTest, VpbAfdrukkenEnSluiten) {
  Bestand(8);
  Toon(0, [this](TdlgPapier& d) {
    d.InspectieFilter = "130 hoorn";
    d.initzelfstandig();
    EXPECT_EQ(GekozenInspectie.Str(), "130 hoorn");
    d.btnAfdrukkenVpb->Click();
    auto geprint = [this](const std::string& naam) {
      for (const std::string& t : printer_.Teksten())
        if (t.find(naam) != std::string::npos) return true;
      return false;
    };
    // The companies are records 4 and 8, both at Hoorn.
    EXPECT_TRUE(geprint("Bedrijf 4"));
    EXPECT_TRUE(geprint("Bedrijf 8"));
    EXPECT_FALSE(geprint("Bedrijf 2"));
    EXPECT_TRUE(MeldingTest::Getoond().empty());

    LaatsteBiljet = -2;
    MeldingTest::Antwoord(mrOk);
    d.btnAfdrukkenVpb->Click();
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Sorteernummer mag niet negatief zijn");
    d.cbxMultiVaVPBvzDatPrinten->SetChecked(false);
    EXPECT_FALSE(WilVerzendDatum);
  });
  TIniHouder ini = HaalIniBestand();
  EXPECT_FALSE(ini->ReadBool(ini->pc_SectieNaam, "WilVerzendDatum_VA", true));
}

}  // namespace
