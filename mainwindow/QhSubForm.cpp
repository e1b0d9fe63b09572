/*
 * Steers paging and the state of the main window's frame for the client list and the client
 * screens. Starting a page first sets the frame's buttons, the list or client mode and the header
 * tabs, and then lets the base class start it. Page steps ask the chain first and fall back on the
 * base class when the chain leaves the step to the framework. The main window is looked up at each
 * call, and the methods do without it when it is not there.
 */
#include "mainwindow/QhSubForm.h"

#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/core/KopTabRoute.h"
#include "mainwindow/QhHoofdForm.h"
#include "store/clientfile/KadToegang.h"

bool BehoudHuidigeKlant = false;

TqhHoofdForm* QhHoofdForm() { return dynamic_cast<TqhHoofdForm*>(HoofdVenster()); }

namespace {
TKorHoofdFrame* Frame() {
  TqhHoofdForm* h = QhHoofdForm();
  return h ? h->KorHoofdFrame1 : nullptr;
}
}  // namespace

void TQhSubForm::BijActiveren() {
  if (TKorHoofdFrame* f = Frame()) f->InfoBar->setInfoTekst(0, "");
}

void TQhSubForm::ZetHoofdformActies() {
  TqhHoofdForm* h = QhHoofdForm();
  TKorHoofdFrame* f = Frame();
  if (!h || !f) return;
  const bool lijst = h->HuidigScherm() == TKlantScherm::Klantenlijst;
  f->axVolgende->SetVisible(!lijst);
  f->axVorige->SetVisible(!lijst);
  f->axRefresh->SetVisible(lijst);
}

void TQhSubForm::ZetKopTabs() {
  TKorHoofdFrame* f = Frame();
  if (!f) return;
  platform::TStringList uit;
  // The tabs follow the client type in Kad at this moment; a change of client needs a new call.
  for (const std::string& t : UitgeschakeldeKopTabs(Kad.KlantSoort())) uit.Add(t);
  f->KorHeader1->ZetTabsUitgeschakeld(&uit);
}

void TQhSubForm::StartSubForm(int32_t pagina) {
  TqhHoofdForm* h = QhHoofdForm();
  if (TKorHoofdFrame* f = Frame()) {
    // Hidden and disabled first for every page; only a client screen turns the notes back on
    // below.
    f->sbNotitie->Hide();
    f->axNotitie->SetEnabled(false);
    f->axNotitieBewerken->SetEnabled(false);
    f->sbNotitie->SetTop(f->pFormulier->Top() - 14);
    f->sbNotitie->SetLeft(f->pFormulier->Width() - 35);
    f->sbWarningLocaal->SetLeft(f->sbNotitie->Left());
    // One pixel below the notes button: a top of 100 and a height of 20 give 121.
    f->sbWarningLocaal->SetTop(f->sbNotitie->Top() + f->sbNotitie->Height() + 1);
    if (Scherm() == TKlantScherm::Klantenlijst) {
      if (h) h->ZetKlantSchermModus(0);
    } else {
      if (IsKlantScherm(Scherm())) {
        f->sbNotitie->Show();
        if (h) h->NotitieKnop = f->sbNotitie;
        f->axNotitie->SetEnabled(true);
        f->axNotitieBewerken->SetEnabled(true);
      }
      if (h) h->ZetKlantSchermModus(1);
      ZetKopTabs();
    }
  }
  if (h) {
    h->AcVorigeKlant->SetEnabled(true);
    h->acVolgendeklant->SetEnabled(true);
  }
  TKorSubForm::StartSubForm(pagina);
}

bool TQhSubForm::VoerUit(const TKetenStap& stap) {
  switch (stap.Soort) {
    case TKetenStap::Niets: return true;
    case TKetenStap::Naar:
      // Counts as done even without a main window, so the framework does not step as well.
      if (TqhHoofdForm* h = QhHoofdForm()) h->NaarScherm(stap.Doel, stap.Pagina);
      return true;
    case TKetenStap::Framework: return false;
  }
  return false;
}

void TQhSubForm::VolgendePagina() {
  if (!VoerUit(VolgendeKetenStap(Scherm(), HuidigePagina(), Kad.KlantSoort()))) TKorSubForm::VolgendePagina();
}

void TQhSubForm::VorigePagina() {
  if (!VoerUit(VorigeKetenStap(Scherm(), HuidigePagina(), Kad.KlantSoort()))) TKorSubForm::VorigePagina();
}

void TQhSubForm::ToetsF8() {
  if (IsKlantScherm(Scherm())) TKorSubForm::ToetsF8();
}

namespace {
// The current page when it is "VA IB" or "VA VPB".
TQhSubForm* VaScherm() {
  TqhHoofdForm* h = QhHoofdForm();
  if (!h) return nullptr;
  const TKlantScherm s = h->HuidigScherm();
  if (s != TKlantScherm::VaIb && s != TKlantScherm::VaVpb) return nullptr;
  // The cast gives null for a page of another class, and the key then does nothing.
  return dynamic_cast<TQhSubForm*>(h->HuidigeSubForm);
}
}  // namespace

void TQhSubForm::VorigeTocItem() {
  if (TQhSubForm* s = VaScherm()) s->VorigeKlant();
}

void TQhSubForm::VolgendeTocItem() {
  if (TQhSubForm* s = VaScherm()) s->VolgendeKlant();
}
