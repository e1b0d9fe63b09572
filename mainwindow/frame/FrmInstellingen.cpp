/*
 * Lets the user set colour, font, hints and other preferences for the main window in Hoofd. DoShow
 * copies the current values into the controls, so Hoofd must be set before showing. A colour goes
 * to Hoofd as soon as it is picked, whereas the font is tried out on this dialog alone.
 * FontDialog1 holds the face and size being tried: a slider move reaches it through a short timer,
 * and PasFontToe applies it. The flags getoond_ and trackBezig_ keep slider moves made by the code
 * from counting as the user's.
 */
#include "mainwindow/frame/FrmInstellingen.h"

#include <initializer_list>

#include "controls/ControlBouw.h"
#include "framework/KleurEnFont.h"
#include "framework/KleurSchema.h"
#include "framework/KorHoofdForm.h"
#include "framework/SchermHulp.h"
#include "framework/core/Instellingen.h"
#include "platform/Application.h"
#include "platform/core/MsgDlgTypes.h"

using namespace platform;

namespace {

// The order matches the items of rgKleurNw and the cases of KleurIndex; the three have to change
// together. The fifth item, Systeem, has no letter here and gets S from KleurLetter.
constexpr const char* kKleurLetters = "WNGZ";

TCheckBox* Vinkje(TForm* f, const char* naam, const char* tekst, int l, int t, int b) {
  return controlbouw::Vinkje<TCheckBox>(f, naam, tekst, l, t, b, 19);
}

TRadioGroup* Groep(TForm* f, const char* naam, const char* tekst, std::initializer_list<const char*> items, int l,
                   int t, int b, int h) {
  auto* g = Maak<TRadioGroup>(f, naam, l, t, b, h);
  g->SetCaption(tekst);
  for (const char* i : items) g->Items().Add(i);
  return g;
}

TButton* Knop(TForm* f, const char* naam, const char* tekst, int l, int t, int b) {
  return controlbouw::Knop<TButton>(f, naam, tekst, l, t, b, {}, 25);
}

}  // namespace

