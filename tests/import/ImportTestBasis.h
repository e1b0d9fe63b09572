// The fixture of the import-driver tests: an empty client file in a fresh
// office folder, the VA computation in place (the drivers run the screens'
// VA content checks themselves), the import choices at their start values,
// and a folder for the returns.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "import/DravImport.h"
#include "import/dravik/DravPosten.h"
#include "import/ImportVariabelen.h"
#include "platform/MessageDlg.h"
#include "screens/core/Controles.h"
#include "store/va/BerekenVa.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/StatusVelden.h"
#include "tests/import/dravik/DravTestBestand.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TestSupport.h"

class ImportTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    BerekenVaHaak = BerekenVa;
    StopVerwerking = 0;
    UitstelDatumKeuze = 0;
    JaarKeuze = "2";
    DravKolom = 0;
    DravAangifteNaam = "klant";
    OverschrijfLijst = nullptr;
    ZoekRecordLijst.Clear();
    OverschrijfTekst = "Gegevens overschrijven";
    aangiften_ = testsupport::NieuweMap("aangiften") + "/";
  }
  void TearDown() override {
    OverschrijfLijst = nullptr;
    UitstelDatumKeuze = 0;
    StopVerwerking = 0;
    JaarKeuze = "1";
    DravKolom = 0;
    UitstelTest::TearDown();
  }

  // The return written as aangiften_ + naam + ".A22a" and read.
  bool LeesAangifte(const TDravHoofdBestand& b, const std::string& naam = "klant") {
    DravAangifteNaam = naam;
    const std::string pad = aangiften_ + naam + ".A22a";
    testsupport::SchrijfBestand(pad, b.Bytes());
    return LeesDravAangifte(pad, "A22a");
  }
  // One call of the driver as the dialog makes it.
  void Importeer(bool eerste, int32_t vaBron = 0) {
    DravImporteerKlant(eerste, vaBron, aangiften_, aantal_, nee_, ja_, VaControles());
  }
  int64_t AantalInBestand() const {
    int64_t n = 0;
    UitstelBestand.Grootte(n);
    return n;
  }
  const std::vector<platform::GetoondeMelding>& Getoond() const { return platform::MeldingTest::Getoond(); }

  std::string aangiften_;
  int32_t aantal_ = 0;
  bool nee_ = false, ja_ = false;
};
