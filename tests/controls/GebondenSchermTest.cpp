// A screen bound to the current client record with one of each of the
// system's value controls: it shows the record, takes the user's edits into
// the record and recomputes, and answers the form-wide read-only switch.
#include <gtest/gtest.h>

#include <string>

#include "controls/CalcLabel.h"
#include "controls/KorCheckBox.h"
#include "controls/KorComboBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorMemo.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorForm.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Simulatie.h"
#include "store/record/KadRecord.h"

using namespace platform;

namespace {

// The overload follows from the type that the record accessor returns, so a text, integer or
// extended field becomes a reference of its own kind. Only text passes a capacity, because the
// address alone doesn't tell how many characters fit.
TVarRef Veld(KadTekst t) { return TVarRef::RecordTekst(t.Adres(), t.Capaciteit()); }
TVarRef Veld(KadInt i) { return TVarRef::RecordInt(i.Adres()); }
TVarRef Veld(KadExt e) { return TVarRef::RecordExt(e.Adres()); }

// The constructor makes the controls and sets their value types, VulVarList ties them to fields of
// the global record, and Bereken derives field 1004 from two others. The bindings hold addresses
// inside Kad, so a test fills that record in place rather than handing one over.
class TKlantScherm : public TKorBasisForm {
 public:
  explicit TKlantScherm(TComponent* owner) : TKorBasisForm(owner) {
    SetBounds(20, 20, 500, 420);
    bedrag = Maak<TCalcLabel>(300, 10);
    bedrag->SetHetType(valInt);
    dubbel = Maak<TCalcLabel>(300, 40);
    dubbel->SetHetType(valInt);
    vpb = Maak<TCalcLabel>(300, 70);
    // The value type decides how a number is written: valPosExt with two decimals shows 99.5 as
    // 99,50, while valInt shows 1250 as 1.250.
    vpb->SetHetType(valPosExt);
    vpb->SetDecimalen(2);
    partner = Maak<TKorCheckBox>(10, 10);
    partner->SetCaption("Fiscale partner");
    kinderen = Maak<TKorRadioGroup>(10, 40);
    kinderen->SetBounds(10, 40, 200, 24);
    // With this kind the first button stands for "j" and the second for "n"; no items are assigned
    // here.
    kinderen->SetSoortgroep(sgJaNee);
    // The focus checks in the test rely on the order in which the controls from here on are made:
    // aangifte, periode, naam, soort.
    aangifte = Maak<TKorComboBox>(10, 80);
    aangifte->Items().Assign(std::vector<std::string>{"Ja", "Nee"});
    aangifte->SetHetType(valJN);
    periode = Maak<TKorComboBox>(10, 110);
    periode->Items().Assign(std::vector<std::string>{"Maand", "Kwartaal", "Jaar"});
    // As an integer the combo stores the position in its list, counted from zero: 2 shows Jaar and
    // choosing Maand writes 0.
    periode->SetHetType(valInt);
    naam = Maak<TKorComboBox>(10, 140);
    naam->Items().Assign(std::vector<std::string>{"Jansen", "De Vries"});
    // The user must be able to enter a name that is not in the list; the test types Bakker and
    // expects it in the record.
    naam->SetAlleenLezen(false);
    soort = Maak<TKorRadioGroup>(10, 170);
    soort->SetBounds(10, 170, 240, 24);
    soort->Items().Assign(std::vector<std::string>{"&Een", "&Twee", "&Drie"});
    notitie = Maak<TKorMemo>(10, 210);
    notitie->SetBounds(10, 210, 200, 60);
    knop = Maak<TKorButton>(10, 300);
  }
  template <class T>
  T* Maak(int x, int y) {
    // The screen is both owner and parent: freeing it frees the controls as well, and they are
    // drawn on it.
    T* c = Create<T>(this);
    c->SetParent(this);
    c->SetLeft(x);
    c->SetTop(y);
    return c;
  }

