// A concrete grid over the system's grid base for the tests: cells kept in a
// map, read-only columns without tab stop, and a log of the calls the base
// makes to its descendant; and a form with an edit before and after it.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/KorDrawGrid.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class ProefGrid : public TKorDrawGrid {
 public:
  explicit ProefGrid(platform::TComponent* owner) : TKorDrawGrid(owner) {
    OnGetEditText = [this](platform::TObject*, int c, int r, std::string& v) { v = cellen[{c, r}]; };
    OnSetEditText = [this](platform::TObject*, int c, int r, const std::string& v) { cellen[{c, r}] = v; };
  }

  std::map<std::pair<int, int>, std::string> cellen;
  std::set<int> alleenLezen;
  std::vector<std::string> log;
  uint8_t weigerCel = 0;  // the answer of VerlaatCel
  bool numeriek = false;
  int syncFoutBij = -1;   // SyncColData raises at this column count
  bool neemVerzoekOver = true;  // the grid handles clipboard and undo requests
  int limiet = 0;                 // the editor's length limit (-1: no changes)

  void ZetKolomAlleenLezen(int col, bool aan) {
    if (aan) alleenLezen.insert(col);
    else alleenLezen.erase(col);
    SetTabStops(col, !aan);
  }
  std::string Cel(int c, int r) { return cellen[{c, r}]; }
  platform::TGridCoord Huidig() const { return platform::TGridCoord{Col(), Row()}; }
  void ZetAlles(bool v) { ZetAllesAlleenLezen(v); }
  bool KanTonen() const { return CanEditShow(); }
  platform::TCursor CursorOp(int x, int y) { return BepaalCursor(x, y); }
  // The centre of a cell in client coordinates (default extents, lines of 1).
  platform::TPoint Midden(int col, int row) const {
    platform::TRect r = CellRect(col, row);
    return platform::Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void WisLog() { log.clear(); }

 protected:
  bool CelNietKiesbaar(int x, int y) override {
    platform::TGridCoord c = MouseCoord(x, y);
    return c.X >= 0 && (!TabStops(c.X) || !Actief());
  }
  void MeerdereCellen() override { log.push_back("MeerdereCellen"); }
  uint8_t VerlaatCel(int col, int row) override {
    log.push_back("VerlaatCel " + std::to_string(col) + "," + std::to_string(row) + " van " +
                  std::to_string(VorigeCel.X) + "," + std::to_string(VorigeCel.Y));
    return weigerCel;
  }
  uint8_t ControleerHuidigeCel() override { return 0; }
  int GetEditLimit() override { return limiet; }
  bool Kopieer() override { return Verzoek("Kopieer"); }
  bool Knip() override { return Verzoek("Knip"); }
  bool Plak() override { return Verzoek("Plak"); }
  bool OngedaanMaken() override { return Verzoek("OngedaanMaken"); }
  bool WisSelectie() override { return Verzoek("WisSelectie"); }
  bool Verzoek(const std::string& naam) {
    log.push_back(naam);
    return neemVerzoekOver;
  }
  void SyncColData() override {
    if (ColCount() == syncFoutBij) throw platform::Exception("kolommen");
  }
  void SetSizeGridGoed() override { log.push_back("SetSizeGridGoed"); }
  void BewaarUndo() override { log.push_back("BewaarUndo"); }
  bool IsNumeriekeKolom(TvalType& soort) override {
    soort = numeriek ? valInt : valTekst;
    return numeriek;
  }
  bool KolomAlleenLezen(int col) override { return alleenLezen.count(col) > 0; }
};

// A form: an edit "Voor", the grid, an edit "Na", in that tab order.
struct GridForm {
  platform::TForm* form = platform::Create<platform::TForm>(nullptr);
  platform::TEdit* voor = nullptr;
  ProefGrid* grid = nullptr;
  platform::TEdit* na = nullptr;
  GridForm() {
    form->SetBounds(0, 0, 400, 300);
    form->SetColor(platform::clMoneyGreen);
    voor = platform::Create<platform::TEdit>(form);
    voor->SetName("Voor");
    voor->SetParent(form);
    voor->SetBounds(10, 10, 80, 21);
    grid = platform::Create<ProefGrid>(form);
    grid->SetName("Grid");
    grid->SetParent(form);
    grid->SetBounds(20, 50, 300, 120);
    na = platform::Create<platform::TEdit>(form);
    na->SetName("Na");
    na->SetParent(form);
    na->SetBounds(10, 200, 80, 21);
  }
  ~GridForm() { form->Free(); }
  void Toon() {
    form->Show();
    platform::Application().ProcessAlleBerichten();
  }
  void Verwerk() { platform::Application().ProcessAlleBerichten(); }
};
