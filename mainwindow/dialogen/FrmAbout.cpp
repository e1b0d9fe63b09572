/*
 * Makes one window that serves both as the info dialog and as the start picture. The constructor
 * builds the controls for both uses and draws the banner; the function installed by
 * InstalleerInfoVenster then picks the variant. The credits panel and the version list take the
 * same rectangle and start hidden, each with its own click to toggle it. Activate puts the credits
 * back to rest and fills in the version.
 */
#include "mainwindow/dialogen/FrmAbout.h"

#include "framework/core/Systeem.h"
#include "framework/core/VersieInfo.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "platform/core/SpecialFolders.h"

using namespace platform;

TfrmAbout::TfrmAbout(TComponent* owner) : TForm(owner) {
  SetName("frmAbout");
  SetCaption("Info ");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetClientWidth(420);
  SetClientHeight(334);
  pnlRandje = Create<TPanel>(this);
  pnlRandje->SetName("pnlRandje");
  pnlRandje->SetParent(this);
  pnlRandje->SetBevelOuter(bvNone);
  pnlRandje->SetBounds(0, 0, 420, 334);
  Image1 = Create<TImage>(this);
  Image1->SetName("Image1");
  Image1->SetParent(pnlRandje);
  Image1->SetBounds(8, 8, 404, 150);
  Image1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Close(); };
  // Has to follow SetBounds, because the bitmap takes its size from Image1.
  TekenPlaatje();
  lblVersie = Create<TLabel>(this);
  lblVersie->SetName("lblVersie");
  lblVersie->SetParent(pnlRandje);
  lblVersie->SetBounds(12, 164, 250, 16);
  sbProgInfo = Create<TSpeedButton>(this);
  sbProgInfo->SetName("sbProgInfo");
  sbProgInfo->SetParent(pnlRandje);
  sbProgInfo->SetCaption("Programma info...");
  sbProgInfo->SetBounds(290, 160, 120, 22);
  sbProgInfo->SetVisible(false);
  sbProgInfo->OnClick = [this](TObject*) { sbProgInfoClick(); };
  lblCompany = Create<TLabel>(this);
  lblCompany->SetName("lblCompany");
  lblCompany->SetParent(pnlRandje);
  lblCompany->SetBounds(12, 186, 396, 16);
  lblCompany->SetCaption("Copyright (c) 2021-2022 Pellion Software. Alle rechten voorbehouden.");
  lblCompany->OnClick = [this](TObject*) { lblCompanyClick(); };
  ListBox1 = Create<TListBox>(this);
  ListBox1->SetName("ListBox1");
  ListBox1->SetParent(pnlRandje);
  ListBox1->SetBounds(12, 206, 396, 88);
  ListBox1->SetVisible(false);
  KorPanel1 = Create<TPanel>(this);
  KorPanel1->SetName("KorPanel1");
  KorPanel1->SetParent(pnlRandje);
  KorPanel1->SetBounds(12, 206, 396, 88);
  KorPanel1->SetVisible(false);
  // Has no field of its own; as the form owns it, it goes when the form goes.
  auto* kop = Create<TLabel>(this);
  kop->SetParent(KorPanel1);
  kop->SetBounds(6, 4, 380, 16);
  kop->SetCaption("Aan Quilor2022 werken mee:");
  KorKrediet1 = Create<TKorKrediet>(this);
  KorKrediet1->SetName("KorKrediet1");
  KorKrediet1->SetParent(KorPanel1);
  KorKrediet1->SetBounds(6, 24, 380, 20);
  TStringList namen;
  for (const char* n : {"Het ontwikkelteam van Pellion Software", "De fiscale redactie", "De helpdesk",
                        "De testers van de kantoren"})
    namen.Add(n);
  KorKrediet1->SetLines(namen);
  btnSluiten = Create<TButton>(this);
  btnSluiten->SetName("btnSluiten");
  btnSluiten->SetParent(pnlRandje);
  btnSluiten->SetCaption("Sluiten");
  btnSluiten->SetBounds(328, 300, 80, 26);
  btnSluiten->SetDefault(true);
  // Cancel lets Escape press this button, as SetDefault does for Enter.
  btnSluiten->Cancel = true;
  btnSluiten->ModalResult = mrOk;
}

