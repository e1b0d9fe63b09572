#include "screens/KlantSchermen.h"

#include "mainwindow/KlantSchermKlassen.h"
#include "platform/core/Classes.h"

namespace {

template <class T>
TSchermKlasse Klasse() {
  return [](platform::TComponent* eigenaar) -> TKorSubForm* { return platform::Create<T>(eigenaar); };
}

}  // namespace

void RegistreerKlantSchermen() {
  TKlantSchermKlassen& klassen = KlantSchermKlassen();
  // One line per screen: klassen[static_cast<size_t>(TKlantScherm::...)] = Klasse<TsubFrm...>();
  (void)klassen;
}
