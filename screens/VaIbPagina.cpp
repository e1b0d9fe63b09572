#include "screens/VaIbPagina.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "controls/CalcLabel.h"
#include "controls/ControlBouw.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/VarList.h"
#include "platform/Buttons.h"
#include "platform/Graphics.h"
#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

using namespace platform;

namespace {

constexpr int kLinks = 8;
// The caption column: as wide as its captions need, at most kMaxTitel; a
// one-row grid's caption beyond kWrapTitel takes two lines.
constexpr int kMaxTitel = 400;
constexpr int kWrapTitel = 300;
constexpr int kRijHoogte = 20;
constexpr int kKnopBreedte = 22;

// The radio groups whose items are labels beside buttons that carry only the
// letter: the answer chosen is drawn as a sub-heading.
bool HeeftItemLabels(const std::string& control) {
  return control == "ergVol_BeSuNaArDuitsOfBinPl" || control == "ergVol_HuwSamAnders";
}

int Cijfers(int32_t v) {
  int n = 1;
  for (int64_t x = v < 0 ? -static_cast<int64_t>(v) : v; x >= 10; x /= 10) ++n;
  return n;
}

TvalType GridSoort(const TVaIbBinding& b) {
  switch (b.Soort) {
    case TVaIbSoort::Tekst: return valTekst;
    case TVaIbSoort::Datum: return valDatumEE;
    case TVaIbSoort::Periode: return valPeriode;
    default: return b.Min >= 0 && !b.AlleenLezen ? valPosInt : valInt;
  }
}

int FormTekstBreedte(const std::string& tekst) {
  TCanvas c;
  TFont f;
  f.SetName("Arial");
  f.SetSize(9);
  c.SetFont(f);
  return c.TextWidth(tekst);
}

uint8_t* Adres(const TVaIbBinding& b) { return Kad.Data() + b.Veld.Ref().Offset(); }

// The pages laid out in two columns side by side: the control that heads
// the second column. The first column holds what the user fills in first.
const char* TweedeKolom(int pagina) { return pagina == 5 ? "KgGrondslag" : nullptr; }

constexpr int kKolomAfstand = 16;

// The caption column's width for the bindings of one column: a radio
// group's caption (each of its lines) takes the column, a row's caption
// leaves room for the "=" button (knopRuimte). A one-row grid's caption up
// to wrapTot wide widens the column; a wider one takes two lines.
int TitelBreedte(const std::vector<const TVaIbBinding*>& bindingen, int knopRuimte, int wrapTot) {
  int vast = 0, wrapbaar = 0;
  std::map<std::string, int> rijen;
  for (const TVaIbBinding* b : bindingen)
    if (b->IsGridCel()) rijen[b->Control] = std::max(rijen[b->Control], b->Rij + 1);
  for (const TVaIbBinding* b : bindingen) {
    if (b->Titel.empty() || (b->IsGridCel() && b->Kol != 0)) continue;
    if (b->Soort == TVaIbSoort::Keuze) {
      for (size_t begin = 0; begin <= b->Titel.size();) {
        const size_t eind = std::min(b->Titel.find('\n', begin), b->Titel.size());
        vast = std::max(vast, FormTekstBreedte(b->Titel.substr(begin, eind - begin)) + 4);
        begin = eind + 1;
      }
      continue;
    }
    const int nodig = FormTekstBreedte(b->Titel) + 4 + knopRuimte;
    if (b->IsGridCel() && rijen[b->Control] == 1) wrapbaar = std::max(wrapbaar, nodig);
    else vast = std::max(vast, nodig);
  }
  return std::min(kMaxTitel, std::max({vast, std::min(wrapbaar, wrapTot), 120}));
}

}  // namespace

