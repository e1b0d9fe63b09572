/*
 * Builds the calculator window and connects it to the arithmetic in kern_. A click or typed key
 * goes to kern_ through Doe, which then calls Bijwerken to copy the display, pending operator and
 * memory state back to the controls. In the other direction kern_ calls the three callbacks set in
 * the constructor to beep, close and paste. A paste is a message posted to plakDoel_; during a
 * modal run plakNaSluiten_ holds it back until ShowModal has ended. InstalleerRekenmachine
 * registers the function with which the main window hooks create and prepare a calculator.
 */
#include "controls/RekenMachine.h"

#include "controls/ControlBouw.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "framework/KorForm.h"
#include "platform/Help.h"
#include "platform/MessageDlg.h"
#include "framework/core/HoofdvensterHaken.h"

using namespace platform;

namespace {

// Column x starts at Links + x * Stap, so column 3 starts at 8 + 162 = 170 and ends at 220, with 4
// pixels between buttons.
constexpr int KnopB = 50, KnopH = 26, Stap = 54, Links = 8;

char Hoofdletter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A small triangle pointing up or down on a background that the button leaves out.
void TekenPijl(TBitmap& b, bool omhoog) {
  b.SetSize(16, 16);
  b.Canvas().Brush().Color = clFuchsia;
  // Fills the whole bitmap, since the constructor draws both arrows in the same one and the first
  // must not show through the second.
  b.Canvas().FillRect(Rect(0, 0, 16, 16));
  b.Canvas().Brush().Color = clBlack;
  b.Canvas().Pen().Color = clBlack;
  if (omhoog) b.Canvas().Polygon({Point(3, 11), Point(8, 4), Point(13, 11)});
  else b.Canvas().Polygon({Point(3, 4), Point(8, 11), Point(13, 4)});
}

}  // namespace

