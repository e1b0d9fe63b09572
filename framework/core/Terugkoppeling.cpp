/*
 * Keeps one current feedback service in a file-wide pointer and passes each request to it, doing
 * nothing or using a fallback when the pointer is null.
 */
#include "framework/core/Terugkoppeling.h"

#include <cstdio>

namespace {
TTerugkoppeling* huidige = nullptr;
}

TTerugkoppeling* ZetTerugkoppeling(TTerugkoppeling* t) {
  TTerugkoppeling* vorige = huidige;
  huidige = t;
  return vorige;
}

TTerugkoppeling* Terugkoppeling() { return huidige; }

// The guard ends the busy cursor on the service it began it on.
TBezigCursor::TBezigCursor() : t_(huidige) {
  if (t_) t_->BezigBegin();
}

TBezigCursor::~TBezigCursor() {
  if (t_) t_->BezigEinde();
}

void HoudVensterLevend() {
  if (huidige) huidige->HoudLevend();
}

void SysteemPiep() {
  if (huidige) huidige->Piep();
}

int TerugMelding(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
                 int helpContext) {
  if (knoppen == 0) knoppen = platform::mbOKOnly;
  if (huidige) return huidige->Melding(tekst, soort, knoppen, helpContext);
  std::fprintf(stderr, "%s\n", tekst.c_str());
  return platform::KnopResultaat(platform::AnnuleerKnop(knoppen));
}
