// A test main window on the main-window base with two subforms of three
// pages each (a notebook of panels), recording what the keys and the
// start-up reach.
#pragma once
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/GebondenControls.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/VarList.h"
#include "framework/core/Resultaten.h"
#include "platform/Application.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestSupport.h"

namespace testhoofd {

// Shared by the main window and all subforms, so the order of events across them can be checked.
// Entries read as name, dot, event, such as Sub_Een.F2 or hoofd.Openen. Nothing in this header
// empties it, so a test that compares the whole log has to clear it first.
inline std::vector<std::string> logboek;

// A notebook of panels, one per page; the shown page is the only visible one.
class TTestBoek : public platform::TPanel, public IPaginaBoek, public IControlHouder {
 public:
  explicit TTestBoek(platform::TComponent* owner) : platform::TPanel(owner) {}
  // The panels lie inside the book but are owned by the book's owner. No page counts as shown
  // until ToonPaginaOpNaam is called.
  void MaakPaginas(const std::vector<std::string>& namen) {
    for (const std::string& n : namen) {
      auto* p = platform::Create<platform::TPanel>(Owner());
      p->SetParent(this);
      p->SetBounds(0, 0, 300, 200);
      paginas.push_back({n, p});
    }
  }
  platform::TWinControl& AlsBoek() override { return *this; }
  // Adds to the list without clearing it, in the order in which the pages were made.
  void GeefPaginaNamen(platform::TStringList& namen) const override {
    for (const auto& p : paginas) namen.Add(p.first);
  }
  // An unknown name hides every page and leaves GeefoondePagina at null, so callers must allow for
  // null.
  void ToonPaginaOpNaam(const std::string& naam) override {
    getoond = nullptr;
    for (auto& p : paginas) {
      p.second->SetVisible(p.first == naam);
      if (p.first == naam) getoond = p.second;
    }
  }
  platform::TWinControl* GetoondePagina() override { return getoond; }
  Soort HouderSoort() const override { return Soort::Notitieboek; }
  std::vector<std::pair<std::string, platform::TPanel*>> paginas;
  platform::TPanel* getoond = nullptr;
};

// A subform that logs keys and page events instead of acting on them, with switches that let a
// test refuse a page, a page change or closing. Without a book, boek and veld stay null.
class TTestSub : public TKorSubForm {
 public:
  TTestSub(platform::TComponent* owner, const std::string& naam, bool metBoek = true) : TKorSubForm(owner) {
    SetName(naam);
    SetBounds(0, 0, 320, 220);
    if (metBoek) {
      boek = platform::Create<TTestBoek>(this);
      boek->SetParent(this);
      boek->SetBounds(0, 0, 300, 200);
      boek->MaakPaginas({"Eerste", "Tweede", "Derde"});
      veld = platform::Create<platform::TEdit>(this);
      // The field lies on the first page, so it is visible only while Eerste is shown.
      veld->SetParent(boek->paginas[0].second);
      veld->SetBounds(5, 5, 100, 20);
    }
  }
  // Can only narrow the judgement of the base: a page in ongeldig is refused, but one the base
  // refuses cannot be made valid here.
  bool PaginaGeldig(int32_t p) override { return TKorSubForm::PaginaGeldig(p) && !ongeldig.count(p); }
  bool MagPaginaVerlaten() override {
    // Logged before the answer is given, so a refused page change leaves a trace too.
    Log("MagPaginaVerlaten");
    return magVerlaten;
  }
  bool CloseQuery() override {
    Log("CloseQuery");
    return magSluiten;
  }
  void ToetsF2() override { Log("F2"); }
  void ToetsF3() override { Log("F3"); }
  void ToetsF4() override { Log("F4"); }
  void ToetsF6() override { Log("F6"); }
  void ToetsF7() override { Log("F7"); }
  void ToetsF9() override { Log("F9"); }
  void ToetsF11() override { Log("F11"); }
  void ShiftF5() override { Log("ShiftF5"); }
  void VorigeTocItem() override { Log("VorigeTocItem"); }
  void VolgendeTocItem() override { Log("VolgendeTocItem"); }
  void VorigeSubForm() override { Log("VorigeSubForm"); }
  void VolgendeSubForm() override { Log("VolgendeSubForm"); }
  void Escape() override { Log("Escape"); }
  void BovensteNiveau() override { Log("BovensteNiveau"); }
  void NaPaginaWissel() override { Log("NaPaginaWissel"); }
  int32_t CalcLabelActie(platform::TControl*, uint16_t waarde, uint8_t soort) override {
    // Packs both arguments into one number that a test can check: waarde 12 with soort 3 gives
    // 123. They stay distinguishable as long as soort is below 10.
    return waarde * 10 + soort;
  }
  void Log(const std::string& t) { logboek.push_back(Name() + "." + t); }
  // With bindVeld the page binds its field (for the tab and focus order).
  void VulVarList() override {
    TKorSubForm::VulVarList();
    if (bindVeld && veld) KoppelControl(*veld);
  }

