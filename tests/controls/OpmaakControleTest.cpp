// The layout check on small forms: a sound one passes, and a deliberately
// broken one shows each kind of offence, named by form, page and control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Bijschriften.h"
#include "Formulier.h"
#include "controls/KorRadioGroup.h"
#include "platform/Buttons.h"
#include "platform/ScrollingWinControl.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

using namespace platform;
using testcontrols::Formulier;
using testcontrols::TOpmaakFout;

namespace {

TLabel* Label(Formulier& f, const char* naam, const std::string& tekst, int x, int y, int w,
              TWinControl* ouder = nullptr) {
  auto* l = f.Maak<TLabel>(x, y, ouder);
  l->SetName(naam);
  l->SetAutoSize(false);
  l->SetCaption(tekst);
  l->SetBounds(x, y, w, 16);
  return l;
}

TEdit* Veld(Formulier& f, const char* naam, int x, int y, int w, TWinControl* ouder = nullptr) {
  auto* e = f.Maak<TEdit>(x, y, ouder);
  e->SetName(naam);
  e->SetBounds(x, y, w, 21);
  return e;
}

TKorRadioGroup* Groep(Formulier& f, const char* naam, int x, int y, TWinControl* ouder = nullptr) {
  auto* g = f.Maak<TKorRadioGroup>(x, y, ouder);
  g->SetName(naam);
  g->SetBounds(x, y, 160, 22);
  TStringList l;
  l.Add("Ja");
  l.Add("Nee");
  g->SetItems(l);
  return g;
}

// The offences as "control kind" pairs.
std::vector<std::string> Soorten(const std::vector<TOpmaakFout>& fouten) {
  std::vector<std::string> r;
  for (const TOpmaakFout& f : fouten) r.push_back(f.Control + " " + f.Soort);
  std::sort(r.begin(), r.end());
  return r;
}

TEST(OpmaakControle, ASoundFormPasses) {
  Formulier f;
  f.form->SetName("frmGoed");
  Label(f, "lblNaam", "Naam", 10, 12, 60);
  Veld(f, "edNaam", 80, 10, 150);
  // A group with its caption beside it, and one with its caption above it.
  Label(f, "lblPartner", "Partner", 10, 44, 60);
  Groep(f, "rgPartner", 80, 40);
  Label(f, "lblGeslacht", "Geslacht", 80, 72, 80);
  Groep(f, "rgGeslacht", 80, 90);
  // A field below the box's bottom that its scroll bar reaches.
  auto* doos = f.Maak<TScrollBox>(10, 130);
  doos->SetName("sbDoos");
  doos->SetBounds(10, 130, 300, 60);
  doos->VertScrollBar().SetRange(125);
  Veld(f, "edOnder", 10, 100, 150, doos);
  // A label in a panel, and one just above a panel.
  Label(f, "lblBoven", "Boven", 250, 40, 60);
  auto* vlak = f.Maak<TPanel>(250, 58);
  vlak->SetName("pnlVlak");
  vlak->SetBounds(250, 58, 100, 30);
  Label(f, "lblIn", "Binnen", 4, 4, 60, vlak);
  f.Toon();
  const auto fouten = testcontrols::ToetsOpmaak(*f.form, "frmGoed", "");
  EXPECT_TRUE(fouten.empty()) << testcontrols::OpmaakLijst(fouten);
}

TEST(OpmaakControle, ABrokenFormShowsEachKindOfOffence) {
  Formulier f;
  f.form->SetName("frmFout");
  // A label cut by its own room, a field lying over a label, a field past
  // the form's edge, and a group with no caption anywhere near it.
  Label(f, "lblLang", "Voorletters / tussenvoegsels", 10, 12, 60);
  Label(f, "lblOnder", "Achternaam", 10, 42, 100);
  Veld(f, "edOver", 50, 40, 150);
  Veld(f, "edBuiten", 300, 240, 150);
  Groep(f, "rgZonder", 200, 120);
  // A label on the row of a group, but a field between them: no caption.
  Label(f, "lblVer", "Partner", 10, 94, 60);
  Veld(f, "edTussen", 80, 90, 100);
  Groep(f, "rgAchterVeld", 200, 90);
  // A wrapped label one line high for a text of several lines.
  auto* gewikkeld = Label(f, "lblGewikkeld", "Bedrag van de te betalen aanslag", 10, 220, 60);
  gewikkeld->SetWordWrap(true);
  gewikkeld->SetBounds(10, 220, 60, 16);
  // A captioned group box names the first group in it, not the second.
  auto* kader = f.Maak<TGroupBox>(200, 150);
  kader->SetName("gbKader");
  kader->SetCaption("Keuzes");
  kader->SetBounds(200, 150, 190, 80);
  Groep(f, "rgEerste", 8, 18, kader);
  Groep(f, "rgTweede", 8, 46, kader);
  // A field in a box that scrolls, but not as far as the field.
  auto* doos = f.Maak<TScrollBox>(10, 150);
  doos->SetName("sbDoos");
  doos->SetBounds(10, 150, 150, 60);
  doos->VertScrollBar().SetRange(80);
  Veld(f, "edTeVer", 10, 100, 100, doos);
  // A panel made later lies over the lower half of a label beside it.
  Label(f, "lblBedekt", "Vanaf april", 250, 12, 100);
  auto* vlak = f.Maak<TPanel>(240, 20);
  vlak->SetName("pnlOver");
  vlak->SetBounds(240, 20, 120, 40);
  f.Toon();
  const auto fouten = testcontrols::ToetsOpmaak(*f.form, "frmFout", "pagina 1");
  EXPECT_EQ(Soorten(fouten), (std::vector<std::string>{"frmFout.edBuiten buiten beeld", "frmFout.edOver overlapt",
                                                        "frmFout.gbKader.rgTweede groep zonder bijschrift",
                                                        "frmFout.lblBedekt bedekt",
                                                        "frmFout.lblGewikkeld afgesneden",
                                                        "frmFout.lblLang afgesneden",
                                                        "frmFout.rgAchterVeld groep zonder bijschrift",
                                                        "frmFout.rgZonder groep zonder bijschrift",
                                                        "frmFout.sbDoos.edTeVer buiten beeld"}))
      << testcontrols::OpmaakLijst(fouten);
  // The list names the form, the page, the control and the kind.
  const std::string lijst = testcontrols::OpmaakLijst(fouten);
  EXPECT_NE(lijst.find("frmFout | pagina 1 | frmFout.lblLang | afgesneden: \"Voorletters / tussenvoegsels\""),
            std::string::npos)
      << lijst;
}

TEST(OpmaakControle, CaptionsAndButtonsNeedTheRoomOfTheirMarkAndFrame) {
  // Texts whose bare width fits but not with the check mark or the frame.
  Formulier f;
  f.form->SetName("frmRand");
  auto* vink = f.Maak<TCheckBox>(10, 10);
  vink->SetName("cbxVink");
  vink->SetCaption("Afdrukken");
  const int tekst = FontMeter().TextWidth(vink->Font(), "Afdrukken");
  vink->SetBounds(10, 10, tekst + 2, 18);
  auto* knop = f.Maak<TButton>(10, 40);
  knop->SetName("btnKnop");
  knop->SetCaption("Afdrukken");
  knop->SetBounds(10, 40, tekst + 2, 25);
  // A label that does not wrap draws its text on one line: a line break in it
  // runs the lines together, however much room each line has.
  auto* regels = Label(f, "lblTweeRegels", "Bedrag\r\nte betalen", 10, 80, 200);
  regels->SetBounds(10, 80, 200, 40);
  // A button with neither caption nor picture: only its hint would tell.
  auto* leeg = f.Maak<TSpeedButton>(10, 130);
  leeg->SetName("sbLeeg");
  leeg->SetBounds(10, 130, 24, 24);
  leeg->SetHint("Berekening");
  f.Toon();
  const auto fouten = testcontrols::ToetsOpmaak(*f.form, "frmRand", "");
  EXPECT_EQ(Soorten(fouten), (std::vector<std::string>{"frmRand.btnKnop afgesneden", "frmRand.cbxVink afgesneden",
                                                        "frmRand.lblTweeRegels afgesneden",
                                                        "frmRand.sbLeeg afgesneden"}))
      << testcontrols::OpmaakLijst(fouten);
}

TEST(OpmaakControle, HiddenControlsAndAHiddenPageAreNotLookedAt) {
  Formulier f;
  f.form->SetName("frmVerborgen");
  auto* paneel = f.Maak<TPanel>(0, 0);
  paneel->SetName("pnlPagina");
  paneel->SetBounds(0, 0, 380, 200);
  Label(f, "lblLang", "Voorletters / tussenvoegsels", 10, 12, 60, paneel);
  Veld(f, "edVerborgen", 10, 10, 60)->SetVisible(false);
  f.Toon();
  paneel->SetVisible(false);
  const auto fouten = testcontrols::ToetsOpmaak(*f.form, "frmVerborgen", "");
  EXPECT_TRUE(fouten.empty()) << testcontrols::OpmaakLijst(fouten);
}

}  // namespace
