// The demo form: the system's controls together as a screen like the VA
// income-tax page shows them (a header panel, edit fields, choice groups, a
// combo box, amounts with a total line, a column grid and buttons). The
// screenshot program renders it; the scale tests check it.
#pragma once
#include <string>
#include <vector>

#include "controls/GraphBtn.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorComboBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLijn.h"
#include "controls/KorPanel.h"
#include "controls/KorRadioGroup.h"
#include "controls/KorSpinEdit.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

namespace testcontrols {

// The constructor builds the whole screen without showing it; Toon does that. The form owns the
// controls, so the pointers here are only for reaching them and are valid as long as this object
// lives.
struct DemoFormulier {
  // Created without an owner, so the destructor has to free it.
  platform::TForm* form = platform::Create<platform::TForm>(nullptr);
  TKorPanel* kop = nullptr;
  platform::TEdit* rekening = nullptr;
  TKorRadioGroup* telefoon = nullptr;
  TKorRadioGroup* tweeKolommen = nullptr;
  TKorComboBox* soort = nullptr;
  TKorSpinEdit* maanden = nullptr;
  TKorCheckBox* partner = nullptr;
  // Holds the three amounts from top to bottom and then the total, so the total is the last entry.
  std::vector<platform::TLabel*> bedragen;
  TKorLijn* totaalLijn = nullptr;
  TKolomGrid* grid = nullptr;
  TKorButton* berekenen = nullptr;
  TKorBitBtn* ok = nullptr;
  TSpecBtn* verzend = nullptr;

