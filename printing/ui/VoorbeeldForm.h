// The base of the preview windows: the form with its bottom panel and page
// area, and what every preview shows on that panel, built here once: the
// page numbers, the page buttons, the three zoom buttons and the print
// button. Here too the zoom steps, the wheel, the page and arrow keys, the
// page-size message, the window fitted to the work area and no closing while
// a job runs. A derived form places the shared controls, adds its own and
// draws its pages.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/KorDlgForm.h"
#include "platform/ControlBouw.h"

class TKorPanel;
class TKorSpeedButton;
class TNewLabel;
class TVoorbeeldVlak;

// What tells the preview windows apart at the form's level.
struct TVoorbeeldSoort {
  const char* naam;
  const char* titel;
  // The bottom panel's height.
  int onderHoogte;
  // The factor of one zoom-in step.
  long double vergroten;
  // The pixels kept free on every side of the work area when the window is fitted.
  int rand;
};

class TVoorbeeldForm : public TKorDlgForm {
 public:
  ~TVoorbeeldForm() override;

  TKorPanel* pOnder;
  TKorPanel* pBladeren = nullptr;
  TNewLabel *lblHuidigePagina = nullptr, *lblLaatstePagina = nullptr;
  TNewLabel *LHuidigNum = nullptr, *LLaatsteNum = nullptr;
  TKorSpeedButton *spbSchaal100 = nullptr, *spbVergroten = nullptr, *spbVerkleinen = nullptr;
  TVoorbeeldVlak& Vlak() { return *vlak_; }
  // The shared buttons, whatever the derived form calls them.
  TKorSpeedButton* AfdrukKnop() const { return afdrukKnop_; }
  TKorSpeedButton* VorigeKnop() const { return vorigeKnop_; }
  TKorSpeedButton* VolgendeKnop() const { return volgendeKnop_; }

  // Whether a page lies before or after the one shown (of this document or another).
  virtual bool HeeftVorigePagina() = 0;
  virtual bool HeeftVolgendePagina() = 0;
  // The page buttons, Page Up and Page Down.
  virtual void VorigePagina() = 0;
  virtual void VolgendePagina() = 0;
  // Draws the page shown again, after a zoom step.
  virtual void TekenOpnieuw() = 0;
  // The print button.
  virtual void Afdrukken() = 0;

  // The zoom buttons' handler; then the page is drawn again.
  void ZoomKnop(platform::TObject* knop);
  // Numeric-pad plus or Shift with "=" zooms in, Space or "=" goes back to
  // 100, numeric-pad minus or "-" zooms out; false for any other key.
  bool ZoomToets(uint16_t key, platform::TShiftState shift);
  // The wheel: the vertical bar moves; at its edge the page before (shown at
  // its end) or after.
  void Scroll(int delta);
  void PasVensterAan();

  void WndProc(platform::TMessage& bericht) override;
  bool CloseQuery() override;

 protected:
  TVoorbeeldForm(platform::TComponent* owner, const TVoorbeeldSoort& soort);

  // A speed button 25 pixels high; its hint shown when there is one.
  static TKorSpeedButton* Knop(platform::TWinControl* ouder, int x, int y, int b, const std::string& tekst,
                               const std::string& hint);
  // "Huidige pagina:" and "Laatste pagina:" with their numbers, the second
  // line `regelAfstand` below the first.
  void MaakPaginaNummers(platform::TWinControl* ouder, int x, int y, int regelAfstand, int hoogte);
  // The three zoom buttons with their pictures, on one line.
  void MaakZoomKnoppen(platform::TWinControl* ouder, int y, int xVerkleinen, int xVergroten, int xSchaal100,
                       const std::string& hintSchaal100);
  // The panel pBladeren on the bottom panel.
  void MaakBladerPaneel(int x, int y, int b, int h);
  // "<" and ">" on pBladeren.
  void MaakPaginaKnoppen(int xVorige, int xVolgende, int y, int b);
  // "&Afdrukken" on the bottom panel.
  void MaakAfdrukKnop(int x, int y, int b, const std::string& hint);
  // The printer in landscape or portrait, when it can turn.
  static void ZetOrientatie(bool liggend);

  // The start of showing: the panel colour, the output kind screen, this
  // window the engine's preview, page 1.
  virtual void FormShow();
  // Page Up (vooruit false) and Page Down: the page before or after.
  virtual void Bladeren(bool vooruit, platform::TShiftState shift);

  void DoShow() override;
  void Activate() override;
  // Page Up and Down, Left and Right; then the dialog's keys.
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  bool DoMouseWheel(platform::TShiftState shift, int delta, platform::TPoint muis) override;

 private:
  TVoorbeeldSoort soort_;
  TKorSpeedButton *afdrukKnop_ = nullptr, *vorigeKnop_ = nullptr, *volgendeKnop_ = nullptr;
  std::unique_ptr<TVoorbeeldVlak> vlak_;
};
