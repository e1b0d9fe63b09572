/*
 * Keeps one table, built by Begin at the first call of KlantSchermKlassen, so that registering a
 * page does not depend on the order of static initialisation.
 */
#include "mainwindow/KlantSchermKlassen.h"

#include "mainwindow/lijst/KlantLijst.h"

namespace {
TKlantSchermKlassen Begin() {
  TKlantSchermKlassen t;
  t[static_cast<size_t>(TKlantScherm::Klantenlijst)] = [](platform::TComponent* o) -> TKorSubForm* {
    return platform::Create<TsubFrmKlantLijst>(o);
  };
  return t;
}
}  // namespace

TKlantSchermKlassen& KlantSchermKlassen() {
  static TKlantSchermKlassen tabel = Begin();
  return tabel;
}

void HerstelKlantSchermKlassen() { KlantSchermKlassen() = Begin(); }