TVaIbPagina::TVaIbPagina(TWinControl* ouder, int pagina) : ouder_(ouder), pagina_(pagina) {
  // The bindings column by column.
  std::vector<std::vector<const TVaIbBinding*>> delen(1);
  const char* tweede = TweedeKolom(pagina);
  for (const TVaIbBinding* b : VaIbBindingenVanPagina(pagina)) {
    if (tweede && b->Control == std::string(tweede) && delen.size() == 1 && !delen[0].empty()) delen.emplace_back();
    delen.back().push_back(b);
  }
  naastElkaar_ = delen.size() > 1;
  std::set<std::string> gebouwd;
  for (const auto& deel : delen) {
    TKolom k;
    k.knoppen = std::any_of(deel.begin(), deel.end(), [](const TVaIbBinding* b) { return b->Knop != TVaIbKnop::Geen; });
    // Side by side, a column is as narrow as its captions allow: a one-row
    // grid's caption wider than the others takes two lines.
    k.titel = TitelBreedte(deel, k.knoppen ? kKnopBreedte + 8 : 0, naastElkaar_ ? 0 : kWrapTitel);
    k.links = kLinks;
    if (!kolommen_.empty()) {
      // Right of everything the columns before hold.
      for (const auto& [naam, c] : controls_) k.links = std::max(k.links, c->Left() + c->Width() + kKolomAfstand);
      y_ = 8;
    }
    kolom_ = static_cast<int>(kolommen_.size());
    kolommen_.push_back(k);
    const TVaIbBinding* vorige = nullptr;
    for (const TVaIbBinding* b : deel) {
      const std::string naam = b->Control;
      if (!gebouwd.insert(naam).second) continue;
      const int top = y_;
      if (b->IsGridCel()) BouwGrid(naam, VaIbBindingenVanControl(pagina, naam));
      else if (b->Soort == TVaIbSoort::Keuze) BouwRadio(*b);
      // Two labels under grid columns with one caption share a row.
      else BouwLabel(*b, vorige && !vorige->IsGridCel() && vorige->Soort != TVaIbSoort::Keuze &&
                             !vorige->KolomKop.empty() && !b->KolomKop.empty() && vorige->Titel == b->Titel);
      SluitRij(top);
      vorige = b;
    }
  }
}

int TVaIbPagina::KnopRuimte() const { return Kolom().knoppen ? kKnopBreedte + 8 : 0; }

int TVaIbPagina::ControlX() const { return Kolom().links + Kolom().titel + 8; }

void TVaIbPagina::SluitRij(int top) {
  if (nieuw_.empty()) return;
  TRij r;
  r.controls = std::move(nieuw_);
  nieuw_.clear();
  r.kolom = kolom_;
  r.top = top;
  r.hoogte = y_ - top;
  r.eerste = r.controls.front()->Top() - top;
  rijen_.push_back(std::move(r));
}

int TVaIbPagina::RijVan(const TControl* c) const {
  for (size_t i = 0; i < rijen_.size(); ++i)
    if (std::find(rijen_[i].controls.begin(), rijen_[i].controls.end(), c) != rijen_[i].controls.end())
      return static_cast<int>(i);
  return -1;
}

void TVaIbPagina::HechtAan(TControl* extra, const std::string& control) {
  const int i = RijVan(Control(control));
  if (i >= 0) rijen_[static_cast<size_t>(i)].controls.push_back(extra);
}

