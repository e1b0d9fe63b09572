/*
 * Builds the prompt in code and hands back the choice through Antwoord. The constructor leaves the
 * folder labels empty because Map is filled in later; DoShow copies it into them just before the
 * window appears. Both buttons close with mrOk, so only Antwoord tells them apart.
 */
#include "mainwindow/start/UitschatNietGev.h"

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "platform/core/MsgDlgTypes.h"

using namespace platform;

namespace {
TLabel* Label(TfrmUitschatNietGev* f, const char* naam, const std::string& tekst, int links, int boven) {
  return controlbouw::Label<TLabel>(f, naam, tekst, links, boven, 420);
}
}  // namespace

TfrmUitschatNietGev::TfrmUitschatNietGev(TComponent* owner) : TForm(owner) {
  SetName("frmUitschatNietGev");
  SetCaption("Geen uitstelbestand gevonden");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetClientWidth(460);
  SetClientHeight(250);
  lblKop = Label(this, "lblKop", "", 12, 12);
  lblDirNaam_a = Label(this, "lblDirNaam_a", "", 24, 30);
  Label(this, "", "Deze situatie kan zich voordoen als u Quilor Veltra zojuist nieuw geïnstalleerd heeft.", 12, 56);
  Label(this, "", "Wat wilt u doen?", 12, 82);
  Label(this, "", "Een nieuw, leeg bestand aanmaken in:", 12, 108);
  lblDirNaam_b = Label(this, "lblDirNaam_b", "", 24, 126);
  Label(this, "", "Een nieuw, leeg bestand aanmaken of", 12, 160);
  Label(this, "", "een bestaand uitstelbestand opzoeken", 12, 176);
  Label(this, "", "op een andere locatie", 12, 192);
  btnOpzoeken = Create<TButton>(this);
  btnOpzoeken->SetName("btnOpzoeken");
  btnOpzoeken->SetCaption("Opzoeken");
  btnNieuw = Create<TButton>(this);
  btnNieuw->SetName("btnNieuw");
  btnNieuw->SetCaption("Nieuw bestand");
  // The buttons stand at 260 and 260 + 98 = 358; the second ends at 448, 12 short of the client
  // width of 460.
  int links = 260;
  for (TButton* b : {btnOpzoeken, btnNieuw}) {
    b->SetParent(this);
    b->SetBounds(links, 214, 90, 25);
    links += 98;
  }
  btnOpzoeken->OnClick = [this](TObject*) {
    Antwoord = "Zoeken";
    SetModalResult(mrOk);
  };
  btnNieuw->OnClick = [this](TObject*) {
    // Clears a "Zoeken" that an earlier showing of the same dialog may have left.
    Antwoord.clear();
    SetModalResult(mrOk);
  };
}

void TfrmUitschatNietGev::DoShow() {
  lblKop->SetCaption("Geen uitstelbestand (Uitschat.21) aangetroffen in:");
  lblDirNaam_a->SetCaption(Map);
  lblDirNaam_b->SetCaption(Map);
  // Without a main window the form keeps its own colour.
  if (TKorHoofdForm* h = HoofdVenster()) SetColor(h->Color());
  TForm::DoShow();
}