TRekenMachine::TRekenMachine(TComponent* owner) : TForm(owner) {
  SetCaption("Calculator");
  SetBorderStyle(bsToolWindow);
  Position = poScreenCenter;
  KeyPreview = true;
  HelpContext = 789;
  SetClientWidth(Links + 4 * Stap + 4);
  SetClientHeight(326);

  Panel1 = Create<TPanel>(this);
  Panel1->SetParent(this);
  Panel1->SetBounds(Links, 8, 4 * Stap - 4, 30);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->SetColor(clWhite);
  NewLabelRekm = Create<TNewLabel>(this);
  NewLabelRekm->SetName("NewLabelRekm");
  NewLabelRekm->SetParent(Panel1);
  NewLabelRekm->SetAutoSize(false);
  NewLabelRekm->SetAlignment(taRightJustify);
  NewLabelRekm->SetBounds(4, 4, Panel1->Width() - 10, 22);
  NewLabelRekm->Font().SetSize(12);
  NewLabelRekm->SetCaption("0");

  // Hidden member of the operator button group. A group shows one button down, so pressing this
  // one releases the four operators when none is pending.
  NietZicht = Knop("NietZicht", "", 0, 0);
  NietZicht->SetVisible(false);
  NietZicht->SetGroupIndex(1);
  NietZicht->SetDown(true);

  // From here y is the top of the current row. The last row comes at 292 and its buttons are 28
  // high, which ends at 320, within the client height of 326.
  int y = 46;
  MC1 = Knop("MC1", "MC", 0, y, "Geheugen leegmaken (zie Help-F1)");
  MR1 = Knop("MR1", "MR", 1, y, "Plaats geheugen in het uitkomstvenster (zie Help-F1)");
  MS1 = Knop("MS1", "MS", 2, y, "Bewaar de uitkomst in het geheugen (zie Help-F1)");
  MP1 = Knop("MP1", "M+", 3, y, "Tel de uitkomst op bij het getal in het geheugen (zie Help-F1)");
  y += 30;
  ButtonClear = Knop("ButtonClear", "C", 0, y, "Wist berekening (C)");
  ButtonClearOperand = Knop("ButtonClearOperand", "CE", 1, y, "Wist laatste getal (Del)");
  ButtonBS = Knop("ButtonBS", "BS", 2, y, "Wist laatste cijfer (BkSp)");
  ButtonProcent = Knop("ButtonProcent", "%", 3, y);
  const char* cijfers[3][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}};
  // Addresses of the fields, so that the loop can fill the operator column along with the digits:
  // row 0 makes 7, 8, 9 and "/".
  TKorSpeedButton** bewerkingen[3] = {&ButtonDiv, &ButtonMul, &ButtonMin};
  const char* tekens[3] = {"/", "x", "-"};
  const char* namen[3] = {"ButtonDiv", "ButtonMul", "ButtonMin"};
  for (int r = 0; r < 3; ++r) {
    y += 30;
    for (int k = 0; k < 3; ++k) {
      // The caption gives the index: "7" becomes Button[7] with the name "Button7", whatever its
      // place in the grid.
      const int c = cijfers[r][k][0] - '0';
      Button[c] = Knop(("Button" + std::to_string(c)).c_str(), cijfers[r][k], k, y);
    }
    *bewerkingen[r] = Knop(namen[r], tekens[r], 3, y);
  }
  y += 30;
  Button[0] = Knop("Button0", "0", 0, y);
  ButtonSign = Knop("ButtonSign", "+/-", 1, y, "Maakt getal negatief of positief (M)");
  ButtonKomma = Knop("ButtonKomma", ",", 2, y);
  ButtonPlus = Knop("ButtonPlus", "+", 3, y);
  // The same group as NietZicht; Bijwerken depends on this to release the other operators.
  for (TKorSpeedButton* b : {ButtonDiv, ButtonMul, ButtonMin, ButtonPlus}) b->SetGroupIndex(1);
  y += 30;
  const std::string koers = kern_.KoersTekst();
  ButEtoF = Knop("ButEtoF", "\u20ac > \u0192", 0, y,
                 "Converteert huidig bedrag in Euro's naar Guldens (F)\r\nKoers = " + koers);
  ButFtoE = Knop("ButFtoE", "\u0192 > \u20ac", 1, y,
                 "Converteert huidig bedrag in Guldens naar Euro's (E)\r\nKoers = 1 / " + koers);
  ButtonKapOmlaag = BitKnop(Create<TBitBtn>(this), "ButtonKapOmlaag", "", Links + 2 * Stap, y, KnopB,
                            "Rondt bedrag omlaag af");
  ButtonKapOmhoog = BitKnop(Create<TBitBtn>(this), "ButtonKapOmhoog", "", Links + 3 * Stap, y, KnopB,
                            "Rondt bedrag omhoog af");
  TBitmap pijl;
  TekenPijl(pijl, false);
  ButtonKapOmlaag->SetGlyph(pijl);
  TekenPijl(pijl, true);
  ButtonKapOmhoog->SetGlyph(pijl);
  y += 32;
  Wetenschappelijk1 = Create<TCheckBox>(this);
  Wetenschappelijk1->SetName("Wetenschappelijk1");
  Wetenschappelijk1->SetParent(this);
  Wetenschappelijk1->SetCaption("Wetenschappelijk");
  Wetenschappelijk1->SetBounds(Links, y + 3, 2 * Stap + 40, 20);
  Wetenschappelijk1->SetHint("Toepassen simpele of wetenschappelijke rekenmethode (zie F1-Help)");
  Wetenschappelijk1->ShowHint = true;
  ButtonIs = BitKnop(Create<TBitBtn>(this), "ButtonIs", "=", Links + 3 * Stap, y, KnopB, "");
  y += 34;
  // The cast relies on BitKnop returning the very object passed in, which is created here as a
  // TKorBitBtn.
  ButtonKopie = static_cast<TKorBitBtn*>(
      BitKnop(Create<TKorBitBtn>(this), "ButtonKopie", "Plak", Links, y, 2 * Stap - 4, "Plakt getal in veld"));
  ButtonKopie->ModalResult = mrOk;
  bbhelp = static_cast<TKorBitBtn*>(BitKnop(Create<TKorBitBtn>(this), "bbhelp", "", Links + 2 * Stap, y,
                                            2 * Stap - 4, ""));
  bbhelp->SetKind(bkHelp);
  // Set after the kind, so that the help button leaves the calculator open.
  bbhelp->ModalResult = mrNone;

  // Without a paste target there is nothing to paste into.
  ButtonKopie->SetEnabled(false);
  MR1->SetEnabled(false);

  // The buttons.
  for (TKorSpeedButton* b : {ButtonClear, ButtonProcent, ButtonDiv, ButtonMul, ButtonMin, ButtonPlus, ButtonKomma})
    b->OnClick = [this, b](TObject*) { Toets(Hoofdletter(b->Caption()[0])); };
  // A digit button sends its own caption as the key. The captions are therefore part of the input,
  // not just text; the same holds for the loop above, where "x" reaches the kernel as "X".
  for (TKorSpeedButton* b : Button) b->OnClick = [this, b](TObject*) { Toets(b->Caption()[0]); };
  ButtonClearOperand->OnClick = [this](TObject*) { Doe([this] { kern_.WisGetal(); }); };
  ButtonBS->OnClick = [this](TObject*) { Toets('\b'); };
  ButtonSign->OnClick = [this](TObject*) { Toets('M'); };
  ButtonIs->OnClick = [this](TObject*) { Toets('='); };
  ButtonKapOmhoog->OnClick = [this](TObject*) { Toets('H'); };
  ButtonKapOmlaag->OnClick = [this](TObject*) { Toets('L'); };
  ButEtoF->OnClick = [this](TObject*) { Doe([this] { kern_.EuroNaarGulden(); }); };
  ButFtoE->OnClick = [this](TObject*) { Doe([this] { kern_.GuldenNaarEuro(); }); };
  MS1->OnClick = [this](TObject*) { Doe([this] { kern_.GeheugenBewaren(); }); };
  MP1->OnClick = [this](TObject*) { Doe([this] { kern_.GeheugenPlus(); }); };
  MR1->OnClick = [this](TObject*) { Doe([this] { kern_.GeheugenTerug(); }); };
  MC1->OnClick = [this](TObject*) { Doe([this] { kern_.GeheugenWissen(); }); };
  ButtonKopie->OnClick = [this](TObject*) { Plakken(); };
  bbhelp->OnClick = [this](TObject*) { ToonHelp(); };

  kern_.OnPiep = [] { MessageBeep(0); };
  kern_.OnSluit = [this](bool ok) { SetModalResult(ok ? mrOk : mrCancel); };
  // In a modal run the paste is only noted and ShowModal posts it later; otherwise it is posted at
  // once.
  kern_.OnPlak = [this] {
    if (IsModal()) plakNaSluiten_ = true;
    else PostMessage(plakDoel_, WM_PLAKRESULTAAT, 0, 0);
  };

  // The scientific switch as the local settings have it.
  bool wetenschappelijk = false;
  // Settings that cannot be read are reported but do not stop the window from opening; it then
  // starts in the simple mode.
  try {
    TTressomaINI ini(GeefLokaleIniNaam());
    wetenschappelijk = ini.ReadInteger(kRekenMachineSectie, kWetenschappelijkSleutel, 0) != 0;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in TRekenMachine.Create:\r\n") + e.what());
  }
  // The handler is attached only after the first value is set, so the kernel is told separately on
  // the next line.
  Wetenschappelijk1->SetChecked(wetenschappelijk);
  kern_.SetWetenschappelijk(wetenschappelijk);
  Wetenschappelijk1->OnClick = [this](TObject*) {
    Doe([this] { kern_.SetWetenschappelijk(Wetenschappelijk1->Checked()); });
  };

  // With KeyPreview on, the form sees the keys before the focused button does.
  OnKeyPress = [this](TObject*, char& key) { ToetsTeken(key); };
  OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
    // Delete is caught here because it gives no character for OnKeyPress. Setting key to 0 keeps
    // the focused control from handling it too.
    if (key == VK_DELETE) {
      Doe([this] { kern_.WisGetal(); });
      key = 0;
    } else if (key == VK_F1 && shift == 0) {
      ToonHelp();
      key = 0;
    }
  };
  Bijwerken();
}