void TVaIbPagina::Schik(int grootte, int ruimte) {
  if (grootte <= 0) grootte = 9;
  const auto zichtbaar = [](const TRij& r) {
    return std::any_of(r.controls.begin(), r.controls.end(), [](const TControl* c) { return c->Visible(); });
  };
  // Each column stacks its own rows from the top.
  for (int kolom = 0; kolom < static_cast<int>(kolommen_.size()); ++kolom) {
    std::vector<const TRij*> getoond;
    for (const TRij& r : rijen_)
      if (r.kolom == kolom && zichtbaar(r)) getoond.push_back(&r);
    // Each shown row's step as built and as tight as its shown controls allow:
    // from the top of the highest to the bottom of the lowest.
    std::vector<int> stap, krap, boven;
    // A tight page keeps half the margin above its rows.
    int totaal = MulDiv(8, grootte, 9), krapTotaal = MulDiv(4, grootte, 9);
    for (const TRij* r : getoond) {
      const int top = r->controls.front()->Top() - MulDiv(r->eerste, grootte, 9);
      int hoog = INT_MAX, onder = INT_MIN;
      for (const TControl* c : r->controls)
        if (c->Visible()) {
          hoog = std::min(hoog, c->Top());
          onder = std::max(onder, c->Top() + c->Height());
        }
      stap.push_back(MulDiv(r->hoogte, grootte, 9));
      krap.push_back(std::min(stap.back(), onder - hoog));
      boven.push_back(hoog - top);
      totaal += stap.back();
      krapTotaal += krap.back();
    }
    // Rows that do not fit the room give up the gaps between them, evenly;
    // rows that cannot fit even so keep them and scroll.
    const bool krapper = ruimte > 0 && totaal > ruimte && krapTotaal <= ruimte;
    const int over = krapper ? ruimte - krapTotaal : 0;
    const int n = static_cast<int>(getoond.size());
    int y = MulDiv(krapper ? 4 : 8, grootte, 9);
    for (int i = 0; i < n; ++i) {
      const TRij& r = *getoond[static_cast<size_t>(i)];
      const size_t j = static_cast<size_t>(i);
      const int extra = krapper ? over / n + (i < over % n ? 1 : 0) : 0;
      // A tight row starts where its highest control does, less its share of the room.
      const int top = krapper ? y - boven[j] + std::min(extra, std::max(0, boven[j])) : y;
      const int verschil = top + MulDiv(r.eerste, grootte, 9) - r.controls.front()->Top();
      if (verschil != 0)
        for (TControl* c : r.controls) c->SetTop(c->Top() + verschil);
      y = krapper ? top + boven[j] + krap[j] + std::max(0, extra - std::max(0, boven[j])) : y + stap[j];
    }
  }
}

TNewLabel* TVaIbPagina::NieuwLabel(const std::string& naam, const std::string& tekst, int x, int y, int breedte) {
  TNewLabel* l = controlbouw::LabelVast(ouder_, naam, tekst, x, y, breedte);
  controls_[naam] = l;
  nieuw_.push_back(l);
  return l;
}

void TVaIbPagina::BouwKnop(const TVaIbBinding& b, int y, int hoogte) {
  if (b.Knop == TVaIbKnop::Geen) return;
  const std::string naam = b.KnopNaam;
  auto* knop = MaakMetTekst<TKorBitBtn>(ouder_, naam, "=", ControlX() - kKnopBreedte - 4, y, kKnopBreedte, hoogte);
  const TVaIbBinding* binding = &b;
  knop->OnClick = [this, binding, knop](TObject*) {
    if (OnGelijkKnop) OnGelijkKnop(*binding, *knop);
  };
  controls_[naam] = knop;
  nieuw_.push_back(knop);
  knoppen_[b.Control] = knop;
}

