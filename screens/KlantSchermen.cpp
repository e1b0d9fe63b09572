/*
 * Connects the main window to the client screens and menu dialogs by storing a factory per screen,
 * indexed by TKlantScherm, and by registering the dialogs.
 */
#include "screens/KlantSchermen.h"

#include "mainwindow/KlantSchermKlassen.h"
#include "mainwindow/MenuDialogen.h"
#include "platform/core/Classes.h"
#include "screens/DlgInlev.h"
#include "screens/FrmGegVPB.h"
#include "screens/FrmToeslagen.h"
#include "screens/SubFrmGegIB.h"
#include "screens/SubFrmUitstel.h"
#include "screens/UzgbScherm.h"

namespace {

// Gives a captureless function for one screen type; no screen is made until that function is
// called with an owner.
template <class T>
TSchermKlasse Klasse() {
  return [](platform::TComponent* eigenaar) -> TKorSubForm* { return platform::Create<T>(eigenaar); };
}

}  // namespace

void RegistreerKlantSchermen() {
  TKlantSchermKlassen& klassen = KlantSchermKlassen();
  // One line per screen: klassen[static_cast<size_t>(TKlantScherm::...)] = Klasse<TsubFrm...>();
  klassen[static_cast<size_t>(TKlantScherm::VaVpb)] = Klasse<TsubFrmGegVPB>();
  klassen[static_cast<size_t>(TKlantScherm::Toeslagen)] = Klasse<TsubFrmToeslagen>();
  klassen[static_cast<size_t>(TKlantScherm::Uzgb)] = Klasse<TsubFrmUZGB>();
  klassen[static_cast<size_t>(TKlantScherm::Uitstel)] = Klasse<TsubFrmUitstel>();
  klassen[static_cast<size_t>(TKlantScherm::VaIb)] = Klasse<TsubFrmGegIB>();
}

void RegistreerMenuDialogen() {
  RegistreerHoofdvensterDialogen();
  // The number passed along is ignored, as this dialog needs only the main window.
  RegistreerMenuDialoog(TMenuDialoog::Inleverschema, [](TKorHoofdForm& h, int32_t) { ToonInleverschema(&h); });
}