  void VulVarList() override {
    TKorBasisForm::VulVarList();
    KoppelCheckBoxString(*partner, Veld(Kad.VaKeuze(5001)));
    KoppelRadioGroepString(*kinderen, Veld(Kad.VaKeuze(5002)));
    KoppelComboBoxString(*aangifte, Veld(Kad.VaKeuze(5003)));
    KoppelComboBoxInteger(*periode, Veld(Kad.VaIbBedrag(1002)));
    KoppelComboBoxString(*naam, Veld(Kad.Achternaam()));
    KoppelRadioGroepInteger(*soort, Veld(Kad.VaIbBedrag(1003)));
    KoppelMemo(*notitie, Veld(Kad.NotitieDitJaar()));
    // The button has no field of the record. The test needs it as a place to move the focus to, so
    // that the memo is left.
    KoppelControl(*knop);
    KoppelCalcLabelInteger(*bedrag, Veld(Kad.VaIbBedrag(1001)));
    KoppelCalcLabelInteger(*dubbel, Veld(Kad.VaIbBedrag(1004)));
    KoppelCalcLabelExtended(*vpb, Veld(Kad.VaVpbBedrag(6001)));
  }
  // The derived figure of the screen.
  void Bereken() override {
    // With 1001 = 1250 and 1003 = 1 this gives 2501, and 2502 once 1003 becomes 2. The casts turn
    // the record's field objects into plain numbers before the arithmetic.
    Kad.VaIbBedrag(1004) = 2 * static_cast<int32_t>(Kad.VaIbBedrag(1001)) + static_cast<int32_t>(Kad.VaIbBedrag(1003));
  }

  TCalcLabel *bedrag, *dubbel, *vpb;
  TKorCheckBox* partner;
  TKorRadioGroup *kinderen, *soort;
  TKorComboBox *aangifte, *periode, *naam;
  TKorMemo* notitie;
  TKorButton* knop;
};

}  // namespace