void TVaIbPagina::BouwGrid(const std::string& naam, const std::vector<const TVaIbBinding*>& cellen) {
  int kolommen = 0, rijen = 0;
  bool koppen = false, land = false;
  for (auto* c : cellen) {
    kolommen = std::max(kolommen, c->Kol + 1);
    rijen = std::max(rijen, c->Rij + 1);
    koppen = koppen || !c->KolomKop.empty();
    land = land || c->Land;
  }
  auto* g = Plaats<TKolomGrid>(ouder_, naam);
  g->SetKolomCount(kolommen);
  g->SetFixedRows(koppen ? 1 : 0);
  g->SetRijen(rijen, rijen);
  g->LandenSoort = land ? 1 : 0;
  std::vector<bool> kolomInvoer(static_cast<size_t>(kolommen), false);
  std::set<std::pair<int, int>> vast;  // read-only cells in an input column
  for (auto* c : cellen) kolomInvoer[static_cast<size_t>(c->Kol)] = kolomInvoer[static_cast<size_t>(c->Kol)] || !c->AlleenLezen;
  int breedte = 0;
  for (int k = 0; k < kolommen; ++k) {
    const TVaIbBinding* c = cellen[static_cast<size_t>(k)];
    TColObject& kol = g->Kolom(k);
    kol.SetValidatie(GridSoort(*c));
    if (c->Soort == TVaIbSoort::Tekst) {
      kol.SetMaxKars(static_cast<int16_t>(c->Max));
    } else if (c->Soort == TVaIbSoort::Bedrag) {
      const bool begrensd = c->Max != VaIbOnbegrensd;
      kol.SetMaxKars(static_cast<int16_t>(begrensd ? Cijfers(c->Max) : 9));
      if (begrensd && !c->AlleenLezen) {
        kol.SetMinValueStr(std::to_string(c->Min));
        kol.SetMaxValueStr(std::to_string(c->Max));
      }
    }
    kol.SetKopRegel(c->KolomKop);
    if (!kolomInvoer[static_cast<size_t>(k)]) {
      kol.SetReadonly(true);
      kol.SetDisplayNul(true);
    }
    breedte += 8 * std::max<int>(kol.TekenKars(), 6) + 8;
  }
  for (auto* c : cellen)
    if (c->AlleenLezen && kolomInvoer[static_cast<size_t>(c->Kol)]) {
      vast.insert({c->Kol, c->Rij});
      g->Kolom(c->Kol).SetDisplayNul(true);
    }
  if (!vast.empty()) {
    // A computed cell in an input column takes no value of its own.
    g->OnExitField = [g, vast](TObject*, const std::string& inhoud, bool& magVerlaten) {
      const std::pair<int, int> cel{g->ColNaarKolom(g->Col()), g->RowNaarRij(g->Row())};
      if (vast.count(cel) && inhoud.find_first_not_of(" 0") != std::string::npos) magVerlaten = false;
    };
  }
  // A caption of two lines beside a one-row grid reaches above the grid:
  // room for it under the row before.
  if (rijen == 1 && FormTekstBreedte(cellen.front()->Titel) > Kolom().titel - KnopRuimte()) y_ += 6;
  g->SetBounds(ControlX(), y_, breedte, kRijHoogte * (rijen + (koppen ? 1 : 0)) + 4);
  g->Loaded();
  controls_[naam] = g;
  nieuw_.push_back(g);

  // The row captions, each beside its row as the grid draws it; one caption
  // for a one-row grid.
  const int lijn = g->GridLineWidth();
  const int stap = g->DefaultRowHeight() + lijn;
  const int eersteRij = y_ + lijn + (koppen ? g->RowHeights(0) + lijn : 0);
  int onder = g->Top() + g->Height();
  for (int r = 0; r < rijen; ++r) {
    const TVaIbBinding* c = cellen[static_cast<size_t>(r * kolommen)];
    const std::string titel = c->Titel;
    const int rijTop = eersteRij + r * stap;
    const int ruimte = Kolom().titel - KnopRuimte();
    TNewLabel* l = NieuwLabel(rijen == 1 ? "lbl" + naam : "lbl" + naam + "_" + std::to_string(r), titel,
                              Kolom().links, rijTop + (stap - 16) / 2, ruimte);
    // A caption wider than its column (in the forms' font) takes two lines
    // beside its row.
    if (rijen == 1 && FormTekstBreedte(titel) > ruimte) {
      l->SetAutoSize(false);
      l->SetWordWrap(true);
      l->SetBounds(Kolom().links, rijTop + stap / 2 - 15, ruimte, 30);
      onder = std::max(onder, l->Top() + l->Height());
    }
    // A one-row grid's button as high as the grid, else as high as its row.
    for (int k = 0; k < kolommen; ++k)
      BouwKnop(*cellen[static_cast<size_t>(r * kolommen + k)], rijen == 1 ? g->Top() : rijTop,
               rijen == 1 ? g->Height() : stap - lijn);
  }
  y_ = onder + 3;
}