TfrmInstellingen::TfrmInstellingen(TComponent* owner) : TForm(owner) {
  SetName("frmInstellingen");
  SetCaption("Voorkeuren");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  Position = poScreenCenter;
  KeyPreview = true;
  HelpContext = 2020;
  SetBounds(0, 0, 430, 560);

  cbxHint = Vinkje(this, "cbxHint", "Hints laten zien na", 12, 12, 150);
  cxSpinEdit1 = Create<TSpinEdit>(this);
  cxSpinEdit1->SetName("cxSpinEdit1");
  cxSpinEdit1->SetParent(this);
  cxSpinEdit1->SetBounds(170, 10, 60, 22);
  cxSpinEdit1->SetMinValue(0);
  cxSpinEdit1->SetMaxValue(999);
  cxSpinEdit1->Increment = 100;
  lblMs = Create<TLabel>(this);
  lblMs->SetParent(this);
  lblMs->SetBounds(236, 13, 30, 16);
  lblMs->SetCaption("ms");
  cbxHint->OnClick = [this](TObject*) { cxSpinEdit1->SetEnabled(cbxHint->Checked()); };

  rgKleurNw = Groep(this, "rgKleurNw", "Kleur", {"Wit", "Nevel", "Grijs", "Zwart", "Systeem"}, 12, 40, 195, 120);
  rgKleurNw->OnClick = [this](TObject*) { KleurGekozen(); };

  LLettergrootte = Create<TLabel>(this);
  LLettergrootte->SetName("LLettergrootte");
  LLettergrootte->SetParent(this);
  LLettergrootte->SetBounds(220, 44, 190, 16);
  LLettergrootte->SetCaption("Tekengrootte");
  TrackBarSize = Create<TTrackBar>(this);
  TrackBarSize->SetName("TrackBarSize");
  TrackBarSize->SetParent(this);
  TrackBarSize->SetBounds(215, 62, 200, 40);
  TrackBarSize->OnChange = [this](TObject*) { TrackBarGewijzigd(); };
  TrackBarTimer = Create<TTimer>(this);
  TrackBarTimer->SetEnabled(false);
  TrackBarTimer->SetInterval(100);
  TrackBarTimer->SetOnTimer([this](TObject*) { TrackBarRust(); });
  bbLettertype = Knop(this, "bbLettertype", "Lettertype...", 220, 120, 110);
  bbLettertype->OnClick = [this](TObject*) { KiesLettertype(); };

  cbxValutateken = Vinkje(this, "cbxValutateken", "Bedragen weergeven zonder € -teken", 12, 172, 400);
  cbxOverstrikeMode = Vinkje(this, "cbxOverstrikeMode", "Selecteer inhoud veld bij binnenkomst", 12, 196, 400);
  rgRSS = Groep(this, "rgRSS", "RSS Productservice bij opstarten",
                {"Geen berichten", "Alleen berichten voor dit programma", "Alle berichten"}, 12, 224, 400, 80);
  rgOpslag = Groep(this, "rgOpslag", "Weergave opslaggebieden als", {"Driveletter + pad", "UNC-pad"}, 12, 312, 400, 60);
  cbxMetPdf = Vinkje(this, "cbxMetPdf", "PDF printer installeren", 12, 380, 400);
  cbxLogTime = Vinkje(this, "cbxLogTime", "Opstarttijden registreren", 12, 404, 400);
  // Written at once, without waiting for OK. The test on getoond_ keeps DoShow's own filling of
  // the box from writing to the file on the first showing.
  cbxLogTime->OnClick = [this](TObject*) {
    if (getoond_ && Hoofd && Hoofd->IniBestandObject())
      Hoofd->IniBestand().WriteBool(Hoofd->IniBestand().pc_SectieNaam, "LogTime", cbxLogTime->Checked());
  };

  // The controls from here to cbxVIES overlap others, several of them at 12, 428. That works
  // because DoShow hides them; one made visible needs a place of its own.
  cbxAutoOpslag = Vinkje(this, "cbxAutoOpslag", "Automatisch opslaan", 12, 428, 200);
  cbxGebruikWord = Vinkje(this, "cbxGebruikWord", "Externe tekstverwerker gebruiken", 12, 428, 200);
  rgAfdrukken = Groep(this, "rgAfdrukken", "Afdrukken", {"Normaal ", "Via tekstverwerker", "Als kale ASCII-tekst"},
                      220, 380, 195, 80);
  rgKleur = Groep(this, "rgKleur", "Kleur",
                  {"Grijs", "Blauw", "Groen", "Geel", "Rood", "Paars", "Bruin", "Zwart", "Wit", "Systeem"}, 12, 40,
                  195, 120);
  cbxKadersOmInvul = Vinkje(this, "cbxKadersOmInvul", "Kaders om invulvelden", 12, 428, 200);
  rgTaal = Groep(this, "rgTaal", "Taal / Language", {"Nederlands", "English"}, 220, 380, 195, 60);
  cbxVIES = Vinkje(this, "cbxVIES", "Geavanceerde VIES-controle", 12, 428, 200);

  bbStandaardwaarden = Knop(this, "bbStandaardwaarden", "Standaardwaarden", 12, 480, 120);
  bbStandaardwaarden->OnClick = [this](TObject*) { Standaardwaarden(); };
  bbOk = Knop(this, "bbOk", "OK", 240, 480, 80);
  bbOk->SetDefault(true);
  bbOk->ModalResult = mrOk;
  bbHelp = Create<TBitBtn>(this);
  bbHelp->SetName("bbHelp");
  bbHelp->SetParent(this);
  bbHelp->SetBounds(330, 480, 80, 25);
  bbHelp->SetKind(bkHelp);

  FontDialog1 = Create<TFontDialog>(this);
  FontDialog1->Options = fdAnsiOnly | fdNoSimulations | fdLimitSize;
}

char TfrmInstellingen::KleurLetter(int index) { return index >= 0 && index < 4 ? kKleurLetters[index] : 'S'; }

