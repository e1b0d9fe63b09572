// The program's main window started offscreen on fresh settings in the test
// root, with test client screens of a few pages in the places of the five
// client screens when a test asks for them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/PadTeksten.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/KlantSchermKlassen.h"
#include "mainwindow/QhHoofdForm.h"
#include "mainwindow/QhSubForm.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/IniFile.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "tests/framework/TestHoofdvenster.h"
#include "tests/support/TestSupport.h"

namespace testqh {

inline std::vector<std::string> logboek;

// A client screen of `paginas` pages; its tab in client-screen mode.
class TTestScherm : public TQhSubForm {
 public:
  TTestScherm(platform::TComponent* owner, int paginas, std::string tab) : TQhSubForm(owner), tab_(std::move(tab)) {
    SetBounds(0, 0, 320, 220);
    boek = platform::Create<testhoofd::TTestBoek>(this);
    boek->SetParent(this);
    boek->SetBounds(0, 0, 300, 200);
    std::vector<std::string> namen;
    for (int i = 0; i < paginas; ++i) namen.push_back("Pagina " + std::to_string(i));
    boek->MaakPaginas(namen);
  }
  void VoegTabToe(platform::TStringList& lijst) override {
    if (TqhHoofdForm* h = QhHoofdForm(); h && h->KlantSchermModus == 1) lijst.Add(tab_);
  }
  void GeefTabNaam(std::string& tekst) override { tekst = tab_; }
  void VorigeKlant() override { logboek.push_back(Name() + ".VorigeKlant"); }
  void VolgendeKlant() override { logboek.push_back(Name() + ".VolgendeKlant"); }
  bool CloseQuery() override { return magSluiten; }
  testhoofd::TTestBoek* boek = nullptr;
  bool magSluiten = true;

 private:
  std::string tab_;
};

// The version text of the test: "1.0" for the update notice.
class TTestQh : public TqhHoofdForm {
 public:
  explicit TTestQh(platform::TComponent* owner) : TqhHoofdForm(owner) {}
  static inline std::string versie;
  void InitIniConst() override {
    TqhHoofdForm::InitIniConst();
    if (!versie.empty()) IniBestand().pc_Versienummer = versie;
  }
};

class QhHoofdFormTest : public testing::Test {
 protected:
  void SetUp() override {
    logboek.clear();
    HerstelKlantSchermKlassen();
    SchermHaken() = {};
    KlantGelocked = false;
    HuidigeRij = 0;
    BerekenVaHaak = [] {};
    TKorHoofdForm::ProgrammaStopt = false;
    TTestQh::versie.clear();
    uitstel_ = testsupport::NieuweMap("uitstel");
  }
  void TearDown() override {
    if (h) h->Free();
    h = nullptr;
    platform::Application().SetMainForm(nullptr);
    SluitIndexBestand();
    SluitKlantBestand(0);
    HerstelKlantSchermKlassen();
    SchermHaken() = {};
    HoofdvensterHaken() = {};
    OpenViaParameter = true;
    KlantGelocked = false;
    VaIbLaatstePagina = 13;
    platform::KlokTest::Herstel();
    TTestQh::versie.clear();
  }
  // The five client screens as test screens (VA IB of 3 pages, its last page 2).
  void MetTestSchermen() {
    auto zet = [](TKlantScherm s, int paginas, const char* tab) {
      KlantSchermKlassen()[static_cast<size_t>(s)] = [paginas, tab](platform::TComponent* o) -> TKorSubForm* {
        return platform::Create<TTestScherm>(o, paginas, std::string(tab));
      };
    };
    zet(TKlantScherm::Uitstel, 2, "Uitstel");
    zet(TKlantScherm::VaIb, 3, "Voorlopige aangifte");
    zet(TKlantScherm::VaVpb, 2, "Voorlopige aangifte");
    zet(TKlantScherm::Toeslagen, 8, "Toeslagen");
    zet(TKlantScherm::Uzgb, 1, "U.Z.G.B.");
    VaIbLaatstePagina = 2;
  }
  // Clients of the given types in the client file (with an identity index).
  void MaakKlanten(const std::vector<std::string>& soorten) {
    std::string inhoud;
    for (size_t i = 0; i < soorten.size(); ++i) {
      TKadRecord r;
      r.KlantSoort() = soorten[i];
      r.Achternaam() = "Klant" + std::to_string(i);
      r.Bedrijfsnaam() = "Bedrijf" + std::to_string(i);
      inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    testsupport::SchrijfBestand(uitstel_ + "/UitSchat.21", inhoud);
  }
  // Starts on local settings with StartZendra off and the client-file folder
  // of the test (unless `extra` names one).
  void Start(const std::string& extra = "", bool metMap = true) {
    std::string lokaal = "[Quilor2022Veltra]\r\nStartZendra=0\r\n";
    if (metMap) lokaal += "Dir_Uitstel=" + uitstel_ + "\r\n";
    testhoofd::ZetInstellingen(lokaal + extra);
    h = platform::Create<TTestQh>(nullptr);
    platform::Application().SetMainForm(h);
    h->Show();
    platform::Application().ProcessAlleBerichten();
  }
  std::string Ini(const std::string& sectie, const std::string& sleutel) {
    return platform::TIniFile(GeefLokaleIniNaam()).ReadString(sectie, sleutel, "<geen>");
  }
  TTestScherm* Scherm() const { return dynamic_cast<TTestScherm*>(h->HuidigeSubForm); }
  TKlantScherm Huidig() const { return h->HuidigScherm(); }
  int32_t Pagina() const { return h->HuidigeSubForm->HuidigePagina(); }

  std::string uitstel_;
  TqhHoofdForm* h = nullptr;
};

}  // namespace testqh
