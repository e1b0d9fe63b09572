// Small builders of the client screens' controls: each makes one control on
// a parent, named and placed, in one call; and the binding of record fields.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorComboBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorListBox.h"
#include "controls/KorNb.h"
#include "controls/KorRadioGroup.h"
#include "framework/VarList.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/QhHoofdForm.h"
#include "store/record/KadRecord.h"

namespace schermbouw {

inline TVarRef Veld(KadTekst t) { return TVarRef::RecordTekst(t.Adres(), t.Capaciteit()); }
inline TVarRef Veld(KadInt i) { return TVarRef::RecordInt(i.Adres()); }
inline TVarRef Veld(KadExt e) { return TVarRef::RecordExt(e.Adres()); }

template <class T>
T* Maak(platform::TWinControl* ouder, const char* naam, int x, int y, int w, int h) {
  T* c = platform::Create<T>(ouder->Owner() ? ouder->Owner() : ouder);
  c->SetName(naam);
  c->SetParent(ouder);
  c->SetBounds(x, y, w, h);
  return c;
}

inline TNewLabel* Label(platform::TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                        int w) {
  auto* l = Maak<TNewLabel>(ouder, naam, x, y, w, 16);
  l->SetCaption(tekst);
  return l;
}

inline TCalcLabel* Bedrag(platform::TWinControl* ouder, const char* naam, int x, int y, int w, TvalType soort) {
  auto* l = Maak<TCalcLabel>(ouder, naam, x, y, w, 16);
  l->SetHetType(soort);
  return l;
}

// A grid of one column and `rijen` rows of the value type.
inline TKolomGrid* Grid(platform::TWinControl* ouder, const char* naam, int x, int y, int w, int rijen,
                        TvalType soort, int maxKars) {
  auto* g = Maak<TKolomGrid>(ouder, naam, x, y, w, 20 * rijen + 4);
  g->SetKolomCount(1);
  g->SetFixedRows(0);
  g->SetRijen(rijen, rijen);
  g->Kolom(0).SetValidatie(soort);
  g->Kolom(0).SetMaxKars(static_cast<int16_t>(maxKars));
  g->Loaded();
  return g;
}

// One column of a grid of several.
struct TKolomDef {
  TvalType Soort;
  int MaxKars;
  const char* Kop = "";
  bool AlleenLezen = false;
  uint8_t Decimalen = 0;
};

// A grid of the columns given and `rijen` rows; with headers a fixed row of
// them on top.
inline TKolomGrid* GridKolommen(platform::TWinControl* ouder, const char* naam, int x, int y, int w, int rijen,
                                std::initializer_list<TKolomDef> kolommen, bool koppen = false) {
  auto* g = Maak<TKolomGrid>(ouder, naam, x, y, w, 20 * (rijen + (koppen ? 1 : 0)) + 4);
  g->SetKolomCount(static_cast<int>(kolommen.size()));
  g->SetFixedRows(koppen ? 1 : 0);
  g->SetRijen(rijen, rijen);
  int k = 0;
  for (const TKolomDef& d : kolommen) {
    TColObject& c = g->Kolom(k++);
    c.SetValidatie(d.Soort);
    c.SetMaxKars(static_cast<int16_t>(d.MaxKars));
    c.SetKopRegel(d.Kop);
    c.SetReadonly(d.AlleenLezen);
    c.SetDecs(d.Decimalen);
  }
  g->Loaded();
  return g;
}

inline TKorListBox* Lijst(platform::TWinControl* ouder, const char* naam, int x, int y, int w, int h) {
  return Maak<TKorListBox>(ouder, naam, x, y, w, h);
}

inline TKorCheckBox* Vinkje(platform::TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                            int w) {
  auto* c = Maak<TKorCheckBox>(ouder, naam, x, y, w, 20);
  c->SetCaption(tekst);
  return c;
}

// A radio group whose items store the letters given (one per item).
inline TKorRadioGroup* Groep(platform::TWinControl* ouder, const char* naam, const std::string& titel,
                             std::initializer_list<std::string> items, const std::string& letters, int x, int y,
                             int w, int h = 44) {
  auto* g = Maak<TKorRadioGroup>(ouder, naam, x, y, w, h);
  g->SetCaption(titel);
  g->Items().Assign(std::vector<std::string>(items));
  g->ReturnedChars = letters;
  return g;
}

// The caption of a radio group as a label of its own ("lbl" and the group's
// name) at x, in step with the group's row: the group paints none.
inline TNewLabel* GroepTitel(platform::TWinControl* ouder, TKorRadioGroup& g, int x, int w) {
  return Label(ouder, ("lbl" + g.Name()).c_str(), g.Caption(), x, g.Top() + (g.Height() - 16) / 2, w);
}

// A radio group beside its caption label: the label at labelX and labelW
// wide, the group at x with its items side by side, each as wide as its text.
inline TKorRadioGroup* GroepNaast(platform::TWinControl* ouder, const char* naam, const std::string& titel,
                                  std::initializer_list<std::string> items, const std::string& letters, int labelX,
                                  int labelW, int x, int y) {
  auto* g = Groep(ouder, naam, titel, items, letters, x, y, 100, 22);
  g->OldHorzSizingMethod = false;
  g->ArrangeButtons(true);
  if (!titel.empty()) GroepTitel(ouder, *g, labelX, labelW);
  return g;
}

// "Nee" / "Ja", storing "n" and "j", beside a question whose label stands at
// y + 10: the buttons in step with it.
inline TKorRadioGroup* JaNee(platform::TWinControl* ouder, const char* naam, const std::string& titel, int x, int y,
                             int w) {
  return Groep(ouder, naam, titel, {"Nee", "Ja"}, "nj", x, y + 7, w, 22);
}

inline TKorComboBox* Keuze(platform::TWinControl* ouder, const char* naam, int x, int y, int w) {
  return Maak<TKorComboBox>(ouder, naam, x, y, w, 22);
}

inline TKorBitBtn* Knop(platform::TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w,
                        std::function<void()> klik) {
  auto* b = Maak<TKorBitBtn>(ouder, naam, x, y, w, 26);
  b->SetCaption(tekst);
  if (klik) b->OnClick = [klik](platform::TObject*) { klik(); };
  return b;
}

inline TKorSpeedButton* SnelKnop(platform::TWinControl* ouder, const char* naam, const std::string& tekst, int x,
                                 int y, int w, std::function<void()> klik) {
  auto* b = Maak<TKorSpeedButton>(ouder, naam, x, y, w, 22);
  b->SetCaption(tekst);
  if (klik) b->OnClick = [klik](platform::TObject*) { klik(); };
  return b;
}

// The panel on top of every page of a screen.
inline platform::TWinControl* MaakKop(platform::TWinControl* scherm) {
  auto* kop = platform::Create<platform::TPanel>(scherm);
  kop->SetName("pnlKop");
  kop->SetParent(scherm);
  kop->SetBevelOuter(platform::bvNone);
  kop->SetAlign(platform::alTop);
  kop->SetHeight(28);
  return kop;
}

// The screen's notebook under the top panel with its pages, in order.
inline std::vector<platform::TWinControl*> MaakPaginas(platform::TWinControl* scherm,
                                                       std::initializer_list<const char*> namen) {
  auto* boek = platform::Create<TKorNb>(scherm);
  boek->SetName("nbPaginas");
  boek->SetParent(scherm);
  boek->SetAlign(platform::alClient);
  std::vector<platform::TWinControl*> paginas;
  for (const char* n : namen) paginas.push_back(boek->VoegPaginaToe(n));
  return paginas;
}

// The info bar's message.
inline void ZetInfoMelding(const std::string& tekst) {
  if (TqhHoofdForm* h = QhHoofdForm())
    if (h->KorHoofdFrame1 && h->KorHoofdFrame1->InfoBar) h->KorHoofdFrame1->InfoBar->SetMelding(tekst);
}

// The main window's caption and header with the current client's name.
inline void VerversHoofdvensterNaam() {
  if (TqhHoofdForm* h = QhHoofdForm()) h->VulCaption();
}

}  // namespace schermbouw
