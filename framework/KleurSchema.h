// The fifteen scheme colours every window, control and printout of the
// system reads, and the colour schemes that fill them. The colours hold
// their start values until the main window applies the colour scheme in force.
#pragma once
#include <array>
#include <cstdint>

#include "platform/Graphics.h"

extern platform::TColor KleurAchtergrond;    // windows and pages, card boxes, a pressed special button
extern platform::TColor KleurInvoer;         // input fields: grids, combo and list boxes, spin edits, check lists
extern platform::TColor KleurVlak;           // read-only cells, controls on a coloured rectangle
extern platform::TColor KleurVast;           // fixed grid cells, the navigation tree
extern platform::TColor KleurRand;           // grid and radio-group borders, header edge
extern platform::TColor KleurTab;            // header tab, tool-bar gradient high
extern platform::TColor KleurTabUit;         // disabled header tab, tool-bar gradient low
extern platform::TColor KleurTekst;          // text of labels, controls, grids and lines
extern platform::TColor KleurGrijs;          // grey (disabled) text
extern platform::TColor KleurKop;            // heading labels
extern platform::TColor KleurLink;           // link labels
extern platform::TColor KleurAttentie;       // attention labels
extern platform::TColor KleurMuisOver;       // mouse-over text of labels, special buttons and check lists
extern platform::TColor KleurSelectie;       // selection background
extern platform::TColor KleurSelectieTekst;  // selection text

// The colour that forms give their button panels.
extern platform::TColor PaneelKleur;

// The fifteen colours in the order above.
using TSchemaKleuren = std::array<platform::TColor, 15>;

// The colours of scheme `letter` ("G", "N", "W", "Z", "S", "R") on a screen of
// more than 8 bits per pixel or of at most 8; "R" by the read-only reason (2:
// in use by someone else, any other: locked), "S" from the system colours as
// plain RGB values. False for any other letter.
bool GeefSchemaKleuren(char letter, bool meerDan8Bits, uint8_t alleenLezenReden, TSchemaKleuren& kleuren);
// The global colours in the order above.
TSchemaKleuren HuidigeSchemaKleuren();
void ZetSchemaKleuren(const TSchemaKleuren& kleuren);