void TfrmAbout::TekenPlaatje() {
  // The program's name on a band running from the client screens' purple to
  // a light mauve.
  const int breedte = Image1->Width(), hoogte = Image1->Height();
  // The picture is drawn off screen and handed to Image1 when it is complete.
  TBitmap beeld(breedte, hoogte);
  TCanvas& c = beeld.Canvas();
  for (int x = 0; x < breedte; ++x) {
    // One vertical line per x. At a width of 404 the colour starts at (128, 0, 128), is (174, 80,
    // 174) at x = 202 and ends at (220, 160, 220) at x = 403.
    c.Pen().Color = RGB(128 + MulDiv(x, 92, breedte), MulDiv(x, 160, breedte), 128 + MulDiv(x, 92, breedte));
    c.MoveTo(x, 0);
    c.LineTo(x, hoogte);
  }
  // Keeps the text from painting a background box over the colour band.
  c.Brush().Style = bsClear;
  c.Font().SetName("Arial");
  c.Font().SetColor(clWhite);
  c.Font().SetStyle(fsBold);
  c.Font().SetSize(28);
  TRect r = Rect(0, 24, breedte, 80);
  c.DrawText("Quilor2022", r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  c.Font().SetSize(12);
  r = Rect(0, 84, breedte, 108);
  c.DrawText("Veltra", r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  c.Font().SetStyle(0);
  c.Font().SetSize(9);
  r = Rect(0, 112, breedte, 132);
  c.DrawText("Klantadministratie voor belastingjaar 2022", r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  Image1->SetPicture(beeld);
}

// A raised edge is added and both buttons go. A click on the picture still closes the window,
// since that handler stays in place.
void TfrmAbout::AlsStartPlaatje() {
  pnlRandje->SetBevelOuter(bvRaised);
  pnlRandje->SetBevelWidth(1);
  sbProgInfo->SetVisible(false);
  btnSluiten->SetVisible(false);
}

// Runs at each activation, so credits left open are closed and stop scrolling when the window
// becomes active again.
void TfrmAbout::Activate() {
  TForm::Activate();
  KorPanel1->SetVisible(false);
  KorKrediet1->SetScrolling(false);
  lblVersie->SetCaption(VersieLabelTekst(GeefBestandsVersie(ProgrammaPad())));
}

void TfrmAbout::lblCompanyClick() {
  const bool zien = !KorPanel1->Visible();
  KorPanel1->SetVisible(zien);
  // The height goes back to 20, its value in the constructor, before scrolling starts or stops.
  KorKrediet1->SetHeight(20);
  KorKrediet1->SetScrolling(zien);
}

void TfrmAbout::sbProgInfoClick() {
  ListBox1->Items().Clear();
  // Toggles first and fills after, so the list is also rebuilt on the click that hides it.
  // Clearing beforehand prevents double lines on a later click.
  ListBox1->SetVisible(!ListBox1->Visible());
  TFileVersionInfo v;
  LeesVersieInfo(ProgrammaPad(), v);
  TStrings& r = ListBox1->Items();
  r.Add("CompanyName:\t" + v.CompanyName);
  r.Add("FileDescription:\t" + v.FileDescription);
  r.Add("FileVersion:\t" + v.FileVersion);
  r.Add("LegalCopyRight:\t" + v.LegalCopyRight);
  r.Add("OriginalFileName:\t" + v.OriginalFileName);
  r.Add("ProductName:\t" + v.ProductName);
  r.Add("ProductVersion:\t" + v.ProductVersion);
}

void InstalleerInfoVenster() {
  // The lambda captures nothing, so it can be called long after this function returns. The caller
  // receives a form that has not been shown and belongs to eigenaar.
  SchermHaken().MaakInfoVenster = [](TComponent* eigenaar, bool startPlaatje) -> TForm* {
    auto* f = Create<TfrmAbout>(eigenaar);
    // The constructor leaves the program-info button hidden; it appears in the info dialog but not
    // on the start picture.
    if (startPlaatje) f->AlsStartPlaatje();
    else f->sbProgInfo->SetVisible(true);
    return f;
  };
}
