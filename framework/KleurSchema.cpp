#include "framework/KleurSchema.h"

platform::TColor KleurAchtergrond = 0xF6F6F6;
platform::TColor KleurInvoer = 0xFFFFFF;
platform::TColor KleurVlak = 0xE0E0E0;
platform::TColor KleurVast = 0xD0D0D0;
platform::TColor KleurRand = 0x908070;
platform::TColor KleurTab = 0xE0E0E0;
platform::TColor KleurTabUit = 0xA0A0A0;
platform::TColor KleurTekst = 0x000000;
platform::TColor KleurGrijs = 0x808080;
platform::TColor KleurKop = 0x800000;
platform::TColor KleurLink = 0xFF0000;
platform::TColor KleurAttentie = 0x000080;
platform::TColor KleurMuisOver = 0xFF0000;
platform::TColor KleurSelectie = 0xB0B0B0;
platform::TColor KleurSelectieTekst = 0x000000;

platform::TColor PaneelKleur = 0xF6F6F6;