void TVaIbPagina::BouwRadio(const TVaIbBinding& b) {
  const std::string naam = b.Control;
  const bool itemLabels = HeeftItemLabels(naam);
  if (!b.Titel.empty()) {
    TNewLabel* l = NieuwLabel("lbl" + naam, b.Titel, Kolom().links, y_ + 4, Kolom().titel);
    // A caption of two lines: the group beside its second.
    if (b.Titel.find('\n') != std::string::npos) {
      l->SetAutoSize(false);
      l->SetWordWrap(true);
      l->SetHeight(32);
      y_ += 16;
    }
  }
  auto* g = Plaats<TKorRadioGroup>(ouder_, naam);
  TStringList items;
  for (size_t i = 0; i < b.Items.size(); ++i)
    items.Add(itemLabels ? std::string(1, b.Letters[i]) : b.Items[i]);
  g->SetArrangement(itemLabels ? baVertical : baHorizontal);
  // Side by side each item takes the width of its caption.
  g->OldHorzSizingMethod = itemLabels;
  g->SetBounds(ControlX(), y_, itemLabels ? 40 : 90 * static_cast<int>(b.Items.size()),
               itemLabels ? kRijHoogte * static_cast<int>(b.Items.size()) : 24);
  g->SetItems(items);
  g->ReturnedChars = b.Letters;
  controls_[naam] = g;
  nieuw_.push_back(g);
  if (itemLabels) {
    for (size_t i = 0; i < b.Items.size(); ++i)
      NieuwLabel("lbl" + naam + "_" + std::to_string(i), b.Items[i], ControlX() + 44,
                 y_ + 2 + kRijHoogte * static_cast<int>(i), 360);
    SchikItemTeksten();
    y_ += kRijHoogte * static_cast<int>(b.Items.size()) + 8;
  } else {
    y_ += 25;
  }
}

void TVaIbPagina::SchikItemTeksten() {
  for (const auto& [naam, control] : controls_) {
    auto* g = dynamic_cast<TKorRadioGroup*>(control);
    if (!g || !HeeftItemLabels(naam) || g->ButtonCount() == 0) continue;
    g->SetGapVert(std::max(1, kRijHoogte - g->Buttons(0)->Height()));
    g->ArrangeButtons(false);
    for (int i = 0; i < g->ButtonCount(); ++i)
      if (TNewLabel* l = ItemTitel(naam, i)) {
        const TGroupButton* knop = g->Buttons(i);
        l->SetTop(g->Top() + knop->Top() + (knop->Height() - l->Height()) / 2);
      }
  }
}

void TVaIbPagina::BouwLabel(const TVaIbBinding& b, bool naast) {
  const std::string naam = b.Control;
  // Beside the label before it: in its row, without a caption of its own.
  const int y = naast ? rijen_.back().top : y_;
  if (!naast && !b.Titel.empty()) NieuwLabel("lbl" + naam, b.Titel, Kolom().links, y + 2, Kolom().titel - KnopRuimte());
  auto* l = Plaats<TCalcLabel>(ouder_, naam);
  l->SetHetType(b.Soort == TVaIbSoort::BerekendJN ? valJN : valInt);
  if (b.Soort != TVaIbSoort::BerekendJN) l->SetMaxLength(11);
  l->SetBounds(ControlX(), y + 2, 112, 16);
  controls_[naam] = l;
  // Under the column of that header, as the grid lays it out.
  if (const auto [g, k] = KolomMetKop(b.KolomKop); g) {
    l->SetKolomGrid(g);
    l->SetKolomNr(k);
    l->SetAdjust(true);
  }
  if (naast) {
    rijen_.back().controls.push_back(l);
    return;
  }
  nieuw_.push_back(l);
  BouwKnop(b, y_, kRijHoogte);
  y_ += kRijHoogte + 1;
}

std::pair<TKolomGrid*, int> TVaIbPagina::KolomMetKop(const std::string& kop) const {
  // Side by side with another column, a label without a header stands under
  // the first column of the grid above it in its own column of rows.
  const bool eerste = kop.empty() && naastElkaar_;
  if (kop.empty() && !eerste) return {nullptr, -1};
  for (auto r = rijen_.rbegin(); r != rijen_.rend(); ++r)
    for (TControl* c : r->controls)
      if (auto* g = dynamic_cast<TKolomGrid*>(c)) {
        if (eerste) return r->kolom == kolom_ ? std::pair{g, 0} : std::pair<TKolomGrid*, int>{nullptr, -1};
        for (int k = 0; k < g->KolomCount(); ++k)
          if (g->Kolom(k).KopRegel() == kop) return {g, k};
      }
  return {nullptr, -1};
}