  DemoFormulier() {
    using namespace platform;
    // VarList is shared and outlives the form, so it is reset before building and again before the
    // form goes. One demo form therefore does not inherit entries from another, but two at the
    // same time would disturb each other.
    VarList->Reset();
    form->SetBounds(0, 0, 560, 420);
    form->SetCaption("VA IB 2022");
    form->SetColor(clWhite);
    TFont font;
    font.SetName("Tahoma");
    font.SetSize(8);
    form->SetFont(font);

    kop = Maak<TKorPanel>(0, 0, 560, 28);
    kop->SetBevelOuter(bvNone);
    kop->SetColorHigh(RGB(0x3A, 0x6E, 0xA5));
    kop->SetColorLow(RGB(0xC8, 0xDA, 0xEE));
    kop->SetGradient(true);
    kop->SetCaption("  Verzend/print en vragen vooraf 1");
    kop->SetVerticalAlignment(tlCenter);

    Label("Rekeningnummer", 12, 44);
    rekening = Maak<TEdit>(200, 40, 160, 21);
    rekening->SetCaption("NL91ABNA0417164300");

    Label("Telefoonnummer vermelden in VA", 12, 74);
    telefoon = Maak<TKorRadioGroup>(200, 70, 220, 22);
    telefoon->SetItems(Lijst({"Thuis", "Werk", "Mobiel", "Geen"}));
    // The index counts from zero, so this selects "Mobiel"; the items have to be there first.
    telefoon->SetItemIndex(2);

    Label("Soort aanslag", 12, 104);
    soort = Maak<TKorComboBox>(200, 100, 160, 21);
    soort->Items().Add("Voorlopige teruggaaf inkomstenbelasting");
    soort->Items().Add("Voorlopige aanslag");
    soort->SetItemIndex(0);

    Label("Aantal maanden", 12, 134);
    maanden = Maak<TKorSpinEdit>(200, 130, 60, 21);
    maanden->SetMaxValue(12);
    maanden->SetValue(12);
    partner = Maak<TKorCheckBox>(300, 132, 180, 17);
    partner->SetCaption("Met fiscale partner");

    Label("Periode", 12, 164);
    tweeKolommen = Maak<TKorRadioGroup>(200, 160, 200, 40);
    tweeKolommen->OldHorzSizingMethod = false;
    tweeKolommen->SetArrangement(baTwoCols);
    // Five items cannot fill two columns evenly, so this group also shows a column that is shorter
    // than the other.
    tweeKolommen->SetItems(Lijst({"Heel jaar", "Eerste halfjaar", "Tweede halfjaar", "Kwartaal", "Maand"}));
    tweeKolommen->SetItemIndex(0);

    // Captions and amounts belong together by index, and the loop below counts to 3, so a new
    // entry needs a change in all three places. The rows stand 16 apart, at 222, 238 and 254.
    const char* posten[] = {"Loon", "Winst", "Overig"};
    const char* waarden[] = {"38.450", "12.300", "1.250"};
    for (int i = 0; i < 3; ++i) {
      Label(posten[i], 12, 222 + 16 * i);
      auto* b = Maak<TLabel>(300, 222 + 16 * i, 60, 14);
      // A label that sized itself would shrink to its text. With the fixed width of 60 every
      // amount ends at 360, so the digits line up on the right.
      b->SetAutoSize(false);
      b->SetAlignment(taRightJustify);
      b->SetCaption(waarden[i]);
      bedragen.push_back(b);
    }
    // Lies between the last amount, which ends at 254 + 14 = 268, and the total at 280.
    totaalLijn = Maak<TKorLijn>(240, 270, 124, 7);
    totaalLijn->SetStyle(ssPlus);
    Label("Totaal", 12, 280);
    auto* totaal = Maak<TLabel>(300, 280, 60, 14);
    totaal->SetAutoSize(false);
    totaal->SetAlignment(taRightJustify);
    // Typed in, not calculated: 38.450 + 12.300 + 1.250 = 52.000. Change it along with the amounts
    // above.
    totaal->SetCaption("52.000");
    bedragen.push_back(totaal);

    grid = Maak<TKolomGrid>(12, 304, 420, 66);
    // The columns must exist before Kolom(k) below can set their headers.
    grid->SetKolomCount(3);
    grid->SetFixedRows(1);
    grid->SetRijen(2, 2);
    const char* koppen[] = {"Ingangsdatum", "Omschrijving", "Bedrag"};
    for (int k = 0; k < 3; ++k) grid->Kolom(k).SetKopRegel(koppen[k]);
    // The form is built in code and not loaded from a resource, so Loaded is called by hand, once
    // columns and rows are set and before the cells are filled.
    grid->Loaded();
    // Column first, then row. Row 0 is the header, so the data starts at row 1.
    grid->SetCells(0, 1, "01/01/2022");
    grid->SetCells(1, 1, "Hypotheekrente");
    grid->SetCells(2, 1, "4.800");

    berekenen = Maak<TKorButton>(360, 384, 90, 25);
    berekenen->SetCaption("Berekenen");
    ok = Maak<TKorBitBtn>(458, 384, 90, 25);
    ok->SetKind(bkOK);
    verzend = Maak<TSpecBtn>(440, 40, 100, 24);
    verzend->SetCaption("Verzend/Print...");
  }
  ~DemoFormulier() {
    VarList->Reset();
    // Frees the controls along with the form that owns them.
    form->Free();
  }
  // A copy would hold the same form pointer, and both destructors would free it.
  DemoFormulier(const DemoFormulier&) = delete;
  DemoFormulier& operator=(const DemoFormulier&) = delete;

  // Handles the waiting messages before it returns, so the caller finds the form after its first
  // round of messages.
  void Toon() {
    form->Show();
    platform::Application().ProcessAlleBerichten();
  }

 private:
  // Makes the form both owner and parent; b is the width and h the height.
  template <class T>
  T* Maak(int x, int y, int b, int h) {
    auto* c = platform::Create<T>(form);
    c->SetParent(form);
    c->SetBounds(x, y, b, h);
    return c;
  }
  // Sets only a position, so the size is left to the label itself. No pointer is kept, because the
  // form owns it.
  void Label(const std::string& tekst, int x, int y) {
    auto* l = platform::Create<platform::TLabel>(form);
    l->SetParent(form);
    l->SetLeft(x);
    l->SetTop(y);
    l->SetCaption(tekst);
  }
  static platform::TStringList Lijst(std::vector<std::string> items) {
    platform::TStringList l;
    for (const auto& s : items) l.Add(s);
    return l;
  }
};

}  // namespace testcontrols
