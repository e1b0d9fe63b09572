/*
 * Builds the notice and runs it modally. The tick is stored only through the "Verder..." button;
 * closing the window in another way leaves the setting as it was, so the notice can return.
 */
#include "mainwindow/start/UpdateMelding.h"

#include "framework/core/Datum.h"
#include "framework/core/ProgrammaIni.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/QhHoofdForm.h"
#include "mainwindow/QhSubForm.h"

using namespace platform;

TdlgUpdateMelding::TdlgUpdateMelding(TComponent* owner) : TForm(owner) {
  SetName("dlgUpdateMelding");
  SetCaption("Update informatie");
  SetBorderStyle(bsDialog);
  Position = poMainFormCenter;
  SetClientWidth(430);
  SetClientHeight(150);
  std::string site = kProductSiteStandaard;
  // The standard site stays in use while there is no main window yet or it has no frame.
  if (TqhHoofdForm* h = QhHoofdForm(); h && h->KorHoofdFrame1) site = h->KorHoofdFrame1->ProductSite();
  const std::string regels[] = {"U heeft de eerste versie van dit programma. Mogelijk is op onze website",
                                site + " een nieuwere versie aanwezig.",
                                "U kunt dit controleren via de optie 'Online updatecheck'  van het ",
                                "menu Help in dit programma. "};
  // The four lines start at 12, 30, 48 and 66; the last ends at 82, clear of the check box at 115.
  int boven = 12;
  for (const std::string& r : regels) {
    auto* l = Create<TLabel>(this);
    l->SetParent(this);
    l->SetBounds(12, boven, 410, 16);
    l->SetCaption(r);
    boven += 18;
  }
  cbxMeldingWeergeven = Create<TCheckBox>(this);
  cbxMeldingWeergeven->SetName("cbxMeldingWeergeven");
  cbxMeldingWeergeven->SetParent(this);
  cbxMeldingWeergeven->SetCaption("Deze melding niet meer weergeven");
  cbxMeldingWeergeven->SetBounds(12, 115, 250, 20);
  btnAfsluiten = Create<TButton>(this);
  btnAfsluiten->SetName("btnAfsluiten");
  btnAfsluiten->SetParent(this);
  btnAfsluiten->SetCaption("Verder...");
  btnAfsluiten->SetBounds(330, 112, 88, 25);
  btnAfsluiten->SetDefault(true);
  btnAfsluiten->OnClick = [this](TObject*) { btnAfsluitenClick(); };
}

void TdlgUpdateMelding::btnAfsluitenClick() {
  // An empty box writes nothing, so it never switches the notice back on.
  if (cbxMeldingWeergeven->Checked()) SchrijfUpdateMelding(0);
  SetModalResult(mrOk);
}

void ToonUpdateMelding(TComponent* eigenaar) {
  auto* d = Create<TdlgUpdateMelding>(eigenaar);
  try {
    d->ShowModal();
  } catch (...) {
    // An exception from the modal loop would otherwise leave the dialog alive until its owner
    // goes.
    d->Free();
    throw;
  }
  d->Free();
}
