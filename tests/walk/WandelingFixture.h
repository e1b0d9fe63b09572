// The real program started offscreen in a fresh root, as main starts it: the
// program's hooks, the main window, the client list. A walk answers the
// program's dialogs through the modal and message hooks and works through the
// main window's actions, buttons and keys as a user would.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <cstdio>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/KorImages.h"
#include "framework/HoofdInstellingen.h"
#include "framework/KorHoofdForm.h"
#include "framework/QhDirDialg.h"
#include "framework/core/HoofdvensterHaken.h"
#include "mainwindow/lijst/FrmKlantNaam.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/KlantSchermKlassen.h"
#include "mainwindow/start/ProgrammaStart.h"
#include "mainwindow/QhHoofdForm.h"
#include "program/ProgrammaHaken.h"
#include "platform/ActnMan.h"
#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/QtPrinter.h"
#include "platform/Simulatie.h"
#include "platform/core/Printers.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "tests/support/TestSupport.h"

namespace wandeling {

// The sending module's program in the folder `map`, run as the README runs
// it with the command; its first line of output, or "exit <code>".
inline std::string ZendraProgramma(const std::string& map, const std::string& opdracht) {
  FILE* p = popen((map + "ZendraVeltra.exe " + opdracht).c_str(), "r");
  if (!p) return "<popen>";
  char regel[256] = {};
  std::string eerste = fgets(regel, sizeof regel, p) ? regel : "";
  const int status = pclose(p);
  if (!eerste.empty() && eerste.back() == '\n') eerste.pop_back();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? eerste : "exit " + std::to_string(WEXITSTATUS(status));
}

// Counts the paint events of the program's widgets, by their window, while it lives.
class TVerfTeller : public QObject {
 public:
  TVerfTeller() {
    platform::Application().ProcessMessages();
    qApp->installEventFilter(this);
  }
  ~TVerfTeller() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
      ++aantal;
      ++perVenster[static_cast<QWidget*>(o)->window()];
    }
    return false;
  }
  // The paints of the form's window and the widgets on it.
  int Van(platform::TCustomForm& f) const {
    const auto i = perVenster.find(f.Widget());
    return i == perVenster.end() ? 0 : i->second;
  }
  int aantal = 0;
  std::map<const QWidget*, int> perVenster;
};

