// The dialogs the main window's menu opens that live above the main window
// (the sending road, the filing schedule, the settings files). Each is
// registered by the program at start-up, before the main window is made; its
// menu item stays disabled while nothing is registered for it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

class TKorHoofdForm;

enum class TMenuDialoog {
  UitstelAlleKlanten,   // "Alle klanten: Uitstel aanvragen": the page number as data
  UitstelSelectie,      // "Geselecteerde klant(en): Uitstel aanvragen": data 0, over SelectieBoven .. SelectieOnder
  Inleverschema,        // "Inleverschema - handmatig"
  Instellingenbestanden // "Instellingenbestanden"
};
inline constexpr int AantalMenuDialogen = 4;

// Shows the dialog modally over the main window with the data value.
using TMenuDialoogOpener = std::function<void(TKorHoofdForm& hoofd, int32_t data)>;

// The registered openers; an empty one: not there.
std::array<TMenuDialoogOpener, AantalMenuDialogen>& MenuDialogen();
void RegistreerMenuDialoog(TMenuDialoog dialoog, TMenuDialoogOpener opener);
bool MenuDialoogAanwezig(TMenuDialoog dialoog);
// All empty again (the tests' fixtures).
void HerstelMenuDialogen();

// The three of these dialogs that live with the main window: the extension
// send dialogs and the settings files.
void RegistreerHoofdvensterDialogen();
