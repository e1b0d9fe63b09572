// The preview of page-mode reports, "Afdrukvoorbeeld": the report is not kept
// as lines; a derived form runs its print job again for every page shown
// (ToonNavigatie), and the engine draws only that page.
#pragma once
#include <memory>

#include "framework/KorDlgForm.h"

class TKorPanel;
class TKorSpeedButton;
class TNewLabel;
class TVoorbeeldVlak;

class TfrmSchermAf : public TKorDlgForm {
 public:
  explicit TfrmSchermAf(platform::TComponent* owner);
  ~TfrmSchermAf() override;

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

  TKorPanel* pOnder;
  TNewLabel *lblHuidigePagina, *lblLaatstePagina, *LHuidigNum, *LLaatsteNum;
  TKorSpeedButton *Printen1, *ButPrnAnnuleer, *Printen2;
  TKorSpeedButton *spbVerkleinen, *spbVergroten, *spbSchaal100;
  TKorPanel* pBladeren;
  TKorSpeedButton *spbVolgende, *spbVorige;
  TVoorbeeldVlak& Vlak() { return *vlak_; }

  void spbVolgendeClick();
  void spbVorigeClick();
  void Printen1Click();
  void Printen2Click();
  void ButPrnAnnuleerClick();
  void ZoomKnop(platform::TObject* knop);
  void Wiel(int delta);
  void PasVensterAan();

  void WndProc(platform::TMessage& bericht) override;
  bool CloseQuery() override;

 protected:
  void DoShow() override;
  void Activate() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  bool DoMouseWheel(platform::TShiftState shift, int delta, platform::TPoint muis) override;

 private:
  void Afdrukken(void (TfrmSchermAf::*actie)());
  std::unique_ptr<TVoorbeeldVlak> vlak_;
};
