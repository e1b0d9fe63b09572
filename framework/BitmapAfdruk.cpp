/*
 * Works out how large a bitmap may become on a page and prints it at that size. The caller passes
 * the outcome of AfdrukSchaal, or another scale, to DrukBitmapAfOp; failures surface as EKorFouten
 * with one fixed text.
 */
#include "framework/BitmapAfdruk.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "framework/KorBasis.h"
#include "platform/PrinterAfbeelding.h"

namespace {
const char* const kFout = "Fout bij Afdrukken";
}

long double AfdrukSchaal(int paginaBreedte, int paginaHoogte, int bitmapBreedte, int bitmapHoogte, int procent) {
  if (bitmapBreedte == 0 || bitmapHoogte == 0) throw EKorFouten(kFout);
  long double sb = 0.8L * paginaBreedte / bitmapBreedte;
  long double sh = 0.8L * paginaHoogte / bitmapHoogte;
  // The root makes the percentage apply to the area. A 500 x 500 bitmap on a 1000 x 2000 page
  // gives min(1.6, 3.2) = 1.6; at 25 percent that becomes 0.8.
  return std::min(sb, sh) * std::sqrt(static_cast<long double>(procent) / 100.0L);
}

void DrukBitmapAfOp(const platform::TBitmap& beeld, int x, int y, long double schaal) {
  const int breedte = static_cast<int>(std::llround(beeld.Width() * schaal));
  const int hoogte = static_cast<int>(std::llround(beeld.Height() * schaal));
  try {
    if (x == -1 || y == -1) {
      int pb = 0, ph = 0;
      platform::PrinterPaginaMaat(pb, ph);
      // On a page 1000 wide, an image of 400 starts at 300.
      if (x == -1) x = (pb - breedte) / 2;
      if (y == -1) y = (ph - hoogte) / 2;
    }
    platform::DrukAfbeeldingAf(beeld, platform::Rect(x, y, x + breedte, y + hoogte));
  } catch (const std::exception&) {
    throw EKorFouten(kFout);
  }
}
