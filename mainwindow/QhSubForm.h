// The page base of the client list and the five client screens: the
// PgDn/PgUp chain between the screens by client type, the main window's list
// or client-screen mode at each page start, the places of the notes and
// warning buttons, the header tabs disabled for companies, and Ctrl+PgUp/PgDn
// to the previous or next client on "VA IB" and "VA VPB" only.
#pragma once

#include "framework/KorSubForm.h"
#include "mainwindow/core/KlantSchermKeten.h"

class TqhHoofdForm;

// Set by the navigation tree: the next start of a client screen keeps the
// client in Kad, with its lock, when this workstation still holds it.
extern bool BehoudHuidigeKlant;

class TQhSubForm : public TKorSubForm {
 public:
  explicit TQhSubForm(platform::TComponent* owner) : TKorSubForm(owner) {}

  // The previous and next client of the list; each page gives its own.
  virtual void VorigeKlant() {}
  virtual void VolgendeKlant() {}

  void NaUpdateControls() override {}
  void NaToonPagina() override { ZetHoofdformActies(); }
  void BijActiveren() override;
  void StartSubForm(int32_t pagina) override;
  void VolgendePagina() override;
  void VorigePagina() override;
  void ToetsF8() override;
  void ToetsF9() override {}
  void VorigeTocItem() override;
  void VolgendeTocItem() override;

  // The frame's page steps visible off the list, its refresh action only on it.
  void ZetHoofdformActies();
  // "Toeslagen" and "U.Z.G.B." disabled for a company, all others enabled.
  void ZetKopTabs();
  // This page as one of the six (by its component name).
  TKlantScherm Scherm() const { return KlantSchermVan(Name()); }

 private:
  // Runs a step of the chain; false for the framework's own step.
  bool VoerUit(const TKetenStap& stap);
};

// The main window as the program's; nullptr when it is another.
TqhHoofdForm* QhHoofdForm();