  TTestBoek* boek = nullptr;
  platform::TEdit* veld = nullptr;
  // Read when VulVarList runs, so it has to be set before the page is filled.
  bool bindVeld = false;
  std::set<int32_t> ongeldig;
  bool magVerlaten = true;
  bool magSluiten = true;
};

// Runs the start-up of the base with two subforms of its own, while the commands of the main
// window are only logged and, where they return a result, report success.
class TTestHoofd : public TKorHoofdForm {
 public:
  explicit TTestHoofd(platform::TComponent* owner) : TKorHoofdForm(owner) {
    SetBounds(0, 0, 640, 480);
    paneel = platform::Create<platform::TPanel>(this);
    paneel->SetParent(this);
    paneel->SetBounds(10, 40, 600, 400);
    FormulierPaneel = paneel;
    FormulierMinHoogte = 400;
    FormulierWijdte = 600;
    // As the program's main window does.
    OpenViaParameter = false;
  }
  // Static, so that a test can set it before the window exists. The value outlives the window, and
  // a test that changes it or versie must put it back.
  static inline bool faalInfoBalk = false;
  static inline std::string versie = "22.3.1";

  void InitIniConst() override {
    TKorHoofdInstellingen* basis = this;
    (void)basis;
    TKorHoofdForm::InitIniConst();
    // Assigned after the base call, so these values stand whatever the base has filled in.
    IniBestand().pc_Versienummer = versie;
    // ZetInstellingen writes the help file under a section of this same name; change the two
    // together.
    IniBestand().pc_SectieNaam = "Quilor2022Veltra";
    IniBestand().pc_DisplayNaam = "Quilor2022 Veltra";
    Toepassing = "Quilor2022";
  }
  void InitInfoBalk() override {
    // Lets a test see how the start-up deals with an exception from this step.
    if (faalInfoBalk) throw std::runtime_error("geen infobalk");
  }
  // Both subforms are created, listed and placed in the panel before the first becomes current and
  // is started. FormulierPaneel must already be set, which the constructor does.
  void StartHetProgramma() override {
    TKorHoofdForm::StartHetProgramma();
    for (const char* naam : {"Sub_Een", "Sub_Twee"}) {
      auto* s = platform::Create<TTestSub>(this, std::string(naam));
      SubForms.push_back({naam, s});
      s->InstalleerInHouder(FormulierPaneel);
    }
    HuidigeSubForm = SubForms[0].second;
    HuidigeSubForm->StartSubForm(HuidigeSubForm->GeldigePagina(-1));
  }
  // The cast holds because StartHetProgramma puts only TTestSub objects in the list. An index
  // outside the list, including a negative one, makes at() throw.
  TTestSub* Sub(int i) const { return static_cast<TTestSub*>(SubForms.at(static_cast<size_t>(i)).second); }

  bool OpslaanAls() override { return Log("OpslaanAls"); }
  bool Opslaan() override { return Log("Opslaan"); }
  bool Openen() override { return Log("Openen"); }
  void Terug() override { Log("Terug"); }
  void Verder() override { Log("Verder"); }
  void Afdrukken() override { Log("Afdrukken"); }
  void Notitie() override { Log("Notitie"); }
  bool GaNaarToc(TTocRec* rec) override {
    // Only the current index is moved and logged, for example hoofd.GaNaarToc 2; no page is
    // opened.
    HuidigeToc = TocLijst->IndexOf(rec);
    Log("GaNaarToc " + std::to_string(HuidigeToc));
    return true;
  }
  void ConverteerDocument() override {}
  void Bestandsbeheer(platform::TObject*) override {}
  void ImporteerDocument(platform::TObject*) override {}
  void Info() override {}
  // Returns true so that the commands with a result can log and report success in one statement.
  bool Log(const std::string& t) {
    logboek.push_back("hoofd." + t);
    return true;
  }
  platform::TPanel* paneel = nullptr;
};

// A fresh settings root: no network file, the help file named in the
// Windows-folder settings, and what the local settings file should hold.
inline void ZetInstellingen(const std::string& lokaal) {
  namespace fs = std::filesystem;
  // What an earlier test left under the test root is removed first, as old settings would
  // otherwise be read along with the new ones.
  const std::string& r = testsupport::TestRoot();
  for (const char* p : {"/data/Tressoma", "/common/Tressoma", "/windows/Tressoma.ini"}) fs::remove_all(r + p);
  // These globals outlive a window, so they are reset by hand for each fresh start.
  NetwerkIniNaam = "";
  InstellingenCsidl = 28;
  HoofdvensterHaken() = {};
  HelpBestandsNaam.clear();
  DirDitJaar.clear();
  DirVorigJaar.clear();
  std::string help = testsupport::NieuweMap("help") + "/Quilor2022.html";
  // The help file is really created, so the settings name a file that exists.
  testsupport::SchrijfBestand(help, "<html></html>");
  fs::create_directories(r + "/windows");
  testsupport::SchrijfBestand(r + "/windows/Tressoma.ini", "[Quilor2022Veltra]\r\nHelpbestand=" + help + "\r\n");
  // Asked for only after the globals and hooks are reset, so that nothing left by an earlier test
  // can influence the path.
  std::string pad = GeefLokaleIniNaam();
  fs::create_directories(fs::path(pad).parent_path());
  testsupport::SchrijfBestand(pad, lokaal);
}

}  // namespace testhoofd
