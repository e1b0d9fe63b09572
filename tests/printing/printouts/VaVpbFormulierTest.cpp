// The VA corporate-tax estimate form as text output against expected files
// written from the form's layout: a calendar year, a broken year, a functional
// currency; the send report, the address page, the RTF export and its failure,
// and the preview.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/StringList.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/WinRtf.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "store/VaVerzendOpties.h"
#include "tests/printing/printouts/VaAfdrukFixture.h"

namespace {

using VaVpbFormulierTest = VaAfdrukTest;

void Vpb() { PrintVaVpbFormulier(Kad); }

void GebrokenBoekjaar() {
  BedrijfKalenderjaar();
  Kad.Bedrijfsnaam() = "Molen Vof B.V.";
  Kad.Straat() = "Dijk";
  Kad.Huisnummer() = "3";
  Kad.HuisnummerToevoeging() = "";
  Kad.Postcode() = "9999 ZZ";
  Kad.Woonplaats() = "Hoorn";
  Kad.Inspectie() = "";
  Kad.VaBoekjaarBegin() = "01072022";
  Kad.VaBoekjaarEinde() = "30062023";
  Kad.VaVerzonden() = "01022022";
  Kad.VaIbBedrag(1152) = 1;
  Kad.VaVpbBedrag(6004) = 0.4L;  // below 1: NIHIL
  Kad.VaVpbBedrag(6010) = 0;
  Kad.VaVpbBedrag(6002) = 5000;
  Kad.VaVpbBedrag(6007) = 8000;
  Kad.VaVpbBedrag(6001) = 250;
  Kad.VaVpbBedrag(6017) = 1000;
  Kad.VaVpbBedrag(6018) = 250;
  Kad.VaVpbBedrag(6005) = 99;
  Kad.VaVpbBedrag(6014) = 7500;
  IndienerZonderBecon = true;
}

void FunctioneleValuta() {
  BedrijfKalenderjaar();
  Kad.VaTekst50(2004) = "USD";
  Kad.VaKeuze(5014) = "j";
  Kad.VaVpbBedrag(6004) = 200000;
  Kad.VaVpbBedrag(6010) = 200000;
  Kad.VaVpbBedrag(6006) = 1;
  Kad.VaVpbBedrag(6011) = 0.91234567L;
  Kad.VaVpbBedrag(6009) = 182465;
  Kad.VaVpbBedrag(6005) = 27370;
}

TEST_F(VaVpbFormulierTest, FormulierenAlsTekst) {
  struct Geval {
    const char* naam;
    void (*klant)();
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {"kalenderjaar", BedrijfKalenderjaar, "vavpb_kalenderjaar.txt"},
      {"gebroken boekjaar", GebrokenBoekjaar, "vavpb_gebroken_boekjaar.txt"},
      {"functionele valuta", FunctioneleValuta, "vavpb_functionele_valuta.txt"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    HerstelVaVerzendOpties();
    g.klant();
    EXPECT_EQ(TekstVan(Vpb), Verwacht(g.verwacht));
    // The currency switch is back as it was.
    EXPECT_TRUE(ValutaInBedrag);
  }
}

TEST_F(VaVpbFormulierTest, StartKolommenVoorElkRapport) {
  RapportModuleStart();
  EXPECT_EQ(Kolom1, 41);
  StartVaAfdrukken();
  EXPECT_EQ(Kolom1, 43);
  EXPECT_EQ(Kolom2, 55);
  EXPECT_EQ(Kolom3, 67);
  EXPECT_EQ(Kolom4, 75);
  EXPECT_EQ(TitelWijdte, 77);
}

// The address page is document 1 of its own; its margins are the send
// dialog's extra lines (+ 1) and spaces.
TEST_F(VaVpbFormulierTest, AdresPaginaAlsEersteDocument) {
  BedrijfKalenderjaar();
  Kad.Land() = "Nederland";
  MetNAWVoorblad = "j";
  NAWVanBoven = 2;
  NAWVanLinks = 5;
  const std::string tekst = TekstVan(Vpb);
  const std::string voorblad =
      "\n\n"        // top margin
      "\n\n\n"      // NAWVanBoven + 1
      "     Bakkerij De Korf B.V.\n"
      "     Dorpsstraat 12 a\n"
      "\n"
      "     1234 AB  Utrecht\n"
      "     Nederland\n"
      "<<pagina>>\n";
  EXPECT_EQ(tekst.substr(0, voorblad.size()), voorblad);
  EXPECT_EQ(tekst.substr(voorblad.size()), Verwacht("vavpb_kalenderjaar.txt"));

  // In the preview's list the address page and the form are two documents.
  UitvoerSoort = uvScherm;
  LijstModus = true;
  NieuweLijst = true;
  ResetPaginaKop();
  VoerAfdrukUit(Vpb);
  ASSERT_EQ(SchermPaginas.Count(), 3);
  EXPECT_EQ(SchermPaginas.Strings(1), "1");
  EXPECT_EQ(SchermPaginas.Strings(2), "2");
}

TEST_F(VaVpbFormulierTest, VerzendverslagMetPlaatsingsdatum) {
  BedrijfKalenderjaar();
  Kad.VaVerzonden() = "01022022";
  Kad.VaIbBedrag(1152) = 1;
  EXPECT_THROW(PrintVaVpbVerzendverslag(nullptr), std::exception);

  platform::TStringList verslag;
  PrintVaVpbVerzendverslag(&verslag);
  EXPECT_TRUE(VerzendverslagVpb);
  const std::string rtf = verslag.Text();
  EXPECT_NE(rtf.find("{\\rtf1"), std::string::npos);
  EXPECT_NE(rtf.find("In verzendbestand geplaatst:"), std::string::npos);
  EXPECT_NE(rtf.find("15-03-2022"), std::string::npos);
  EXPECT_EQ(rtf.find("Afdrukdatum"), std::string::npos);
  EXPECT_EQ(rtf.find("Verzonden op"), std::string::npos);

  // Outside the send report: the print date, and the sent date while the
  // option asks for it and the request went electronically.
  VerzendverslagVpb = false;
  EXPECT_NE(TekstVan(Vpb).find("Verzonden op  01-02-2022"), std::string::npos);
  WilVerzendDatum = false;
  EXPECT_EQ(TekstVan(Vpb).find("Verzonden op"), std::string::npos);
  WilVerzendDatum = true;
  Kad.VaIbBedrag(1152) = 2;
  EXPECT_EQ(TekstVan(Vpb).find("Verzonden op"), std::string::npos);
}

TEST_F(VaVpbFormulierTest, ExportAlsDocument) {
  BedrijfKalenderjaar();
  UitvoerSoort = uvRtf;
  WinRtf.ZetNaarBestand(false);
  VerzendverslagVpb = true;
  EXPECT_EQ(VaVpbExportBestand(Kad), map_ + "/VaVpbVaVpb2022_123456782.rtf");
  ASSERT_TRUE(ExporteerVaVpbRtf());
  EXPECT_FALSE(VerzendverslagVpb);
  ASSERT_EQ(WinRtf.AantalDocumenten(), 1);
  TRTFDocInfo& doc = WinRtf.Document(0);
  EXPECT_EQ(doc.Naam, "VaVpbVaVpb2022_123456782");
  EXPECT_EQ(doc.BestandsNaam, map_ + "/VaVpbVaVpb2022_123456782.rtf");
  EXPECT_TRUE(doc.NietBewaard);
  EXPECT_NE(doc.Regels.Text().find("Afdrukdatum"), std::string::npos);
}

// An amount that cannot be read ends the job: the error is shown and the
// document goes; the documents made before stay.
TEST_F(VaVpbFormulierTest, MislukteExportVerwijdertDocument) {
  BedrijfKalenderjaar();
  UitvoerSoort = uvRtf;
  WinRtf.ZetNaarBestand(false);
  ASSERT_TRUE(ExporteerVaVpbRtf());
  const uint8_t nan[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
  std::memcpy(Kad.Data() + 19942 + 10 * (6010 - 6001), nan, sizeof nan);
  melder_->antwoorden.push_back(platform::mrOk);
  EXPECT_FALSE(ExporteerVaVpbRtf());
  ASSERT_EQ(melder_->meldingen.size(), 1u);
  EXPECT_EQ(WinRtf.AantalDocumenten(), 1);
  EXPECT_EQ(WinRtf.Document(0).Naam, "VaVpbVaVpb2022_123456782");
}

}  // namespace
