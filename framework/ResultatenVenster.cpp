/*
 * Shows result lines in a modal window that can print them or copy them to the clipboard. The text
 * is first cleaned and cut into lines, then measured to size the window, and only then put in the
 * memo, so the measured lines are the shown ones. Printing and copying read the memo's text back
 * and therefore include the heading lines. Callers can pass lines directly or have them read from
 * a file, and the installed hook leads to the same window.
 */
#include "framework/ResultatenVenster.h"

#include <algorithm>
#include <exception>

#include "framework/KorDlgForm.h"
#include "framework/PrintStrings.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "platform/ControlBouw.h"
#include "platform/Clipboard.h"
#include "platform/Grids.h"
#include "platform/core/Files.h"

namespace {

constexpr int RandBreedte = 4;  // the window frame (SM_CXFRAME)
// Pixels kept free of the screen's width and height when the text is too large to fit.
constexpr int Marge = 80;

}  // namespace

TfrmResults::TfrmResults(platform::TComponent* owner) : platform::TForm(owner) {
  SetCaption("Resultaten ");
  SetBorderStyle(platform::bsSizeable);
  SetBounds(0, 0, 500, 300);
  pOnder = platform::Create<platform::TPanel>(this);
  pOnder->SetParent(this);
  pOnder->SetHeight(41);
  pOnder->SetAlign(platform::alBottom);
  mResults = platform::Create<platform::TMemo>(this);
  mResults->SetParent(this);
  mResults->SetAlign(platform::alClient);
  mResults->SetReadOnly(true);
  mResults->SetWordWrap(false);
  mResults->SetColor(platform::RGB(255, 251, 240));
  auto knop = [this](const std::string& tekst, int links, int breedte) {
    return platform::MaakMetTekst<platform::TButton>({this, pOnder}, "", tekst, links, 8, breedte, 25);
  };
  bbOk = knop("Ok", 8, 75);
  bbOk->ModalResult = platform::mrOk;
  bbOk->SetDefault(true);
  bbPrinten = knop("Afdrukken", 91, 90);
  bbPrinten->OnClick = [this](platform::TObject*) { Afdrukken(); };
  bbKopieeren = knop("Kopiëren naar klembord", 189, 170);
  bbKopieeren->OnClick = [this](platform::TObject*) { KopieerNaarKlembord(); };
}

// The output is cleared first, so uit must not be the same list as regels. The heading lines are
// added as they are, without the filtering below.
void TfrmResults::MaakRegels(const platform::TStringList& regels, const std::string& regel1,
                             const std::string& regel2, platform::TStringList& uit) {
  uit.Clear();
  if (!regel1.empty()) uit.Add(regel1);
  if (!regel2.empty()) uit.Add(regel2);
  for (const std::string& r : regels.Lines()) {
    std::string schoon;
    // Tabs, line feeds and other control characters are dropped. The cast keeps bytes from 128 up,
    // which are negative where char is signed.
    for (char c : r)
      if (c == '\r' || static_cast<unsigned char>(c) >= ' ') schoon += c;
    size_t begin = 0;
    // "a\rb" gives "a" and "b", "a\r" gives "a" and an empty line, and an empty line stays one
    // empty line.
    for (;;) {
      size_t cr = schoon.find('\r', begin);
      uit.Add(schoon.substr(begin, cr == std::string::npos ? std::string::npos : cr - begin));
      if (cr == std::string::npos) break;
      begin = cr + 1;
    }
  }
}

void TfrmResults::PasAan(const platform::TStringList& regels) {
  int breedste = 0, hoogte = 0;
  const platform::TFont& font = mResults->Font();
  for (const std::string& r : regels.Lines()) {
    breedste = std::max(breedste, platform::FontMeter().TextWidth(font, r));
    // An empty line is measured as a blank, so that it counts for the height of a line of text.
    hoogte += platform::FontMeter().TextHeight(font, r.empty() ? std::string(" ") : r);
  }
  // The space outside the client area, the frame and a scroll bar are added to the widest line.
  // The bar is counted whether or not it will be needed.
  int breedte = (Width() - ClientWidth()) + RandBreedte + platform::VerticaleScrollBarBreedte() + breedste + 3;
  int hoog = (Height() - ClientHeight()) + RandBreedte + platform::HorizontaleScrollBarHoogte() + pOnder->Height() +
             hoogte + 3;
  const int schermB = platform::Screen().Width(), schermH = platform::Screen().Height();
  int links = 0, boven = 0;
  // On a screen 1920 wide a window of 600 fits below 1840 and starts at 660. One of 2000 is cut to
  // 1840 and starts at 80, ending at the right edge.
  if (breedte < schermB - Marge) {
    links = (schermB - breedte) / 2;
  } else {
    links = Marge;
    breedte = schermB - Marge;
  }
  if (hoog < schermH - Marge) {
    boven = (schermH - hoog) / 2;
  } else {
    // Half the margin goes above and half below: on a height of 1080 the window runs from 40 to
    // 1040.
    boven = Marge / 2;
    hoog = schermH - Marge;
  }
  // With another position setting, showing the form could move it away from the bounds set here.
  Position = platform::poDesigned;
  SetBounds(links, boven, breedte, hoog);
}

void TfrmResults::Afdrukken() {
  platform::TStringList regels;
  regels.SetText(mResults->Caption());
  // A shown line containing "~~~" becomes a page break on paper. PrintStrings reports its own
  // errors, so the result is not needed.
  PrintStrings(regels);
}

void TfrmResults::KopieerNaarKlembord() {
  platform::Clipboard().Clear();
  platform::Clipboard().SetAsText(mResults->Caption());
  ToonMelding(
      "De gehele tekst is gekopieerd naar het klembord. U kunt deze tekst \r\nplakken in een e-mail of ander "
      "tekstdocument (sneltoets: Ctrl+V)",
      platform::mtInformation, platform::mbOKOnly, 0);
}

void ToonResultatenMetKop(const platform::TStringList& regels, const std::string& titel, const std::string& regel1,
                          const std::string& regel2) {
  auto* f = platform::Create<TfrmResults>(HoofdForm);
  // Frees the window on leaving the function, also when an exception is thrown; otherwise it would
  // stay with its owner, the main form.
  struct Vrij {
    TfrmResults* f;
    ~Vrij() { f->Free(); }
  } vrij{f};
  f->SetCaption(titel);
  platform::TStringList lijst;
  TfrmResults::MaakRegels(regels, regel1, regel2, lijst);
  f->PasAan(lijst);
  f->SetMinimaleGrootte(200, 120);
  f->mResults->SetCaption(lijst.Text());
  f->ShowModal();
}

void ToonResultatenVenster(const platform::TStringList& regels, const std::string& titel) {
  ToonResultatenMetKop(regels, titel, "", "");
}

void ToonBestandResultaten(const std::string& bestandsNaam, const std::string& titel) {
  platform::TStringList regels;
  // Clearing drops anything a failed load may have left, so the window opens empty.
  if (!regels.LoadFromFile(bestandsNaam)) regels.Clear();
  ToonResultatenVenster(regels, titel);
}

void InstalleerResultatenVenster() { HoofdvensterHaken().ResultatenVenster = ToonResultatenVenster; }
