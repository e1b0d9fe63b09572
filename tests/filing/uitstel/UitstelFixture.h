// The fixture of the extension-batch tests: the sending module's folders of
// the sending tests, a client file of generated clients in its own folder,
// the office with a valid Becon number and contact, a test printer for the
// RTF send report, and the date 14 March 2022.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "filing/uitstel/UitstelRegeling.h"
#include "framework/core/Datum.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Printers.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/RapportStatus.h"
#include "printing/UitvoerKanaal.h"
#include "printing/WinRtf.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/tables/NummerControles.h"
#include "tests/filing/sending/ZendraFixture.h"

// The n-th (0-based) valid BSN, or RSIN, from a base of its own.
inline std::string GeldigNummer(int n, bool rsin) {
  static std::vector<std::string> nummers[2];
  std::vector<std::string>& lijst = nummers[rsin ? 1 : 0];
  long long k = lijst.empty() ? (rsin ? 800000000LL : 100000000LL) : std::stoll(lijst.back()) + 1;
  for (; static_cast<int>(lijst.size()) <= n; ++k) {
    const std::string s = std::to_string(k);
    if (rsin ? IsGeldigRSIN(s) : IsGeldigBSN(s)) lijst.push_back(s);
  }
  return lijst[static_cast<size_t>(n)];
}

// A column of n characters, as the report lines are made.
inline std::string Kol(const std::string& tekst, size_t n) { return (tekst + std::string(n, ' ')).substr(0, n); }

// A person of the type in the scheme "e", nothing requested yet.
inline TKadRecord UitstelPersoon(int n, const std::string& soort = "p") {
  TKadRecord r;
  r.KlantSoort() = soort;
  r.FiscaalNummer() = GeldigNummer(n, false);
  r.Voornaam() = "J.";
  r.Tussenvoegsel() = n % 2 ? "van" : "";
  r.Achternaam() = "Klant" + std::to_string(n);
  r.UitstelRegeling() = "e";
  r.OverigUitstel() = "n";
  r.UitstelFout() = "u";
  return r;
}

// A company with its own book year 1 July 2021 - 30 June 2022.
inline TKadRecord UitstelVennootschap(int n) {
  TKadRecord r;
  r.KlantSoort() = "v";
  r.FiscaalNummer() = GeldigNummer(n, true);
  r.Bedrijfsnaam() = "Bakkerij " + std::to_string(n) + " BV";
  r.BoekjaarBegin() = "01072021";
  r.BoekjaarEinde() = "30062022";
  r.UitstelRegeling() = "e";
  r.OverigUitstel() = "n";
  r.UitstelFout() = "u";
  return r;
}

class UitstelRunTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    platform::KlokTest::Zet(platform::EncodeDate(2022, 3, 14) + platform::EncodeTime(10, 0, 0, 0));
    HerstelUitstelRegeling();
    UitstelRegeling.ProgrammaVersie = "2022.1";
    KantoorGegevens = TKantoorGegevens{};
    KantoorGegevens.KantoorNaam1 = "Adviesbureau Veltra";
    KantoorGegevens.PostStraat = "Postbus";
    KantoorGegevens.PostHuisnummer = "12";
    KantoorGegevens.PostPostcode = "1000 AA";
    KantoorGegevens.PostPlaats = "Amsterdam";
    KantoorGegevens.BeconNummer = "123456";
    KantoorGegevens.ContactBecon = "123456";
    KantoorGegevens.BsnOfFiUitstel = "111222333";
    KantoorGegevens.ContactVoorletters = "P.J.";
    KantoorGegevens.ContactTussenvoegsels = "de";
    KantoorGegevens.ContactAchternaam = "Vries";
    KantoorGegevens.ContactTelefoon = "020-5551234";
    oudePrinter_ = platform::ZetPrinter(&printer_);
    WinRtf.VerwijderDocumenten();
  }
  void TearDown() override {
    SluitUitstelBestand(0);
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(true);
    platform::ZetPrinter(oudePrinter_);
    AfdrukinstellingenStandaard();
    RapportModuleStart();
    UitvoerModuleStart();
    HerstelUitstelRegeling();
    KantoorGegevens = TKantoorGegevens{};
    ZendraTest::TearDown();
  }

  // The client file of these records, opened as the program opens it.
  void MaakKlantBestand(const std::vector<TKadRecord>& klanten) {
    const std::string map = root_ + "/klanten/";
    std::filesystem::create_directories(map);
    UitstelMap = map;
    {
      std::ofstream uit(UitstelBestandsnaam(), std::ios::binary | std::ios::trunc);
      for (const TKadRecord& r : klanten) uit.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    ASSERT_EQ(OpenUitstelBestand(1), 0);
  }
  // The record at the 0-based position as it lies in the file now.
  static TKadRecord Record(int32_t pos) {
    TKadRecord r;
    EXPECT_TRUE(LeesKlantRecord(pos, r));
    return r;
  }
  // The messages in the outbox, by name.
  std::vector<std::string> Verzonden() const {
    std::vector<std::string> namen;
    const std::string map = data_ + "Verzenden/EDIfact/";
    if (!std::filesystem::exists(map)) return namen;
    for (const auto& e : std::filesystem::directory_iterator(map)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
  std::string Bericht(const std::string& naam) const { return Bytes(data_ + "Verzenden/EDIfact/" + naam); }
  std::string Register() const { return Bytes(root_ + "/klanten/XMLReg.DR"); }
  std::string VerslagMap() const { return data_ + "Verzendverslagen/"; }

  platform::TTestPrinter printer_;
  platform::TPrinter* oudePrinter_ = nullptr;
};