void TVaIbPagina::Koppel() {
  for (const TVaIbBinding* b : VaIbBindingenVanPagina(pagina_)) {
    uint8_t* p = Adres(*b);
    const int capaciteit = b->Veld.Ref().Veld().capaciteit;
    switch (b->Soort) {
      case TVaIbSoort::Bedrag:
        KoppelGridCelInteger(b->Kol, b->Rij, *Grid(b->Control), TVarRef::RecordInt(p));
        break;
      case TVaIbSoort::Tekst:
      case TVaIbSoort::Datum:
      case TVaIbSoort::Periode:
        KoppelGridCelString(b->Kol, b->Rij, *Grid(b->Control), TVarRef::RecordTekst(p, capaciteit));
        break;
      case TVaIbSoort::Keuze:
        KoppelRadioGroepString(*Radio(b->Control), TVarRef::RecordTekst(p, capaciteit));
        break;
      case TVaIbSoort::Berekend:
        KoppelCalcLabelInteger(*Label(b->Control), TVarRef::RecordInt(p));
        break;
      case TVaIbSoort::BerekendJN:
        KoppelCalcLabelString(*Label(b->Control), TVarRef::RecordTekst(p, capaciteit));
        break;
    }
  }
}

TControl* TVaIbPagina::Control(const std::string& naam) const {
  auto it = controls_.find(naam);
  return it == controls_.end() ? nullptr : it->second;
}
TKolomGrid* TVaIbPagina::Grid(const std::string& naam) const { return dynamic_cast<TKolomGrid*>(Control(naam)); }
TKorRadioGroup* TVaIbPagina::Radio(const std::string& naam) const {
  return dynamic_cast<TKorRadioGroup*>(Control(naam));
}
TCalcLabel* TVaIbPagina::Label(const std::string& naam) const { return dynamic_cast<TCalcLabel*>(Control(naam)); }
TNewLabel* TVaIbPagina::Tekst(const std::string& naam) const { return dynamic_cast<TNewLabel*>(Control(naam)); }
TKorBitBtn* TVaIbPagina::Knop(const std::string& naam) const { return dynamic_cast<TKorBitBtn*>(Control(naam)); }
TNewLabel* TVaIbPagina::Titel(const std::string& control) const { return Tekst("lbl" + control); }
TNewLabel* TVaIbPagina::RijTitel(const std::string& control, int rij) const {
  TNewLabel* l = Tekst("lbl" + control + "_" + std::to_string(rij));
  return l != nullptr || rij != 0 ? l : Titel(control);
}
TNewLabel* TVaIbPagina::ItemTitel(const std::string& control, int item) const {
  return Tekst("lbl" + control + "_" + std::to_string(item));
}
TKorBitBtn* TVaIbPagina::IsGelijkKnop(const std::string& control) const {
  auto it = knoppen_.find(control);
  return it == knoppen_.end() ? nullptr : it->second;
}

std::vector<TControl*> TVaIbPagina::Groep(const std::string& control) const {
  std::vector<TControl*> uit;
  if (TControl* c = Control(control)) uit.push_back(c);
  if (TControl* t = Titel(control)) uit.push_back(t);
  for (int i = 0; TControl* t = Tekst("lbl" + control + "_" + std::to_string(i)); ++i) uit.push_back(t);
  if (TControl* k = IsGelijkKnop(control)) uit.push_back(k);
  return uit;
}

TNewLabel* TVaIbPagina::TekstRij(const std::string& naam, const std::string& tekst, int kolom, int top,
                                 int& hoogte) {
  const TKolom& k = kolommen_[static_cast<size_t>(kolom)];
  TNewLabel* l = NieuwLabel(naam, tekst, k.links, top + 2, k.titel + 300);
  hoogte = kRijHoogte;
  if (!naastElkaar_) return l;
  // Side by side with another column: within the width of its own.
  int breedte = k.titel;
  for (const TRij& r : rijen_)
    if (r.kolom == kolom)
      for (const TControl* c : r.controls)
        if (!dynamic_cast<const TNewLabel*>(c)) breedte = std::max(breedte, c->Left() + c->Width() - k.links);
  if (FormTekstBreedte(tekst) > breedte) {
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(k.links, top + 2, breedte, 30);
    hoogte = 34;
  }
  return l;
}

TNewLabel* TVaIbPagina::VoegTekstToe(const std::string& naam, const std::string& tekst) {
  const int top = y_;
  int hoogte = 0;
  TNewLabel* l = TekstRij(naam, tekst, kolom_, top, hoogte);
  y_ += hoogte;
  SluitRij(top);
  return l;
}