// The message loop left to itself for a second, as a user at rest leaves it.
inline void Rust() {
  QElapsedTimer klok;
  klok.start();
  while (klok.elapsed() < 1000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

class Wandeling : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // A machine without a system printer: the program's own PDF printer is there.
    platform::ZetSysteemPrinterBron([] { return platform::TSysteemPrinters{}; });
    // An empty root: no settings, no client file, no office folder.
    for (const auto& e : fs::directory_iterator(testsupport::TestRoot())) fs::remove_all(e.path());
    klantMap_ = testsupport::NieuweMap("kantoordata") + "/";
  }
  void TearDown() override {
    if (h) Stop();
    platform::ZetSysteemPrinterBron(nullptr);
  }

  // The questions of a start without a help file next to the program, and
  // of a first start without the sending module's storage area.
  static constexpr const char* HelpVraag = "Kan het helpbestand niet vinden. \r\nWilt u het helpbestand zelf zoeken? ";
  static constexpr const char* ZendraVraag = "Opslaggebied Zendra niet gevonden.\r\nWilt u dit opslaggebied nu instellen?";

  // The program's start up to the shown client list. The first start in a
  // root asks for the client file's folder: the walk's folder is chosen. The
  // start's questions are `vragen` (by default the help file's, and on the
  // first start the module's), each answered No; the message queue is empty
  // afterwards.
  void Start() {
    const bool eerste = !std::filesystem::exists(klantMap_ + "UitSchat.21");
    if (eerste)
      Start({HelpVraag, ZendraVraag});
    else
      Start({HelpVraag});
  }
  void Start(const std::vector<std::string>& vragen) {
    const bool eerste = !std::filesystem::exists(klantMap_ + "UitSchat.21");
    platform::MeldingTest::Wis();
    for (size_t i = 0; i < vragen.size(); ++i) platform::MeldingTest::Antwoord(platform::mrNo);
    if (eerste) {
      platform::ModaalTest::Actie([this](platform::TCustomForm& f) {
        auto& kiezer = dynamic_cast<TqhDirDlg&>(f);
        EXPECT_EQ(kiezer.Caption(), "Locatie Uitstelbestand onbekend, bepaal een opslaggebied");
        kiezer.GekozenMap = klantMap_;
        kiezer.OKBtn->Click();
      });
    }
    MaakKorImages();
    instellingen_ = std::make_unique<TKorHoofdInstellingen>();
    VulProgrammaHaken(*instellingen_);
    h = MaakHoofdvenster();
    ASSERT_FALSE(platform::Application().Terminated());
    h->Show();
    platform::Application().ProcessAlleBerichten();
    ASSERT_EQ(h->HuidigScherm(), TKlantScherm::Klantenlijst);
    std::vector<std::string> getoond;
    for (const auto& m : platform::MeldingTest::Getoond()) getoond.push_back(m.tekst);
    EXPECT_EQ(getoond, vragen);
    platform::MeldingTest::Wis();
  }
  // The program closed as the user closes its window, and its end as main ends it.
  void Stop() {
    if (h->HuidigScherm() != TKlantScherm::Klantenlijst) h->NaarScherm(TKlantScherm::Klantenlijst);
    EXPECT_TRUE(h->CloseQuery());
    platform::Free(h);
    h = nullptr;
    platform::Application().SetMainForm(nullptr);
    GeefStartPlaatjeVrij();
    LeegProgrammaHaken(*instellingen_);
    instellingen_.reset();
    platform::GeefInstantieVrij();
    VrijKorImages();
    // A new start of the program begins without the last one's state.
    SluitIndexBestand();
    SluitKlantBestand(0);
    HerstelKlantSchermKlassen();
    SchermHaken() = {};
    HoofdvensterHaken() = {};
    KlantGelocked = false;
    HuidigeRij = 0;
    Kad = TKadRecord{};
  }

  // Chooses the line of the menu as the user does and lets the loop run it.
  void KiesMenu(const std::string& menu, const std::string& regel) {
    const platform::TActionClientItem* koppen = h->ActionManagerTAL_Items->ItemsVan(h->ActionMainMenuBar1);
    for (int i = 0; koppen && i < koppen->Count(); ++i) {
      if (koppen->Items(i)->Tekst() != menu) continue;
      h->ActionMainMenuBar1->OpenMenu(i);
      const std::vector<std::string> regels = h->ActionMainMenuBar1->MenuRegels();
      const auto r = std::find(regels.begin(), regels.end(), regel);
      if (r == regels.end()) {
        h->ActionMainMenuBar1->KiesMenuRegel(-1);
        ADD_FAILURE() << "\"" << regel << "\" is not an enabled line of menu " << menu;
        return;
      }
      h->ActionMainMenuBar1->KiesMenuRegel(static_cast<int>(r - regels.begin()));
      Verwerk();
      return;
    }
    ADD_FAILURE() << "no menu " << menu;
  }
  TsubFrmKlantLijst* Lijst() const { return dynamic_cast<TsubFrmKlantLijst*>(h->HuidigeSubForm); }
  void Verwerk() { platform::Application().ProcessAlleBerichten(); }

  // "Toevoegen" on the list: the dialog "Klant toevoegen" filled and confirmed.
  // `soort` is the dialog's item: 0 "Particulier", 1 "DGA", 2 "Ondernemer", 3 "Vennootschap".
  void VoegKlantToe(int soort, const std::string& naam) {
    platform::ModaalTest::Actie([soort, naam](platform::TCustomForm& f) {
      auto& d = dynamic_cast<TfrmKlantNaam&>(f);
      d.ergTypeKlant->SetItemIndex(soort);
      d.TypeGewijzigd();
      d.edKlantNaam->SetText(naam);
      d.bbOk->Click();
    });
    ASSERT_NE(Lijst(), nullptr);
    Lijst()->btnToevoegen->Click();
    Verwerk();
  }
  // A click on the row in the list's name column.
  void KlikRij(int32_t rij) {
    platform::TDrawGrid* g = Lijst()->sgLijstOverzicht;
    g->SetTopRow(0);
    const platform::TRect r = g->CellRect(4, rij);
    platform::Simulatie::Klik(*g, r.Left + 5, r.Top + 5);
    Verwerk();
  }
  void KlikKop(int32_t sectie) {
    platform::THeaderControl* kop = Lijst()->hcLijst;
    platform::Simulatie::Klik(*kop, kop->SectionLeft(sectie) + 10, 10);
    Verwerk();
  }
  // The list's rows as the names of their records (company name, else surname).
  std::vector<std::string> Namen() {
    std::vector<std::string> namen;
    for (int32_t rij = 0; rij < AantalKlantRecords; ++rij) {
      TKadRecord r;
      EXPECT_TRUE(LeesKadVanDisk(r, rij + 1, false));
      namen.push_back(r.KlantSoort().Str() == "v" ? r.Bedrijfsnaam().Str() : r.Achternaam().Str());
    }
    return namen;
  }
  std::string Klantbestand() const { return klantMap_ + "UitSchat.21"; }

  std::string klantMap_;
  TqhHoofdForm* h = nullptr;
  std::unique_ptr<TKorHoofdInstellingen> instellingen_;
};

}  // namespace wandeling
