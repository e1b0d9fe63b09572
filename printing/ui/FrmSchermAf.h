// The preview of page-mode reports, "Afdrukvoorbeeld": the report is not kept
// as lines; a derived form runs its print job again for every page shown
// (ToonNavigatie), and the engine draws only that page.
#pragma once
#include "printing/ui/VoorbeeldForm.h"

class TfrmSchermAf : public TVoorbeeldForm {
 public:
  explicit TfrmSchermAf(platform::TComponent* owner);

  virtual bool HeeftVolgendDocument() { return false; }
  virtual bool HeeftVorigDocument() { return false; }
  // Abstract: the base has no documents and never calls them.
  virtual void VolgendDocument();
  virtual void VorigDocument();
  // A derived form runs its job with the output kind the form set, then calls
  // this, which sets the page buttons and numbers.
  virtual void ToonNavigatie();
  // "&Document afdrukken": the base prints the whole report as "&Afdrukken".
  virtual void DocumentAfdrukken() { ToonNavigatie(); }

  TKorSpeedButton *Printen1, *ButPrnAnnuleer, *Printen2;
  TKorSpeedButton *spbVolgende, *spbVorige;

  void spbVolgendeClick();
  void spbVorigeClick();
  void Printen1Click();
  void Printen2Click();
  void ButPrnAnnuleerClick();

  bool HeeftVorigePagina() override;
  bool HeeftVolgendePagina() override;
  void VorigePagina() override { spbVorigeClick(); }
  void VolgendePagina() override { spbVolgendeClick(); }
  void TekenOpnieuw() override { ToonNavigatie(); }
  void Afdrukken() override { Printen1Click(); }

 protected:
  void FormShow() override;
  // Up and Down move the vertical bar.
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;

 private:
  void OpPrinter(void (TfrmSchermAf::*actie)());
};
