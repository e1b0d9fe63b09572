/*
 * Packs a cell position into the two message parameters and unpacks it again. CelBericht and
 * LeesCelBericht mirror each other, so a change in the layout of one must be made in the other.
 */
#include "framework/CelBericht.h"

using platform::LPARAM;
using platform::WPARAM;

static_assert(sizeof(WPARAM) >= 8 && sizeof(LPARAM) >= 8, "each parameter carries two 32-bit numbers");

namespace {

WPARAM Paar(int32_t laag, int32_t hoog) {
  // The step through uint32_t prevents sign extension: a low number of -1 would otherwise fill the
  // high half with ones.
  return static_cast<WPARAM>(static_cast<uint32_t>(laag)) | (static_cast<WPARAM>(static_cast<uint32_t>(hoog)) << 32);
}
int32_t Laag(WPARAM w) { return static_cast<int32_t>(static_cast<uint32_t>(w & 0xFFFFFFFFu)); }
int32_t Hoog(WPARAM w) { return static_cast<int32_t>(static_cast<uint32_t>(w >> 32)); }

}  // namespace

platform::TMessage CelBericht(const TCelPositie& p) {
  platform::TMessage m;
  m.WParam = Paar(p.Component, p.ItemNr);
  m.LParam = static_cast<LPARAM>(Paar(p.Kolom, p.Rij));
  return m;
}

TCelPositie LeesCelBericht(WPARAM wParam, LPARAM lParam) {
  auto l = static_cast<WPARAM>(lParam);
  return TCelPositie{Laag(wParam), Laag(l), Hoog(l), Hoog(wParam)};
}
