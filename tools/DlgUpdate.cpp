/*
 * Shows two pages that fill the same area of one dialog, with SetPageIndex deciding which is
 * visible. MaakPagina builds both to one pattern and hands the controls back, after which the
 * constructor names them and attaches the page's own action. The buttons open a web address made
 * from the data of the TKorUpdate, which is read at the click and must therefore outlive the
 * dialog.
 */
#include "tools/DlgUpdate.h"

#include "framework/Programmas.h"
#include "platform/ControlBouw.h"
#include "platform/core/MsgDlgTypes.h"
#include "tools/KorUpdate.h"
#include "tools/core/UpdatePaginas.h"

using namespace platform;

TDlgUpdate::TDlgUpdate(TComponent* owner, TKorUpdate* update) : TForm(owner), update_(update) {
  SetName("DlgUpdate");
  SetCaption("E-mail alertservice / Online updatecheck");
  SetBorderStyle(bsDialog);
  Position = poMainFormCenter;
  SetClientWidth(520);
  SetClientHeight(420);
  EmailAlert = MaakPagina("EmailAlert", reEmailAlert, bEmailAlert, "E-mail alertservice", lHomepage1, bSluiten1);
  UpdateOnSite = MaakPagina("UpdateOnSite", REUpdate, bUpdateCheck, "Online updatecheck", lHomepage2, bSluiten2);
  reEmailAlert->SetName("reEmailAlert");
  REUpdate->SetName("REUpdate");
  lHomepage1->SetName("lHomepage1");
  lHomepage2->SetName("lHomepage2");
  bEmailAlert->OnClick = [this](TObject*) { EmailAlertKlik(); };
  bUpdateCheck->OnClick = [this](TObject*) { UpdateCheckKlik(); };
  SetPageIndex(0);
}

// The reference parameters are outputs: they set the dialog's fields, which are null until then,
// so handlers can be attached only afterwards.
TPanel* TDlgUpdate::MaakPagina(const char* naam, TWPRichText*& tekst, TButton*& knop, const char* knopTekst,
                               TLabel*& link, TButton*& sluiten) {
  auto* pagina = platform::Plaats<TPanel>(this, naam);
  pagina->SetAlign(alClient);
  pagina->SetBevelOuter(bvNone);
  pagina->SetCaption("");
  // The button bar takes the bottom 44 and the text the space that is left.
  auto* knoppen = platform::Plaats<TPanel>({this, pagina}, "");
  knoppen->SetAlign(alBottom);
  knoppen->SetHeight(44);
  knoppen->SetBevelOuter(bvNone);
  knoppen->SetCaption("");
  tekst = platform::Plaats<TWPRichText>({this, pagina}, "");
  tekst->SetAlign(alClient);
  tekst->SetReadOnly(true);
  knop = Maak<TButton>({this, knoppen}, 8, 10, 140, 25, knopTekst);
  link = Maak<TLabel>({this, knoppen}, 160, 14, 260, 16);
  link->Font().SetColor(clBlue);
  link->Font().SetStyle(fsUnderline);
  link->SetCursor(crHandPoint);
  link->OnClick = [this](TObject*) { HomepageKlik(); };
  // Ends at 512 (432 + 80), 8 short of the dialog's width of 520.
  sluiten = Maak<TButton>({this, knoppen}, 432, 10, 80, 25, "Sluiten");
  sluiten->Cancel = true;
  sluiten->ModalResult = mrCancel;
  return pagina;
}

void TDlgUpdate::SetPageIndex(int pagina) {
  // Only 1 selects the update check; other values, such as 2 or -1, fall back to page 0, so one
  // page is always visible.
  pagina_ = pagina == 1 ? 1 : 0;
  EmailAlert->SetVisible(pagina_ == 0);
  UpdateOnSite->SetVisible(pagina_ == 1);
}

void TDlgUpdate::EmailAlertKlik() { Browse(EmailAlertAdres(update_->Website(), update_->ProdID)); }

void TDlgUpdate::UpdateCheckKlik() {
  // Versie and ModuleID must be filled in by the opener before the click; otherwise an empty
  // version and module 0 are passed.
  Browse(UpdateCheckAdres(update_->Website(), update_->ProdID, update_->ProdIDStr, Versie, ModuleID));
}

void TDlgUpdate::HomepageKlik() { Browse(update_->Website()); }