int TfrmInstellingen::KleurIndex(char letter) {
  switch (letter) {
    case 'W': return 0;
    case 'N': return 1;
    case 'G': return 2;
    case 'Z': return 3;
    case 'S': return 4;
    default: return -1;
  }
}

// Modes and items run in a different order: mode 1, all messages, is item 2, and mode 2, this
// program's messages, is item 1. Another mode such as 5 shows as item 2 and reads back as 1.
void TfrmInstellingen::ZetRssModus(int32_t modus) { rgRSS->SetItemIndex(modus == 0 ? 0 : modus == 2 ? 1 : 2); }

int32_t TfrmInstellingen::GeefRssModus() const {
  switch (rgRSS->ItemIndex()) {
    case 0: return 0;
    case 1: return 2;
    default: return 1;
  }
}

void TfrmInstellingen::DoShow() {
  for (TControl* c : std::initializer_list<TControl*>{cbxAutoOpslag, cbxGebruikWord, rgAfdrukken, rgKleur,
                                                      cbxKadersOmInvul, rgTaal, cbxVIES})
    c->SetVisible(false);
  if (Hoofd) {
    TKorHoofdForm& h = *Hoofd;
    cbxHint->SetChecked(h.HintsAan());
    cxSpinEdit1->SetEnabled(cbxHint->Checked());
    cxSpinEdit1->SetValue(Application().HintPause);
    cbxAutoOpslag->SetChecked(h.AutoOpslag);
    cbxValutateken->SetChecked(h.EenvoudigValutaSymbool);
    cbxOverstrikeMode->SetChecked(h.Overstrikemode);
    cbxGebruikWord->SetChecked(h.GebruikWord);
    rgAfdrukken->SetItemIndex(h.Afdrukwijze);
    ZetRssModus(h.RssModus);
    SetColor(h.Color());
    // The slider runs from the standard size up to the screen scale. With 9 and 12 it offers 9 to
    // 12; with 9 and 9 there is nothing to choose and it is hidden.
    const bool groter = StandaardFontGrootte() < SchermSchaal();
    TrackBarSize->SetVisible(groter);
    LLettergrootte->SetVisible(groter);
    if (groter) {
      TrackBarSize->SetMin(StandaardFontGrootte());
      TrackBarSize->SetMax(SchermSchaal());
      TrackBarSize->SetPosition(h.FontGrootte());
    }
    // TrackBarRust compares with this, so a slider that has not really moved causes no preview.
    vorigePositie_ = TrackBarSize->Position();
    FontDialog1->Font().SetName(h.FontNaam.empty() ? h.Font().Name() : h.FontNaam);
    // Equal limits pin the font dialog to one size, so it chooses the face while the slider sets
    // the size.
    FontDialog1->MinFontSize = h.FontGrootte();
    FontDialog1->MaxFontSize = h.FontGrootte();
    FontDialog1->Font().SetSize(h.FontGrootte());
    FontDialog1->Font().SetStyle(0);
    // While the document is read-only the scheme in force is "R": the
    // choice shows the user's own scheme, which OK keeps.
    rgKleurNw->SetItemIndex(KleurIndex(h.KleurSchema == 'R' ? h.VoorkeurKleurSchema : h.KleurSchema));
    rgOpslag->SetItemIndex(DisplayPathMode == 1 ? 0 : DisplayPathMode == 2 ? 1 : -1);
    cbxMetPdf->SetChecked(h.MetPDF);
    // The box appears when timing is already on; otherwise Shift+F5 brings it up.
    const bool logTijd =
        h.IniBestandObject() && h.IniBestand().ReadBool(h.IniBestand().pc_SectieNaam, "LogTime", false);
    cbxLogTime->SetVisible(logTijd);
    cbxLogTime->SetChecked(logTijd);
  } else {
    TrackBarSize->SetVisible(false);
    LLettergrootte->SetVisible(false);
    cbxLogTime->SetVisible(false);
  }
  // The PDF printer is the platform's own and never missing; there is no installer to offer.
  cbxMetPdf->SetVisible(false);
  TForm::DoShow();
  getoond_ = true;
}

