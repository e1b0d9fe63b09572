// The screen's measures behind an interface, so offscreen tests get fixed
// figures: width and height in pixels, pixels per inch, bits per pixel.
#pragma once
#include "platform/core/Types.h"

namespace platform {

class ISchermMaten {
 public:
  virtual ~ISchermMaten() = default;
  virtual int Breedte() = 0;
  virtual int Hoogte() = 0;
  virtual int PixelsPerInch() = 0;
  virtual int BitsPerPixel() = 0;
  // The desktop's work area (the screen less the panels); the whole screen
  // unless told otherwise.
  virtual TRect WerkGebied() { return Rect(0, 0, Breedte(), Hoogte()); }
};

// nullptr restores the real screen.
void ZetSchermMaten(ISchermMaten* maten);
ISchermMaten& SchermMaten();

class VasteSchermMaten : public ISchermMaten {
 public:
  VasteSchermMaten(int breedte, int hoogte, int ppi, int bpp = 32)
      : b_(breedte), h_(hoogte), ppi_(ppi), bpp_(bpp), werk_(Rect(0, 0, breedte, hoogte)) {}
  int Breedte() override { return b_; }
  int Hoogte() override { return h_; }
  int PixelsPerInch() override { return ppi_; }
  int BitsPerPixel() override { return bpp_; }
  TRect WerkGebied() override { return werk_; }
  void ZetWerkGebied(const TRect& r) { werk_ = r; }

 private:
  int b_, h_, ppi_, bpp_;
  TRect werk_;
};

}  // namespace platform
