#include "screens/KlantSchermen.h"

#include "mainwindow/KlantSchermKlassen.h"
#include "platform/core/Classes.h"
#include "screens/SubFrmUitstel.h"

namespace {

template <class T>
TSchermKlasse Klasse() {
  return [](platform::TComponent* eigenaar) -> TKorSubForm* { return platform::Create<T>(eigenaar); };
}

}  // namespace

void RegistreerKlantSchermen() {
  TKlantSchermKlassen& klassen = KlantSchermKlassen();
  klassen[static_cast<size_t>(TKlantScherm::Uitstel)] = Klasse<TsubFrmUitstel>();
}
