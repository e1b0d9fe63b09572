// Builders of report line parts: aligned fields, amount and number fields,
// rules, shading, headings, currency signs and the page number. They return a
// text and print nothing.
#pragma once
#include <cstdint>
#include <string>

std::string LinksUitlijnen(const std::string& tekst, int breedte);
std::string RechtsUitlijnen(const std::string& tekst, int breedte);
std::string LinksVeldKort(const std::string& tekst, int breedte);
std::string RechtsVeldKort(const std::string& tekst, int breedte);
std::string VulVeld(char teken, int aantal);
std::string ArceerVeld(const std::string& tekst);
std::string MaakArceerLabel(const std::string& label, int breedte);
std::string JaNeeTekst(bool ja);
std::string ArceerJaNee(bool ja);
std::string StreepTekst(char teken, int breedte);
std::string PlusStreepTekst();
std::string TotaalStreepTekst();

// The label left-aligned to column - 1 and the value right-aligned in the
// amount width; a longer value shifts into the label so that it still ends at
// column - 1 + BedragWijdte.
std::string LabelMetWaarde(const std::string& label, const std::string& waarde, int kolom);

// An amount in whole euros, BedragWijdte wide, with the currency sign when
// ValutaInBedrag is on and there is room; blank for 0 when NulBlanco is on.
std::string BedragVeld(int64_t bedrag);
// A number with decimals and thousands points where they fit.
std::string GetalVeld(int breedte, int decimalen, bool blancoNul, long double getal);

// The currency sign of the code (0..6) in the current sign mode.
std::string ValutaTeken(int code);

// A heading: the font code of the level, a left field and the standard font.
std::string MaakKop(const std::string& tekst, int niveau);

// Replaces the first "###" by the page number right-aligned in 3 characters.
void VulPaginaNummerIn(std::string& regel, int pagina);