TNewLabel* TVaIbPagina::VoegTekstToe(const std::string& naam, const std::string& tekst, const std::string& control,
                                     bool boven) {
  const int i = RijVan(Control(control));
  if (i < 0) return VoegTekstToe(naam, tekst);
  const TRij& bij = rijen_[static_cast<size_t>(i)];
  const int kolom = bij.kolom;
  const int top = boven ? bij.top : bij.top + bij.hoogte;
  const size_t plaats = static_cast<size_t>(boven ? i : i + 1);
  TRij r;
  r.kolom = kolom;
  r.top = top;
  TNewLabel* l = TekstRij(naam, tekst, kolom, top, r.hoogte);
  r.controls = std::move(nieuw_);
  nieuw_.clear();
  r.eerste = l->Top() - top;
  // The rows below it in its column move down.
  for (size_t j = plaats; j < rijen_.size(); ++j) {
    if (rijen_[j].kolom != kolom) continue;
    rijen_[j].top += r.hoogte;
    for (TControl* c : rijen_[j].controls) c->SetTop(c->Top() + r.hoogte);
  }
  if (kolom == kolom_) y_ += r.hoogte;
  rijen_.insert(rijen_.begin() + static_cast<std::ptrdiff_t>(plaats), std::move(r));
  return l;
}

TNewLabel* TVaIbPagina::VoegTekstNaast(const std::string& naam, const std::string& tekst, const std::string& control,
                                       int rij) {
  const TNewLabel* titel = RijTitel(control, rij);
  if (!titel) return VoegTekstToe(naam, tekst);
  TNewLabel* l = controlbouw::LabelVast(ouder_, naam, tekst, titel->Left() + FormTekstBreedte(titel->Caption()) + 4,
                                        titel->Top(), 200);
  controls_[naam] = l;
  HechtAan(l, control);
  return l;
}

TKorBitBtn* TVaIbPagina::VoegKnopToe(const std::string& naam, const std::string& tekst, int x, int y, int breedte) {
  auto* knop = MaakMetTekst<TKorBitBtn>(ouder_, naam, tekst, x, y, breedte, 25);
  controls_[naam] = knop;
  return knop;
}

void TVaIbPagina::ZetTabVolgorde() {
  struct TPlaats {
    int kolom, top, links;
    TWinControl* control;
  };
  // The left edge of each column as it stands now.
  std::vector<int> kolomLinks(kolommen_.size(), INT_MAX);
  for (const TRij& r : rijen_)
    for (const TControl* c : r.controls)
      kolomLinks[static_cast<size_t>(r.kolom)] = std::min(kolomLinks[static_cast<size_t>(r.kolom)], c->Left());
  std::vector<TPlaats> plaatsen;
  for (int i = 0; i < ouder_->ControlCount(); ++i) {
    TControl* c = ouder_->Controls(i);
    if (!c->IsWindowed()) continue;
    // A control in a row at the row's top, one of the screen's own where it stands.
    TPlaats p{0, c->Top(), c->Left(), static_cast<TWinControl*>(c)};
    if (const int rij = RijVan(c); rij >= 0) {
      const TRij& r = rijen_[static_cast<size_t>(rij)];
      p.kolom = r.kolom;
      p.top = r.controls.front()->Top();
    } else {
      for (size_t k = 1; k < kolomLinks.size(); ++k)
        if (c->Left() >= kolomLinks[k]) p.kolom = static_cast<int>(k);
    }
    plaatsen.push_back(p);
  }
  std::stable_sort(plaatsen.begin(), plaatsen.end(), [](const TPlaats& a, const TPlaats& b) {
    return std::tie(a.kolom, a.top, a.links) < std::tie(b.kolom, b.top, b.links);
  });
  for (size_t i = 0; i < plaatsen.size(); ++i) plaatsen[i].control->SetTabOrder(static_cast<int>(i));
}

std::vector<TKolomGrid*> TVaIbPagina::Grids() const {
  std::vector<TKolomGrid*> uit;
  for (auto& [naam, c] : controls_)
    if (auto* g = dynamic_cast<TKolomGrid*>(c)) uit.push_back(g);
  return uit;
}