TEST(GebondenScherm, ShowsEditsAndCommitsEveryValueOfTheClientRecord) {
  // The record and the changed flag are globals shared with other tests, so both are set here
  // before the screen exists and put back at the end.
  Kad = TKadRecord();
  Kad.Achternaam() = "De Vries";
  Kad.VaKeuze(5001) = "j";
  Kad.VaKeuze(5002) = "n";
  Kad.VaKeuze(5003) = "j";
  Kad.VaIbBedrag(1001) = 1250;
  Kad.VaIbBedrag(1002) = 2;
  Kad.VaIbBedrag(1003) = 1;
  Kad.VaVpbBedrag(6001) = 99.5L;
  Kad.NotitieDitJaar() = "Bellen in mei";
  BestandGewijzigd = false;
  auto* s = Create<TKlantScherm>(nullptr);
  s->Show();
  Application().ProcessAlleBerichten();

  // Shown.
  EXPECT_TRUE(s->partner->Checked());
  // "n" belongs to the second button, hence index 1.
  EXPECT_EQ(s->kinderen->ItemIndex(), 1);
  EXPECT_EQ(s->aangifte->Text(), "Ja");
  EXPECT_EQ(s->periode->Text(), "Jaar");
  EXPECT_EQ(s->naam->Text(), "De Vries");
  EXPECT_EQ(s->soort->ItemIndex(), 1);
  EXPECT_EQ(s->notitie->Text(), "Bellen in mei");
  EXPECT_EQ(Trim(s->bedrag->Caption()), "1.250");
  // Field 1004 was never filled by the test, so this text can only come from Bereken.
  EXPECT_EQ(Trim(s->dubbel->Caption()), "2.501");
  EXPECT_EQ(Trim(s->vpb->Caption()), "99,50");
  // Showing the screen also computes and writes 1004, yet that must not count as a change by the
  // user.
  EXPECT_FALSE(BestandGewijzigd);

  // Edited by the user, committed into the record.
  Simulatie::Klik(*s->partner, 5, 9);
  Application().ProcessAlleBerichten();
  // Clearing the box writes an empty text and not "n", so an unchecked box differs from an
  // explicit no.
  EXPECT_EQ(Kad.VaKeuze(5001).Str(), "");
  Simulatie::Klik(*s->kinderen->Buttons(0), 5, 6);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.VaKeuze(5002).Str(), "j");
  s->aangifte->SetFocus();
  Simulatie::Typ("n");
  Simulatie::Toets(VK_TAB);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.VaKeuze(5003).Str(), "n");
  EXPECT_EQ(s->ActiveControl(), s->periode);
  Simulatie::Typ("m");
  Simulatie::Toets(VK_RETURN);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(static_cast<int32_t>(Kad.VaIbBedrag(1002)), 0);
  EXPECT_EQ(s->ActiveControl(), s->naam);
  // Without the selection the typed name would be put into "De Vries" instead of replacing it.
  s->naam->SelectAll();
  Simulatie::Typ("Bakker");
  Simulatie::Toets(VK_TAB);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.Achternaam().Str(), "Bakker");
  // Tab enters the radio group at its checked button. The record holds 1, so that is the second
  // one, and the right arrow below moves the choice to index 2.
  EXPECT_EQ(s->ActiveControl(), s->soort->Buttons(1));
  Simulatie::Toets(VK_RIGHT);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(static_cast<int32_t>(Kad.VaIbBedrag(1003)), 2);
  EXPECT_EQ(Trim(s->dubbel->Caption()), "2.502");  // recomputed and shown again
  s->notitie->SetFocus();
  s->notitie->SelectAll();
  Simulatie::Typ("Gebeld");
  // Leaving the memo is what commits its text, so the focus has to move before the record is read.
  s->knop->SetFocus();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.NotitieDitJaar().Str(), "Gebeld");
  EXPECT_TRUE(BestandGewijzigd);

  // A value set in the record by a computation reaches the screen in the next cycle.
  Kad.VaVpbBedrag(6001) = 1000;
  // The field was written directly, without a control that could report the change, so the screen
  // is asked to rebuild and the messages are processed before the label is read.
  s->HerbouwScherm(false);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Trim(s->vpb->Caption()), "1.000,00");

  // The form-wide read-only switch.
  ZetAlleenLezenInControls(s, true);
  EXPECT_FALSE(s->partner->Enabled());
  // The switch must reach the separate buttons inside the group.
  EXPECT_FALSE(s->kinderen->Buttons(0)->Enabled());
  EXPECT_FALSE(s->aangifte->Enabled());
  ZetAlleenLezenInControls(s, false);
  EXPECT_TRUE(s->partner->Enabled());
  EXPECT_TRUE(s->kinderen->Buttons(0)->Enabled());
  EXPECT_TRUE(s->aangifte->Enabled());
  s->Free();
  Application().ProcessAlleBerichten();
  Kad = TKadRecord();
  BestandGewijzigd = false;
}

TEST(GebondenScherm, ARecordNumberIsBoundOnlyByTheCallOfItsKind) {
  Kad = TKadRecord();
  // This test doesn't use Formulier, so it empties the shared binding list itself, before and
  // after.
  VarList->Reset();
  auto* form = Create<TForm>(nullptr);
  auto* box = Create<TKorCheckBox>(form);
  auto* label = Create<TCalcLabel>(form);
  label->SetHetType(valExt);
  // A reference of another kind is refused with an exception instead of converted: first text for
  // an integer binding, then an integer for an extended one.
  EXPECT_THROW(KoppelCheckBoxInteger(*box, Veld(Kad.Achternaam())), EvalError);
  EXPECT_THROW(KoppelCalcLabelExtended(*label, Veld(Kad.VaIbBedrag(1001))), EvalError);
  Kad.VaIbBedrag(1001) = 1;
  KoppelCheckBoxInteger(*box, Veld(Kad.VaIbBedrag(1001)));
  KoppelCalcLabelExtended(*label, Veld(Kad.VaVpbBedrag(6001)));
  // Binding comes first, then this brings the record's values to the controls; the 1 in field 1001
  // checks the box.
  ZetAllesOpScherm();
  EXPECT_TRUE(box->Checked());
  // The list is emptied while the bound controls still exist, the same order as in Formulier's
  // destructor.
  VarList->Reset();
  form->Free();
  Kad = TKadRecord();
}