// Shift+F5, without Ctrl or Alt, brings up extras: the font button when the help button has the
// focus, otherwise the timing box, with the choice in rgOpslag cleared.
void TfrmInstellingen::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_F5 && (shift & (ssShift | ssCtrl | ssAlt)) == ssShift) {
    if (ActiveControl() == bbHelp) {
      bbLettertype->SetVisible(true);
    } else {
      cbxLogTime->SetVisible(true);
      rgOpslag->SetItemIndex(-1);
    }
    key = 0;
    return;
  }
  TForm::KeyDown(key, shift);
}

void TfrmInstellingen::PasFontToe() {
  if (Hoofd) ::ZetKleurEnFont(*this, FontDialog1->Font().Size(), FontDialog1->Font().Name());
}

// Hoofd switches scheme first, because the colours read after that call have to be the ones then
// in force.
void TfrmInstellingen::KleurGekozen() {
  const char letter = KleurLetter(rgKleurNw->ItemIndex());
  if (Hoofd) Hoofd->ZetKleurSchema(letter);
  SetColor(KleurAchtergrond);
  Font().SetColor(KleurTekst);
  PasFontToe();
  // The two steps cancel out, such as 20 to 21 and back to 20; keeping just one would change the
  // thumb at each colour choice.
  TrackBarSize->SetThumbLength(TrackBarSize->ThumbLength() + 1);
  TrackBarSize->SetThumbLength(TrackBarSize->ThumbLength() - 1);
}

void TfrmInstellingen::KiesLettertype() {
  FontDialog1->Font().SetStyle(0);
  if (FontDialog1->Execute()) PasFontToe();
}

// Restarting the timer at each move puts the preview off: moves at 0, 60 and 120 ms give one
// preview at about 220 ms.
void TfrmInstellingen::TrackBarGewijzigd() {
  if (!getoond_ || trackBezig_) return;
  // One preview once the bar has rested for 100 ms.
  TrackBarTimer->SetEnabled(false);
  TrackBarTimer->SetEnabled(true);
}

void TfrmInstellingen::TrackBarRust() {
  TrackBarTimer->SetEnabled(false);
  if (trackBezig_) return;
  trackBezig_ = true;
  // Clears trackBezig_ on every way out, the early return and an exception included.
  struct Klaar {
    bool& b;
    ~Klaar() { b = false; }
  } klaar{trackBezig_};
  const int positie = TrackBarSize->Position();
  // A slider moved and put back within the wait, 9 to 11 to 9, needs no new preview.
  if (positie == vorigePositie_) return;
  // The limits move along with the size, or the font dialog would still be held to the old one.
  FontDialog1->MinFontSize = positie;
  FontDialog1->MaxFontSize = positie;
  FontDialog1->Font().SetSize(positie);
  PasFontToe();
  vorigePositie_ = positie;
}

// The values land in the controls, but the colour reaches the main window at once through
// KleurGekozen.
void TfrmInstellingen::Standaardwaarden() {
  rgKleurNw->SetItemIndex(0);
  KleurGekozen();
  cbxHint->SetChecked(true);
  cxSpinEdit1->SetValue(100);
  cbxAutoOpslag->SetChecked(false);
  cbxValutateken->SetChecked(false);
  cbxOverstrikeMode->SetChecked(false);
  cbxGebruikWord->SetChecked(false);
  rgAfdrukken->SetItemIndex(0);
  ZetRssModus(1);
  rgOpslag->SetItemIndex(0);
  FontDialog1->Font().SetName("Arial");
  if (TrackBarSize->Visible()) {
    // The flag stops this move from starting the timer; the size is carried over to FontDialog1
    // here instead.
    trackBezig_ = true;
    TrackBarSize->SetPosition(9);
    trackBezig_ = false;
    FontDialog1->MinFontSize = 9;
    FontDialog1->MaxFontSize = 9;
    FontDialog1->Font().SetSize(9);
    // Read back rather than taken as 9, since the slider keeps its position within its own limits.
    vorigePositie_ = TrackBarSize->Position();
  }
  PasFontToe();
}