// Saves the switch while the check box still exists. A failure to write is reported and not passed
// on, so the destruction goes on.
void TRekenMachine::BeforeDestruction() {
  try {
    TTressomaINI ini(GeefLokaleIniNaam());
    ini.WriteInteger(kRekenMachineSectie, kWetenschappelijkSleutel, Wetenschappelijk1->Checked() ? 1 : 0);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in TRekenMachine.Destroy:\r\n") + e.what());
  }
  TForm::BeforeDestruction();
}

int TRekenMachine::ShowModal() {
  // Cleared before the run, so that a paste noted earlier cannot be posted after this one.
  plakNaSluiten_ = false;
  const int resultaat = TForm::ShowModal();
  // Posted once the modal run is over, so that the grid's opener has done its
  // part before the result arrives.
  if (plakNaSluiten_) PostMessage(plakDoel_, WM_PLAKRESULTAAT, 0, 0);
  plakNaSluiten_ = false;
  return resultaat;
}

// Here x is a column number and y a pixel position; BitKnop takes pixels for both.
TKorSpeedButton* TRekenMachine::Knop(const char* naam, const std::string& caption, int x, int y,
                                     const std::string& hint) {
  return controlbouw::MetHint(MaakMetTekst<TKorSpeedButton>(this, naam, caption, Links + x * Stap, y, KnopB, KnopH),
                              hint);
}

