// The page area of the preview windows: a scroll box holding the background
// panel, the page panel and the picture the engine draws a page on; the
// page-size message, scrolling, the zoom steps and the window fitted to the
// desktop's work area.
#pragma once
#include <functional>
#include <memory>

#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/ScrollingWinControl.h"
#include "printing/RapportStatus.h"
#include "printing/ui/PaginaBeeld.h"

class TKorPanel;
namespace platform {
class TSpeedButton;
}

// The pictures of the three zoom buttons: a magnifier with "-", "+" or "1:1"
// in its glass, drawn alike on every desktop.
void ZetZoomPlaatjes(platform::TSpeedButton& verkleinen, platform::TSpeedButton& vergroten,
                     platform::TSpeedButton& schaal100);

// AfdrukBezig while a preview draws or prints its pages outside a job, so
// that the events handled meanwhile cannot move or close it.
class TTekenBezig {
 public:
  TTekenBezig() : oud_(AfdrukBezig) { AfdrukBezig = true; }
  ~TTekenBezig() { AfdrukBezig = oud_; }
  TTekenBezig(const TTekenBezig&) = delete;
  TTekenBezig& operator=(const TTekenBezig&) = delete;

 private:
  bool oud_;
};

class TVoorbeeldVlak {
 public:
  // Places the scroll box on the form (filling what the bottom panel leaves);
  // `wiel` gets the wheel turns over the page.
  TVoorbeeldVlak(platform::TCustomForm& form, std::function<void(int delta)> wiel);
  // Clears the engine's page image and preview window when they are these.
  ~TVoorbeeldVlak();

  platform::TScrollBox* ScrollBox;
  TKorPanel* pBackGround;
  TKorPanel* pImage;
  platform::TImage* imVoorbeeld;

  // The picture becomes the engine's page image.
  void WordSchermBeeld();
  // Message 1446: the background panel takes the page with a 10-pixel rim.
  void PaginaMaat(int breedte, int hoogte);
  // Both scroll bars to 0.
  void NaarBegin();
  // The vertical bar moves up by (delta div 40) increments; false when it
  // stood at its edge already.
  bool Scroll(int delta);
  // The vertical bar to its end.
  void NaarEinde();
  // The bar moves by `stappen` increments.
  void Horizontaal(int stappen);
  void Verticaal(int stappen);
  // The zoom times the factor (0: back to 100), rounded; the engine's metrics
  // follow. When the font could not follow (the effective zoom stayed), one
  // step more.
  void Zoom(long double factor);
  // The form sized to the page with its bottom panel, within the work area
  // less `rand` pixels on every side, centred where it fits.
  void PasVensterAan(platform::TCustomForm& form, const platform::TControl& onder, int rand);

 private:
  void Herbereken();
  std::unique_ptr<TPaginaBeeld> beeld_;
};
