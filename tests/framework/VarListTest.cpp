/*
 * Checks how variables are bound to screen controls, how their values are shown and how typed
 * input comes back. A Koppel call records a variable and its control in the global VarList under
 * an item number; ZetAllesOpScherm copies the variables to the controls, and ControlGewijzigd or
 * LeesWaardeVanScherm copies a changed value back. The tests follow that round trip through texts,
 * integers, extendeds, raw record bytes and grid cells, and watch the global flags InvoerGeldig,
 * BestandGewijzigd and SchermGewijzigd. Binding comes first, since the other calls work on the
 * numbers it hands out. The last test sends cell positions through a window message and back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/CelBericht.h"
#include "framework/KorBasis.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "tests/framework/TestControls.h"

using namespace testcontrols;
using platform::ShortString;

namespace {

// A fresh list and clean flags for every test; controls on one form.
class VarListTest : public testing::Test {
 protected:
  // VarList and the flags are globals that outlive a test. The reset puts the used count back to
  // 1, which the item numbers expected below depend on.
  void SetUp() override {
    VarList->Reset();
    HuidigKorForm = nullptr;
    InvoerGeldig = true;
    BestandGewijzigd = false;
    SchermGewijzigd = false;
    form = platform::Create<platform::TForm>(nullptr);
  }
  void TearDown() override {
    form->Free();
    HerstelVlaggen();
  }
  // The form is passed as the first constructor argument and also set as parent; further arguments
  // go to the control's own constructor. TearDown frees the form only, so a test does not free its
  // controls.
  template <class T, class... A>
  T* Maak(A&&... a) {
    T* c = platform::Create<T>(form, std::forward<A>(a)...);
    c->SetParent(form);
    return c;
  }
  platform::TForm* form = nullptr;
};

}  // namespace

TEST_F(VarListTest, AFreshListIsEmptyAndShowsNothing) {
  EXPECT_EQ(VarList->Gebruikt(), 1);
  ZetAllesOpScherm(0);
  EXPECT_EQ(VarList->EersteFocusControl(), nullptr);
  // Item numbers start at 1 and the used count is the next free number, so in an empty list
  // neither 0 nor 1 is found.
  EXPECT_EQ(VarList->ZoekItem(0), -1);
  EXPECT_EQ(VarList->ZoekItem(1), -1);
}

TEST_F(VarListTest, ValuesGoOnScreenAndAChangedValueReachesItsVariable) {
  ShortString<20> naam("Jansen");
  int32_t bedrag = 1250;
  auto* memo = Maak<TTestVeld>(TKoppelSoort::Memo);
  auto* box = Maak<TTestVeld>(TKoppelSoort::ComboBox, valInt);
  KoppelMemo(*memo, naam);
  KoppelComboBoxInteger(*box, bedrag);
  // Numbers are given in order of binding: the memo gets 1, the box 2, and 3 is the next one free.
  EXPECT_EQ(memo->ItemNr(), 1);
  EXPECT_EQ(box->ItemNr(), 2);
  EXPECT_EQ(VarList->Gebruikt(), 3);

  ZetAllesOpScherm(0);
  EXPECT_EQ(memo->Text(), "Jansen");
  EXPECT_EQ(memo->laatsteSoort, valTekst);
  EXPECT_EQ(box->Text(), "1250");
  EXPECT_EQ(box->laatsteSoort, valInt);

  box->Typ("4711");
  // Leaving the box is enough to store the value; the test makes no ControlGewijzigd call itself.
  // Only the variable bound to this box changes, so naam keeps its text.
  box->VerwerkVerlaten();
  EXPECT_EQ(bedrag, 4711);
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_TRUE(SchermGewijzigd);
  EXPECT_TRUE(InvoerGeldig);
  EXPECT_EQ(naam.Str(), "Jansen");
}

TEST_F(VarListTest, AnUnchangedValueSetsOnlyTheInputFlag) {
  int32_t bedrag = 10;
  auto* box = Maak<TTestVeld>(TKoppelSoort::ComboBox, valInt);
  KoppelComboBoxInteger(*box, bedrag);
  ZetAllesOpScherm(0);
  // Cleared first, so that the true expected below can only come from the notification.
  InvoerGeldig = false;
  ControlGewijzigd(box->ItemNr(), box);
  EXPECT_TRUE(InvoerGeldig);
  EXPECT_FALSE(BestandGewijzigd);
  EXPECT_FALSE(SchermGewijzigd);
  // A notification for another control, or above the item bound, stores nothing.
  box->Typ("11");
  auto* ander = Maak<TTestVeld>(TKoppelSoort::ComboBox, valInt);
  // The item number and the control must belong together. The box still holds 11, so a store by
  // either call would show up in bedrag.
  ControlGewijzigd(box->ItemNr(), ander);
  ControlGewijzigd(MaxItemNr, box);
  EXPECT_EQ(bedrag, 10);
}

TEST_F(VarListTest, AnExtendedWithinTheToleranceIsNotStored) {
  long double bedrag = 100.0L;
  auto* label = Maak<TTestLabel>(valExt);
  auto* box = Maak<TTestVeld>(TKoppelSoort::ComboBox, valExt);
  KoppelCalcLabelExtended(*label, bedrag);
  // Here the box is bound by hand with VoegToe, at the next free number. The control does not
  // learn its number from that call, hence the SetItemNr after it. Label and box now share one
  // variable.
  int nr = VarList->VoegToe(valExt, TVarRef(bedrag), 0, 0, VarList->Gebruikt(), box);
  box->SetItemNr(nr);
  ZetAllesOpScherm(0);
  EXPECT_EQ(label->Caption(), "100,00");
  TVarRef::Soort s = VarSoortVanType(valExt);
  EXPECT_EQ(s, TVarRef::Soort::Extended);
  // The control hands back a value a hair away from the variable.
  TTransClass* b = VarList->GeefEntry(nr);
  // The typed 100 differs from the variable by 1e-10 and is taken as equal, so the more exact
  // value survives. The next input, 100,01, differs by about 0.01 and is stored. The tolerance
  // lies between those two.
  bedrag = 100.0000000001L;
  box->Typ("100");
  LeesWaardeVanScherm(*b);
  EXPECT_EQ(bedrag, 100.0000000001L);
  EXPECT_FALSE(BestandGewijzigd);
  box->Typ("100,01");
  LeesWaardeVanScherm(*b);
  EXPECT_EQ(bedrag, 100.01L);
  EXPECT_TRUE(BestandGewijzigd);
  // A label is never read back.
  BestandGewijzigd = false;
  // The variable holds 100.01, so a label that was read back would store 5 and set the flag.
  label->SetCaption("5");
  ControlGewijzigd(label->ItemNr(), label);
  EXPECT_EQ(bedrag, 100.01L);
  EXPECT_FALSE(BestandGewijzigd);
}

TEST_F(VarListTest, ADisabledCheckBoxShowsItsValueButIsNeverReadBack) {
  ShortString<1> vink("j");
  auto* box = Maak<TTestVeld>(TKoppelSoort::CheckBox, val1KarStr);
  KoppelCheckBoxString(*box, vink);
  box->SetEnabled(false);
  ZetAllesOpScherm(0);
  EXPECT_EQ(box->Text(), "j");
  EXPECT_FALSE(box->Enabled());  // enabled for the transfer only
  EXPECT_EQ(box->laatsteSoort, val1KarStr);
  box->Typ("");
  // The same input is offered twice: with the box disabled it is ignored, and after
  // SetEnabled(true) the identical call stores it. Only the enabled state differs between the two.
  ControlGewijzigd(box->ItemNr(), box);
  EXPECT_EQ(vink.Str(), "j");
  EXPECT_FALSE(BestandGewijzigd);
  box->SetEnabled(true);
  ControlGewijzigd(box->ItemNr(), box);
  EXPECT_EQ(vink.Str(), "");
}

TEST_F(VarListTest, NotificationsWhileValuesAreShownChangeNothing) {
  ShortString<10> a("oud");
  auto* memo = Maak<TTestVeld>(TKoppelSoort::Memo);
  KoppelMemo(*memo, a);
  // The memo holds other text than its variable when the transfer starts. If the notification sent
  // from inside SetWaarde were handled, "nieuw" could overwrite the variable before "oud" is on
  // screen.
  memo->Typ("nieuw");
  memo->meldBijTonen = true;  // reports a change from inside its SetWaarde
  ZetAllesOpScherm(0);
  // The busy flag has to be down again after the transfer, as it is what keeps notifications from
  // being handled.
  EXPECT_FALSE(BezigMetTonen);
  EXPECT_EQ(a.Str(), "oud");
  EXPECT_FALSE(BestandGewijzigd);
  EXPECT_EQ(memo->Text(), "oud");
}

TEST_F(VarListTest, ATextIsCutToItsFieldBeforeItIsCompared) {
  ShortString<5> kort("abcde");
  auto* memo = Maak<TTestVeld>(TKoppelSoort::Memo);
  KoppelMemo(*memo, kort);
  ZetAllesOpScherm(0);
  // The capacity is 5, so "abcdefgh" becomes "abcde" and equals the stored text. Comparing before
  // cutting would report a change that does not exist. "xyzuvw" becomes "xyzuv", which does
  // differ.
  memo->Typ("abcdefgh");
  ControlGewijzigd(memo->ItemNr(), memo);
  // Cut to the capacity it equals the stored text: no change.
  EXPECT_EQ(kort.Str(), "abcde");
  EXPECT_FALSE(BestandGewijzigd);
  memo->Typ("xyzuvw");
  ControlGewijzigd(memo->ItemNr(), memo);
  EXPECT_EQ(kort.Str(), "xyzuv");
  EXPECT_TRUE(BestandGewijzigd);
}

TEST_F(VarListTest, RecordFieldsAreReadAndWrittenInTheirOwnLayout) {
  // The fields lie apart in the buffer: the text takes bytes 1 to 9 (a length byte and 8
  // characters), the integer 11 to 14, the extended 17 to 26 and the 64-bit integer 29 to 36.
  uint8_t record[40] = {};
  TVarRef tekst = TVarRef::RecordTekst(record + 1, 8);
  TVarRef geheel = TVarRef::RecordInt(record + 11);  // unaligned on purpose
  TVarRef ext = TVarRef::RecordExt(record + 17);
  TVarRef groot = TVarRef::RecordInt64(record + 29);
  tekst.ZetTekst("Amsterdam-Noord");
  geheel.ZetInt(-2);
  ext.ZetExt(12.5L);
  groot.ZetInt64(0x0102030405060708LL);
  // The length byte holds 8, the capacity, because the 15 characters offered were cut to fit.
  EXPECT_EQ(record[1], 8);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record + 2), 8), "Amsterda");
  // The lowest byte comes first: -2 is FE FF FF FF, so byte 11 is FE and byte 14 is FF. The 64-bit
  // number likewise starts with 08 at byte 29 and ends with 01 at byte 36.
  EXPECT_EQ(record[11], 0xFE);
  EXPECT_EQ(record[14], 0xFF);
  EXPECT_EQ(record[29], 0x08);
  EXPECT_EQ(record[36], 0x01);
  EXPECT_EQ(tekst.Tekst(), "Amsterda");
  EXPECT_EQ(geheel.Int(), -2);
  EXPECT_EQ(ext.Ext(), 12.5L);
  EXPECT_EQ(groot.Int64(), 0x0102030405060708LL);
  // An extended field that holds no number is refused when it is read, and
  // takes a typed value.
  for (int i = 0; i < 10; ++i) record[17 + i] = 0xFF;
  // With all ten bytes FF the extended is a NaN, and reading it raises an exception instead of
  // passing the NaN on.
  EXPECT_THROW(ext.Ext(), platform::EInvalidOp);
  auto* box = Maak<TTestVeld>(TKoppelSoort::ComboBox, valExt);
  int nr = VarList->VoegToe(valExt, ext, 0, 0, VarList->Gebruikt(), box);
  box->Typ("3,25");
  // The old value cannot be read for the comparison, yet the typed one must still be stored;
  // otherwise a spoiled field could never be corrected from the screen.
  LeesWaardeVanScherm(*VarList->GeefEntry(nr));
  EXPECT_EQ(ext.Ext(), 3.25L);
  // A text field needs room for at least one character; capacity 0 is refused when the reference
  // is made.
  EXPECT_THROW(TVarRef::RecordTekst(record, 0), EvalError);
}

TEST_F(VarListTest, AVariableThatCannotHoldTheKindIsRefusedAtRegistration) {
  int32_t geheel = 0;
  long double ext = 0;
  ShortString<10> tekst;
  // The column decides the kind of a grid cell: column 0 is text, 1 extended and 2 a 64-bit
  // integer.
  auto* grid = Maak<TTestGrid>(std::vector<TvalType>{valTekst, valExt, valInt64});
  auto* memo = Maak<TTestVeld>(TKoppelSoort::Memo);
  auto* combo = Maak<TTestVeld>(TKoppelSoort::ComboBox, valDatumEE);
  EXPECT_THROW(KoppelGridCelInteger(0, 0, *grid, geheel), EvalError);  // a text column
  EXPECT_THROW(KoppelGridCelExtended(2, 0, *grid, ext), EvalError);    // a 64-bit column
  EXPECT_THROW(KoppelComboBoxInteger(*combo, geheel), EvalError);      // a date box
  EXPECT_THROW(KoppelCheckBoxString(*memo, tekst), EvalError);         // not a check box
  EXPECT_THROW(KoppelMemo(*memo, TVarRef(geheel)), EvalError);         // not a text
  // Numbers in a record's bytes: the variable must be of the call's kind.
  uint8_t record[18] = {};
  EXPECT_THROW(KoppelGridCelExtended(1, 0, *grid, TVarRef::RecordInt64(record)), EvalError);
  EXPECT_THROW(KoppelGridCelInt64(2, 0, *grid, TVarRef::RecordExt(record)), EvalError);
  // Seven calls were refused and none used up an item number, so the check comes before the entry
  // counts as used.
  EXPECT_EQ(VarList->Gebruikt(), 1);
  KoppelGridCelExtended(1, 0, *grid, ext);
  // The date box that refused an integer does accept a text variable.
  KoppelComboBoxString(*combo, tekst);
  KoppelGridCelExtended(1, 0, *grid, TVarRef::RecordExt(record));
  // The extended fills bytes 0 to 9 of the record and the 64-bit integer bytes 10 to 17, exactly
  // its 18 bytes. Four accepted bindings bring the used count from 1 to 5.
  KoppelGridCelInt64(2, 0, *grid, TVarRef::RecordInt64(record + 10));
  EXPECT_EQ(VarList->Gebruikt(), 5);
}

TEST_F(VarListTest, AValueOfAnotherKindIsNeverWrittenIntoTheVariable) {
  int32_t geheel = 7;
  auto* box = Maak<TTestVeld>(TKoppelSoort::ComboBox, valInt);
  KoppelComboBoxInteger(*box, geheel);
  // The box keeps a pointer to this kind and lives until TearDown, after the test's locals are
  // gone; static keeps the kind alive as long.
  static const TvalType tekstSoort = valTekst;
  box->geefSoort = &tekstSoort;
  box->Typ("hallo");
  // The box now reports a text for an integer variable. The mismatch raises an exception before
  // anything is written, so geheel keeps its 7.
  EXPECT_THROW(ControlGewijzigd(box->ItemNr(), box), EvalError);
  EXPECT_EQ(geheel, 7);
  // The obsolete kinds carry nothing: nothing is compared or stored.
  static const TvalType oud = valReal_;
  box->geefSoort = &oud;
  ControlGewijzigd(box->ItemNr(), box);
  EXPECT_EQ(geheel, 7);
  EXPECT_FALSE(BestandGewijzigd);
}

TEST_F(VarListTest, GridCellsTakeTheirItemNumbersFromTheGrid) {
  ShortString<10> t1, t2;
  long double e1 = 1, e2 = 2;
  auto* grid = Maak<TTestGrid>(std::vector<TvalType>{valTekst, valExt});
  // Four edits take the numbers 1 to 4, so that the grid does not start at 1 and its offset can be
  // told apart from a default.
  for (int i = 0; i < 4; ++i) KoppelControl(*Maak<platform::TEdit>());
  KoppelGridCelString(0, 0, *grid, t1);  // binding 5
  KoppelGridCelExtended(1, 0, *grid, e1);
  KoppelGridCelString(0, 1, *grid, t2);
  KoppelGridCelExtended(1, 1, *grid, e2);
  // The cells are bound row by row in a grid of two columns, so a cell's number is 5 + 2 * row +
  // column: cell (1, 1) is 5 + 2 + 1 = 8.
  EXPECT_EQ(grid->itemOffset, 5);
  for (int nr = 5; nr <= 8; ++nr) {
    EXPECT_EQ(VarList->ZoekItem(nr), nr);
    EXPECT_EQ(VarList->GeefEntry(nr)->ItemNr, nr);
  }
  EXPECT_EQ(VarList->GeefEntry(8)->Kol, 1);
  EXPECT_EQ(VarList->GeefEntry(8)->Rij, 1);
  grid->SetEnabled(false);
  ZetAllesOpScherm(0);
  EXPECT_EQ(grid->cellen[std::make_pair(1, 1)], "2,00");
  EXPECT_TRUE(grid->ingeschakeldBijTonen);  // a disabled grid is enabled for the call
  EXPECT_FALSE(grid->Enabled());
  grid->SetEnabled(true);
  grid->Typ(1, 1, "7,5");
  grid->VerwerkCelInvoer();
  EXPECT_EQ(e2, 7.5L);
  // Numbers at or beyond the used count are not looked up; a reset keeps the entries.
  EXPECT_EQ(VarList->ZoekItem(9), -1);
  // Reset lowers only the used count and leaves the entries in place. ZoekItem must therefore go
  // by the used count, or it would still find number 5.
  int aantal = VarList->Count();
  VarList->Reset();
  EXPECT_EQ(VarList->Gebruikt(), 1);
  EXPECT_EQ(VarList->Count(), aantal);
  EXPECT_EQ(VarList->ZoekItem(5), -1);
}

TEST_F(VarListTest, TheTabOrderFollowsTheRegistration) {
  auto* a = Maak<platform::TEdit>();
  auto* b = Maak<platform::TEdit>();
  auto* label = Maak<TTestLabel>(valInt);
  auto* c = Maak<platform::TEdit>();
  int32_t x = 0;
  // The order of binding differs on purpose from the order of creation: c comes first although it
  // was made last. The label takes an item number but no place in the tab order, so a follows c
  // directly.
  KoppelControl(*c);
  KoppelCalcLabelInteger(*label, x);
  KoppelControl(*a);
  KoppelControl(*b);
  VarList->ZetTabVolgorde();
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
  EXPECT_EQ(b->TabOrder(), 2);
  // The first and last focusable bound controls.
  form->Show();
  platform::Application().ProcessAlleBerichten();
  EXPECT_EQ(VarList->EersteFocusControl(), c);
  EXPECT_EQ(VarList->LaatsteFocusControl(), b);
  // With c disabled and b invisible, the search from either end passes over them and meets at a.
  c->SetEnabled(false);
  b->SetVisible(false);
  EXPECT_EQ(VarList->EersteFocusControl(), a);
  EXPECT_EQ(VarList->LaatsteFocusControl(), a);
}

TEST_F(VarListTest, ARefusedCellTakesTheFocusBackAndClearsTheInputFlag) {
  int32_t jaar = 2021;
  auto* grid = Maak<TTestGrid>(std::vector<TvalType>{valInt});
  auto* edit = Maak<platform::TEdit>();
  KoppelControl(*edit);
  KoppelGridCelInteger(0, 0, *grid, jaar);
  form->Show();
  // The focus starts on the edit, so finding it on the grid later proves that the refusal moved
  // it.
  edit->SetFocus();
  platform::Application().ProcessAlleBerichten();
  grid->Typ(0, 0, "20,5");
  grid->VerwerkCelInvoer();
  EXPECT_FALSE(InvoerGeldig);
  EXPECT_EQ(jaar, 2021);
  EXPECT_EQ(form->ActiveControl(), grid);
  // The return to the cell travels as a message, so the queue is emptied before the grid's record
  // of it is examined. The item number is 2 because the edit took 1.
  platform::Application().ProcessAlleBerichten();
  ASSERT_EQ(grid->naarCel.size(), 1u);
  TCelPositie naar = LeesCelBericht(grid->naarCel[0].first, grid->naarCel[0].second);
  EXPECT_EQ(naar.Component, grid->ComponentIndex());
  EXPECT_EQ(naar.ItemNr, 2);

  // No current cell, a grid that cannot take the focus, values being shown: nothing.
  InvoerGeldig = true;
  platform::TMessage geenCel = CelBericht(TCelPositie{std::numeric_limits<int32_t>::max(), 0, 0, 2});
  FocusGridCel(*grid, geenCel);
  EXPECT_TRUE(InvoerGeldig);
  platform::TMessage cel = CelBericht(TCelPositie{1, 0, 0, 2});
  // Each condition is set alone and then undone, so that each expectation tests one reason for
  // doing nothing.
  grid->actief = false;
  FocusGridCel(*grid, cel);
  EXPECT_TRUE(InvoerGeldig);
  grid->actief = true;
  BezigMetTonen = true;
  FocusGridCel(*grid, cel);
  BezigMetTonen = false;
  EXPECT_TRUE(InvoerGeldig);
  // A cell item that is not this grid's clears the flag but moves nothing.
  platform::TMessage anderItem = CelBericht(TCelPositie{1, 0, 0, 1});
  edit->SetFocus();
  FocusGridCel(*grid, anderItem);
  EXPECT_FALSE(InvoerGeldig);
  EXPECT_EQ(form->ActiveControl(), edit);
  platform::Application().ProcessAlleBerichten();
  // Still the one message from the refused input: the call with item 1, which is the edit's, sent
  // no second one.
  EXPECT_EQ(grid->naarCel.size(), 1u);
}

// Four 32-bit numbers have to fit in the two parameters of one message. The cases include the
// largest value and negative ones, so a field that is cut short or loses its sign comes back
// different.
TEST(CelBericht, CellPositionsTravelAsFull32BitNumbers) {
  const TCelPositie gevallen[] = {
      {3, 1, 2, 7},
      {70000, 300, 100000, 2000000000},  // far beyond a byte and a word
      {std::numeric_limits<int32_t>::max(), 0, 0, 0},
      {0, -1, -1, -5},
  };
  for (const TCelPositie& p : gevallen) {
    platform::TMessage m = CelBericht(p);
    TCelPositie q = LeesCelBericht(m.WParam, m.LParam);
    EXPECT_EQ(q.Component, p.Component);
    EXPECT_EQ(q.Kolom, p.Kolom);
    EXPECT_EQ(q.Rij, p.Rij);
    EXPECT_EQ(q.ItemNr, p.ItemNr);
  }
}
