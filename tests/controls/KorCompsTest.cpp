/*
 * Tests the smaller controls: buttons, check box, memo, list box, panel and spin edit, together
 * with the image module that supplies their pictures. Most tests build a form, show it, simulate
 * keys or clicks and then look at the active control, the bound variable or the painted pixels.
 * Where messages to the binding host matter, a MetHost installs a recording host first. The host,
 * the image module, the picture theme and the focus direction are global, so tests that install
 * the first three remove or reset them at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formulier.h"
#include "controls/KorCheckBox.h"
#include "controls/KorFocus.h"
#include "controls/KorImages.h"
#include "controls/KorKnoppen.h"
#include "controls/KorListBox.h"
#include "controls/KorMemo.h"
#include "controls/KorPanel.h"
#include "controls/KorSpinEdit.h"
#include "framework/KleurSchema.h"
#include "framework/KorBasis.h"
#include "framework/VarList.h"
#include "platform/core/ShortString.h"
#include "platform/Simulatie.h"
#include "tests/support/TestSupport.h"

using namespace platform;
using testcontrols::Formulier;

namespace {

// A binding host that records the messages the controls send it.
class Host : public TForm {
 public:
  explicit Host(TComponent* owner) : TForm(owner) {}
  std::vector<TWinControl*> focus;
  std::vector<int> velden;
  // For a focus message WParam points to a variable holding the control. For a changed field the
  // upper 16 bits of LParam hold the item number; the cast to unsigned before the shift keeps a
  // high bit from turning it negative. Other messages go on to TForm.
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_FOCUSWISSEL) focus.push_back(*reinterpret_cast<TWinControl**>(m.WParam));
    else if (m.Msg == WM_VELDGEWIJZIGD) velden.push_back(static_cast<int>(static_cast<uint32_t>(m.LParam) >> 16));
    else TForm::WndProc(m);
  }
};

// Installs the host for the length of a test. Tests declare it before their Formulier, and because
// locals are destroyed in reverse order, the form and its controls go first while the host still
// exists.
struct MetHost {
  Host* host = Create<Host>(nullptr);
  MetHost() { HuidigKorForm = host; }
  ~MetHost() {
    // The global pointer is cleared before the host is freed, so it never points to a freed form.
    HuidigKorForm = nullptr;
    host->Free();
  }
};

}  // namespace

TEST(KorBitBtn, TheGlyphKindComesFromTheCaptionOrTheKind) {
  struct Geval {
    const char* caption;
    const char* nieuw;
    TKorGlyphSoort soort;
  };
  // The ampersand and case do not count, and some captions are replaced: "Terug" becomes
  // "Sluiten". "OK" has to be the whole caption, as "OK en verder" gives no kind, while "Nieuwe
  // klant" is recognised with more text behind it. "Ontkoppelen" contains "koppelen" and must
  // still get its own kind.
  const Geval gevallen[] = {
      {"&Sluiten", "&Sluiten", gsClose},         {"&Cancel", "Annuleren", gsCancel},
      {"CANCEL", "Annuleren", gsCancel},         {"Terug", "Sluiten", gsClose},
      {"Ontkoppelen", "Ontkoppelen", gsOntkoppelen}, {"Koppelen", "Koppelen", gsKoppelen},
      {"&OK", "&OK", gsOK},                      {"OK en verder", "OK en verder", gsNotSet},
      {"Nieuwe klant", "Nieuwe klant", gsNieuw}, {"Afdrukken...", "Afdrukken...", gsAfdrukken},
      {"Bestandsbeheer", "Bestandsbeheer", gsBestandsbeheer},
  };
  for (const Geval& g : gevallen) {
    // A copy, because the function rewrites the caption it is given.
    std::string c = g.caption;
    EXPECT_EQ(GlyphSoortVanCaption(c), g.soort) << g.caption;
    EXPECT_EQ(c, g.nieuw);
  }
  Formulier f;
  auto* k = f.Maak<TKorBitBtn>(10, 10);
  k->SetCaption("cancel");
  // Loaded derives the kind from the caption and replaces the caption at the same time, so it is
  // called after the caption is set.
  k->Loaded();
  EXPECT_EQ(k->Caption(), "Annuleren");
  EXPECT_EQ(k->GlyphSoort(), gsCancel);
  auto* ok = f.Maak<TKorBitBtn>(10, 40);
  ok->SetKind(bkOK);
  ok->Loaded();
  EXPECT_EQ(ok->GlyphSoort(), gsOK);
  auto* vast = f.Maak<TKorBitBtn>(10, 70);
  vast->SetGlyphSoort(gsHelp);
  vast->SetCaption("Sluiten");
  vast->Loaded();  // a kind already set stays
  EXPECT_EQ(vast->GlyphSoort(), gsHelp);
  EXPECT_TRUE(vast->HeeftHelpGlyph());
  // These numbers are positions in imlButtonGlyphs; other tests here use 34 for the OK picture and
  // 7 for cancel.
  EXPECT_EQ(GlyphIndex(gsOK), 34);
  EXPECT_EQ(GlyphIndex(gsVorigePag), 61);
  EXPECT_EQ(GlyphIndex(gsAnders), 17);
}

TEST(KorBitBtn, PaintingCopiesTheKindsPictureFromTheImageModule) {
  MaakKorImages();
  Formulier f;
  auto* k = f.Maak<TKorBitBtn>(10, 10);
  k->SetKind(bkCancel);  // the standard kind decides at painting
  // Set to a different kind on purpose: painting must overrule it with the one that belongs to
  // bkCancel, and copy picture 7.
  k->SetGlyphSoort(gsOK);
  f.Toon();
  f.Beeld();
  EXPECT_EQ(k->GlyphSoort(), gsCancel);
  ASSERT_EQ(k->Glyph().Width(), 16);
  TBitmap verwacht;
  ASSERT_TRUE(dmKorImages->imlButtonGlyphs->GetBitmap(7, verwacht));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(k->Glyph().Pixel(x, y), verwacht.Pixel(x, y)) << x << "," << y;
  // Frees the module and also sets the global pointer to null, which the next check relies on.
  VrijKorImages();
  EXPECT_EQ(dmKorImages, nullptr);
}

TEST(KorImages, ThemeIconsWhereTheThemeHasThemAndDrawnDiscsElsewhere) {
  // A pointer to member lets one table row name a list inside the module before the module has
  // been created.
  struct Lijst {
    TImageList* TdmKorImages::*lijst;
    int aantal;
  };
  const Lijst lijsten[] = {{&TdmKorImages::imlWaarschuwingen, 11},
                           {&TdmKorImages::imlButtonGlyphs, 64},
                           {&TdmKorImages::imlKlantTypen, 5},
                           {&TdmKorImages::imlEkaStatussen, 0}};
  // A theme with "dialog-ok" only: picture 34 is that icon, the rest is drawn.
  ZetPictogramThema(testsupport::TestPictogramThema(), "QuilorTest");
  // The theme is set before the module is created, because the lists get their pictures here.
  MaakKorImages();
  for (const Lijst& l : lijsten) {
    TImageList& lijst = *(dmKorImages->*l.lijst);
    EXPECT_EQ(lijst.Count(), l.aantal);
    EXPECT_EQ(lijst.Width(), 16);
    // Fuchsia is the transparent colour of each picture, which is why empty pictures and corners
    // read back as fuchsia in the table below.
    for (int i = 0; i < l.aantal; ++i) EXPECT_EQ(lijst.Transparant(i), clFuchsia) << i;
  }
  TBitmap b;
  // Picture 34 comes from the test theme's icon; its transparent corner has to come out as the
  // list's transparent colour.
  dmKorImages->imlButtonGlyphs->GetBitmap(34, b);
  EXPECT_EQ(b.Pixel(5, 5), clRed);
  EXPECT_EQ(b.Pixel(0, 15), clFuchsia);
  // Drawn pictures: a disc of the picture's colour with a white symbol, no text.
  struct Pixel {
    TImageList* TdmKorImages::*lijst;
    int index, x, y;
    TColor kleur;
  };
  // Points are chosen on and just beside each symbol. For the cross (5,5) and (7,7) lie on a
  // diagonal and are white, while (7,5) lies between the arms and shows the disc.
  const Pixel pixels[] = {
      {&TdmKorImages::imlButtonGlyphs, 7, 8, 2, RGB(200, 0, 0)},   // cancel: a cross
      {&TdmKorImages::imlButtonGlyphs, 7, 5, 5, clWhite},
      {&TdmKorImages::imlButtonGlyphs, 7, 7, 5, RGB(200, 0, 0)},
      {&TdmKorImages::imlButtonGlyphs, 7, 7, 7, clWhite},
      {&TdmKorImages::imlButtonGlyphs, 7, 0, 0, clFuchsia},
      {&TdmKorImages::imlButtonGlyphs, 1, 8, 8, clFuchsia},        // no picture
      {&TdmKorImages::imlWaarschuwingen, 0, 8, 8, clFuchsia},
      {&TdmKorImages::imlWaarschuwingen, 9, 8, 2, RGB(200, 0, 0)},
      {&TdmKorImages::imlWaarschuwingen, 10, 5, 7, clWhite},        // not applicable: a bar
      {&TdmKorImages::imlWaarschuwingen, 10, 5, 9, clGray},
      {&TdmKorImages::imlKlantTypen, 0, 8, 2, RGB(0, 90, 200)},     // "p"
      {&TdmKorImages::imlKlantTypen, 0, 5, 5, clWhite},
      {&TdmKorImages::imlKlantTypen, 0, 9, 5, RGB(0, 90, 200)},
      {&TdmKorImages::imlKlantTypen, 0, 5, 10, clWhite},
  };
  for (const Pixel& p : pixels) {
    (dmKorImages->*p.lijst)->GetBitmap(p.index, b);
    EXPECT_EQ(b.Pixel(p.x, p.y), p.kleur) << p.index << " " << p.x << "," << p.y;
  }
  VrijKorImages();
  ZetPictogramThema("", "");
}

TEST(KorButton, ArrowsAndTabMoveTheFocusAndRememberTheDirection) {
  MetHost h;
  Formulier f;
  auto* a = f.Maak<TKorButton>(10, 10);
  auto* b = f.Maak<TKorButton>(10, 40);
  auto* c = f.Maak<TKorButton>(10, 70);
  f.Toon();
  a->SetFocus();
  EXPECT_EQ(h.host->focus.back(), a);
  Simulatie::Toets(VK_DOWN);
  EXPECT_EQ(f.form->ActiveControl(), b);
  Simulatie::Toets(VK_RIGHT);
  EXPECT_EQ(f.form->ActiveControl(), c);
  EXPECT_EQ(FocusRichting, FocusGeen);  // entering a button clears it
  Simulatie::Toets(VK_UP);
  EXPECT_EQ(f.form->ActiveControl(), b);
  Simulatie::Toets(VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), a);
  Simulatie::Toets(VK_LEFT, ssAlt);  // with Alt nothing
  EXPECT_EQ(f.form->ActiveControl(), a);
  // Five entries: a, b, c, b and a again. Alt with Left adds none, so that key did not even move
  // the focus and bring it back.
  EXPECT_EQ(h.host->focus.size(), 5u);
}

TEST(KorSpeedButton, TheActionsCaptionReachesOnlyAButtonWithACaption) {
  Formulier f;
  // A speed button without a caption is meant to stay a bare picture, so the action's text is kept
  // away from it. Visibility does follow the action, with or without a caption.
  auto* leeg = f.Maak<TKorSpeedButton>(10, 10);
  auto* met = f.Maak<TKorSpeedButton>(40, 10);
  met->SetCaption("x");
  auto* actie = Create<TAction>(f.form);
  actie->SetCaption("Opslaan");
  leeg->SetAction(actie);
  met->SetAction(actie);
  EXPECT_EQ(leeg->Caption(), "");
  EXPECT_EQ(met->Caption(), "Opslaan");
  actie->SetVisible(false);
  EXPECT_FALSE(leeg->Visible());
}

TEST(KorCheckBox, AOneCharacterTextIsJWhenCheckedAndEmptyOtherwise) {
  Formulier f;
  auto* b = f.Maak<TKorCheckBox>(10, 10);
  EXPECT_EQ(b->Width(), 100);
  EXPECT_EQ(b->Height(), 18);
  platform::ShortString<1> waarde("j");
  KoppelCheckBoxString(*b, waarde);
  ZetAllesOpScherm();
  EXPECT_TRUE(b->Checked());
  // The bound text is compared exactly when it is shown: a capital "J" leaves the box unchecked,
  // although typing "J" below checks it.
  for (const char* t : {"J", "n", ""}) {
    waarde = t;
    ZetAllesOpScherm();
    EXPECT_FALSE(b->Checked()) << t;
  }
  f.Toon();
  Simulatie::Klik(*b, 5, 9);
  // The click is carried through to the bound variable once the waiting messages are processed.
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(waarde.Str(), "j");
  EXPECT_TRUE(BestandGewijzigd);
  TWaardeRec w;
  b->GetWaarde(w);
  EXPECT_EQ(w.Soort, val1KarStr);
  EXPECT_EQ(w.Tekst.Str(), "j");
  b->SetFocus();
  // The keys follow on each other: "n" unchecks, "J" checks, Delete unchecks, "x" toggles it back
  // on, and "~" leaves it as it is. A checked box writes a small "j" whatever key was used.
  Simulatie::Typ("n");
  EXPECT_EQ(waarde.Str(), "");
  Simulatie::Typ("J");
  EXPECT_EQ(waarde.Str(), "j");
  Simulatie::Toets(VK_DELETE);
  EXPECT_EQ(waarde.Str(), "");
  Simulatie::Typ("x");  // any other printable character toggles
  EXPECT_EQ(waarde.Str(), "j");
  Simulatie::Typ("~");
  EXPECT_EQ(waarde.Str(), "j");
}

TEST(KorCheckBox, AnIntegerIsOneWhenChecked) {
  Formulier f;
  auto* b = f.Maak<TKorCheckBox>(10, 10);
  // Any value but 0 should show as checked, which 7 tests. The old number is not kept: the first
  // click writes 0 and the second 1.
  int32_t waarde = 7;
  KoppelCheckBoxInteger(*b, waarde);
  ZetAllesOpScherm();
  EXPECT_TRUE(b->Checked());
  f.Toon();
  Simulatie::Klik(*b, 5, 9);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(waarde, 0);
  Simulatie::Klik(*b, 5, 9);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(waarde, 1);
}

TEST(KorCheckBox, TheReadOnlySwitchDisablesItAndTheScreensWishWaitsForTheSwitch) {
  Formulier f;
  auto* b = f.Maak<TKorCheckBox>(10, 10);
  // Two things decide whether the box is enabled: the wish of the screen and the read-only switch.
  // Here the wish is off before the switch goes on, so turning the switch off again must not
  // enable the box.
  b->SetEnabled(false);
  b->ZetAlleenLezen(true);
  b->SetEnabled(true);  // ignored while the switch is on
  EXPECT_FALSE(b->Enabled());
  b->ZetAlleenLezen(false);
  EXPECT_FALSE(b->Enabled());  // its own wish is still off
  b->SetEnabled(true);
  b->ZetAlleenLezen(true);
  EXPECT_FALSE(b->Enabled());
  b->ZetAlleenLezen(false);
  EXPECT_TRUE(b->Enabled());
  b->ZetAlleenLezen(true);
  b->SetNegeerAlleenLezen(true);  // switches it off first
  EXPECT_TRUE(b->Enabled());
  b->ZetAlleenLezen(true);
  EXPECT_TRUE(b->Enabled());
  // A disabled box shows its bound value but is never read back.
  auto* c = f.Maak<TKorCheckBox>(10, 40);
  platform::ShortString<1> waarde("j");
  KoppelCheckBoxString(*c, waarde);
  c->ZetAlleenLezen(true);
  ZetAllesOpScherm();
  EXPECT_TRUE(c->Checked());
  c->SetChecked(false);
  // Reports a change by hand while the box is disabled and unchecked. The variable keeps its "j",
  // so locking a screen cannot overwrite data.
  ControlGewijzigd(c->ItemNr(), c);
  EXPECT_EQ(waarde.Str(), "j");
  c->SetStaatOpKorVlak(true);
  EXPECT_EQ(c->Color(), KleurVlak);
  EXPECT_FALSE(c->ParentColor());
}

TEST(KorCheckBox, EnterAndTheArrowsMoveOnAndEnteringTellsTheHost) {
  MetHost h;
  Formulier f;
  auto* a = f.Maak<TKorCheckBox>(10, 10);
  auto* b = f.Maak<TKorCheckBox>(10, 40);
  f.Toon();
  a->SetFocus();
  EXPECT_EQ(h.host->focus.back(), a);
  Simulatie::Toets(VK_RETURN);
  // Enter moves the focus through a message that has to be processed first; the Up and Tab keys
  // below move it at once.
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), b);
  EXPECT_EQ(FocusRichting, FocusGeen);  // cleared on entry
  Simulatie::Toets(VK_UP);
  EXPECT_EQ(f.form->ActiveControl(), a);
  EXPECT_EQ(FocusRichting, FocusGeen);
  // From the first control, going back wraps round to the last one.
  Simulatie::Toets(VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), b);
  EXPECT_EQ(h.host->focus.back(), b);
}

TEST(KorMemo, OnlyAChangedTextIsReportedOnLeavingAndCutToItsVariable) {
  MetHost h;
  Formulier f;
  auto* m = f.Maak<TKorMemo>(10, 10);
  auto* e = f.Maak<TKorButton>(10, 150);
  platform::ShortString<10> waarde("een");
  KoppelMemo(*m, waarde);
  ZetAllesOpScherm();
  EXPECT_EQ(m->Text(), "een");
  f.Toon();
  m->SetFocus();
  e->SetFocus();
  // Entering and leaving without typing reports nothing, so just looking at a memo does not mark
  // the field as changed.
  EXPECT_TRUE(h.host->velden.empty());
  m->SetFocus();
  m->SelectAll();
  Simulatie::Typ("twee");
  Simulatie::Toets(VK_RETURN);
  Simulatie::Typ("drie en vier");
  e->SetFocus();
  // The variable holds 10 characters: "twee", the two characters of the line break and "drie". The
  // memo itself keeps all 18, as GetWaarde shows below.
  EXPECT_EQ(waarde.Str(), "twee\r\ndrie");
  EXPECT_EQ(h.host->velden, (std::vector<int>{m->ItemNr()}));
  TWaardeRec w;
  m->GetWaarde(w);
  EXPECT_EQ(w.Soort, valTekst);
  EXPECT_EQ(w.Tekst.Str(), "twee\r\ndrie en vier");
}

TEST(KorListBox, PageKeysGoToTheParentAndEnterActsAsADoubleClick) {
  MetHost h;
  Formulier f;
  auto* l = f.Maak<TKorListBox>(10, 10);
  l->Items().Add("een");
  l->Items().Add("twee");
  std::vector<std::string> log;
  // Both handlers write to one log, so the final check covers the order and also that Enter does
  // not reach the form.
  f.form->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) { log.push_back("form " + std::to_string(k)); };
  l->OnDblClick = [&](TObject*) { log.push_back("dubbel"); };
  f.Toon();
  l->SetFocus();
  EXPECT_EQ(l->ItemIndex(), 0);  // taking the focus chooses the first item
  EXPECT_EQ(h.host->focus.back(), l);
  // Page Down would select the second item if the list handled it. It goes to the form instead,
  // where it is logged as key code 34.
  Simulatie::Toets(VK_NEXT);
  EXPECT_EQ(l->ItemIndex(), 0);
  Simulatie::Toets(VK_RETURN);
  EXPECT_EQ(log, (std::vector<std::string>{"form 34", "dubbel"}));
}

TEST(KorPanel, TheGradientRunsFromHighToLowInsideTheBevel) {
  Formulier f;
  auto* p = f.Maak<TKorPanel>(0, 0);
  p->SetBounds(0, 0, 40, 22);
  // Without a bevel the gradient may use the whole 40 by 22 pixels, which keeps the expected row
  // colours simple.
  p->SetBevelOuter(bvNone);
  p->SetColorHigh(RGB(200, 100, 0));
  p->SetColorLow(RGB(0, 100, 200));
  // The panel's own colour is the average of the two, (200 + 0) / 2 for red and (0 + 200) / 2 for
  // blue. It shows wherever the gradient does not paint.
  EXPECT_EQ(p->Color(), RGB(100, 100, 100));
  p->SetGradient(true);
  f.Toon();
  auto beeld = f.Beeld();
  EXPECT_EQ(beeld->Pixel(5, 0), RGB(100, 100, 100));  // the top row is not drawn
  // Row y = n holds top - MulDiv(n, top - bottom, 22).
  EXPECT_EQ(beeld->Pixel(5, 1), RGB(200 - MulDiv(1, 200, 22), 100, MulDiv(1, 200, 22)));
  EXPECT_EQ(beeld->Pixel(5, 11), RGB(100, 100, 100));
  // MulDiv rounds to the nearest whole number: 21 * 200 / 22 is 190.9, so 191, and the last row is
  // RGB(9, 100, 191). The low colour itself is not quite reached.
  EXPECT_EQ(beeld->Pixel(5, 21), RGB(200 - MulDiv(21, 200, 22), 100, MulDiv(21, 200, 22)));
  EXPECT_EQ(beeld->Pixel(39, 5), RGB(100, 100, 100));  // the end point of each line is left out
  p->SetGradient(false);
  beeld = f.Beeld();
  EXPECT_EQ(beeld->Pixel(5, 5), RGB(100, 100, 100));
}

TEST(KorSpinEdit, AClearedTextTakesTheMinimumAndTheKeysMoveOrStep) {
  Formulier f;
  auto* s = f.Maak<TKorSpinEdit>(10, 10);
  auto* b = f.Maak<TKorButton>(10, 60);
  s->SetMinValue(3);
  s->SetMaxValue(9);
  s->SetValue(5);
  // Clearing the text gives the minimum, 3, and not 0 or an empty field.
  s->SetText("");
  EXPECT_EQ(s->Text(), "3");
  s->SetValue(5);
  f.Toon();
  s->SetFocus();
  // Left and Right step the value here, from 5 to 6 and back down to 4, while Up and Down are kept
  // for moving the focus.
  Simulatie::Toets(VK_RIGHT);
  EXPECT_EQ(s->Value(), 6);
  Simulatie::Toets(VK_LEFT);
  Simulatie::Toets(VK_LEFT);
  EXPECT_EQ(s->Value(), 4);
  Simulatie::Toets(VK_DOWN);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), b);
  EXPECT_EQ(s->Value(), 4);
  s->SetFocus();
  Simulatie::Toets(VK_UP);
  Application().ProcessAlleBerichten();
  // The spin edit is the first of two controls, so Up wraps round and lands on the same button as
  // Down did.
  EXPECT_EQ(f.form->ActiveControl(), b);
  // Equal limits hold the value at the minimum.
  s->SetMinValue(2);
  s->SetMaxValue(2);
  // With minimum and maximum both 2 there is no room for another value, so the 8 is brought back
  // to 2.
  s->SetText("8");
  EXPECT_EQ(s->Value(), 2);
}