TBitBtn* TRekenMachine::BitKnop(TBitBtn* knop, const char* naam, const std::string& caption, int x, int y,
                                int breedte, const std::string& hint) {
  knop->SetName(naam);
  knop->SetParent(this);
  knop->SetCaption(caption);
  knop->SetBounds(x, y, breedte, KnopH + 2);
  return controlbouw::MetHint(knop, hint);
}

// Runs an action on the kernel and then refreshes the window. Changes to kern_ should go through
// here, or the display and buttons lag behind. If the action throws, the refresh is skipped.
template <class F>
void TRekenMachine::Doe(F&& actie) {
  actie();
  Bijwerken();
}

void TRekenMachine::Bijwerken() {
  NewLabelRekm->SetCaption(kern_.Display());
  // Pressing one button releases the rest of the group, so only the new one has to be set.
  switch (kern_.BewerkingKnop()) {
    case '+': ButtonPlus->SetDown(true); break;
    case '-': ButtonMin->SetDown(true); break;
    case '*': ButtonMul->SetDown(true); break;
    case '/': ButtonDiv->SetDown(true); break;
    default: NietZicht->SetDown(true);
  }
  MR1->SetEnabled(kern_.GeheugenTerugAan());
}

void TRekenMachine::Toets(char teken) {
  Doe([&] { kern_.Toets(teken); });
}

// Lower and upper case work alike. E and F or G are handled here because the kernel has no keys
// for the currency conversions: "e" converts guilders to euros, "f" and "g" euros to guilders.
void TRekenMachine::ToetsTeken(char& key) {
  const char c = Hoofdletter(key);
  // Space is left alone, so that it can still press the focused button or check box.
  if (c == ' ') return;
  key = 0;
  if (c == 'E') Doe([this] { kern_.GuldenNaarEuro(); });
  else if (c == 'F' || c == 'G') Doe([this] { kern_.EuroNaarGulden(); });
  else Toets(c);
}

void TRekenMachine::Plakken() {
  // The button's modal result closes the calculator, unless an error is shown.
  Doe([this] {
    // Withdraws the mrOk of the button, so the window stays open with the error in the display.
    // This needs the button to set its result before OnClick runs.
    if (!kern_.Plak()) SetModalResult(mrNone);
  });
}

// Null removes the target. The kernel is told as well as the button, because its paste key does
// not pass through the button.
void TRekenMachine::ZetPlakDoel(TWinControl* doel) {
  plakDoel_ = doel ? doel->Handle() : 0;
  kern_.ZetPlakDoel(plakDoel_ != 0);
  ButtonKopie->SetEnabled(plakDoel_ != 0);
}

void TRekenMachine::StartMetWaarde(char bewerking, const std::string& tekst) {
  // Without an operator there is no cell value to take over, and the calculator keeps its initial
  // state.
  if (bewerking == 0) return;
  ButtonKopie->SetTabOrder(0);
  Doe([&] { kern_.StartMetWaarde(bewerking, tekst); });
}

void TRekenMachine::ToonHelp() {
  // The constructor sets a context, so the keyword is used only after someone has set HelpContext
  // to 0. The platform prefix is needed because the member hides the function of the same name.
  if (HelpContext != 0) platform::HelpContext(HelpContext);
  else platform::HelpTrefwoord(HelpKeyword);
}

void InstalleerRekenmachine() {
  // The caller gets the form prepared but not yet shown. Without a paste target "Plak" stays
  // disabled, as the constructor left it.
  HoofdvensterHaken().Rekenmachine = [](TComponent* eigenaar, TWinControl* plakDoel, char bewerking, const std::string& tekst) {
    auto* r = Create<TRekenMachine>(eigenaar);
    try {
      if (plakDoel) r->ZetPlakDoel(plakDoel);
      r->StartMetWaarde(bewerking, tekst);
    } catch (...) {
      // Frees the half-prepared window at once instead of leaving it with its owner, then lets the
      // caller see the error.
      r->Free();
      throw;
    }
    return static_cast<TCustomForm*>(r);
  };
}
