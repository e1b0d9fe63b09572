// The generic part of the control builder: a control of any class made on a
// parent in one call, owned, named and placed. The system's own controls
// (labels, buttons, grids, radio groups) are built over it in
// controls/ControlBouw.h.
#pragma once
#include <string>

#include "platform/Controls.h"

namespace platform {

// Where a new control goes: the component that frees it and the parent that
// shows it. A parent alone owns what it shows.
struct TPlek {
  TPlek(TWinControl* ouder) : Eigenaar(ouder), Ouder(ouder) {}  // NOLINT
  TPlek(TComponent* eigenaar, TWinControl* ouder) : Eigenaar(eigenaar), Ouder(ouder) {}
  TComponent* Eigenaar;
  TWinControl* Ouder;
};

// On the parent, owned by the parent's owner (the form the parent is on), or
// by the parent when it has none.
inline TPlek OpVorm(TWinControl* ouder) { return {ouder->Owner() ? ouder->Owner() : ouder, ouder}; }

// Named (an empty name leaves it unnamed), on the parent; the caller sets the
// bounds once what they depend on is set.
template <class T>
T* Plaats(TPlek plek, const std::string& naam) {
  T* c = Create<T>(plek.Eigenaar);
  if (!naam.empty()) c->SetName(naam);
  c->SetParent(plek.Ouder);
  return c;
}

// Named, on the parent at its bounds.
template <class T>
T* Maak(TPlek plek, const std::string& naam, int x, int y, int w, int h) {
  T* c = Plaats<T>(plek, naam);
  c->SetBounds(x, y, w, h);
  return c;
}

// Unnamed, on the parent at its bounds, with the caption when one is given.
template <class T>
T* Maak(TPlek plek, int x, int y, int w, int h, const std::string& tekst = "") {
  T* c = Maak<T>(plek, std::string(), x, y, w, h);
  if (!tekst.empty()) c->SetCaption(tekst);
  return c;
}

// Named, with its caption set before the bounds: a control that sizes itself
// to its text (a label) keeps the bounds given.
template <class T>
T* MaakMetTekst(TPlek plek, const std::string& naam, const std::string& tekst, int x, int y, int w, int h) {
  T* c = Plaats<T>(plek, naam);
  c->SetCaption(tekst);
  c->SetBounds(x, y, w, h);
  return c;
}

}  // namespace platform
