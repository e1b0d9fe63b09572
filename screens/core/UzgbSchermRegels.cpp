/*
 * Translates the declaration's choices and check messages into plain screen settings and texts,
 * without touching a screen.
 */
#include "screens/core/UzgbSchermRegels.h"

TUzgbIndeling UzgbIndeling(const std::string& gebruiker, const std::string& soort, bool verzendbaar,
                           const TUzgbMeldingen& m) {
  TUzgbIndeling i;
  i.Inhoudingsplichtige = gebruiker == "1";
  i.TelefoonOndernemer = gebruiker == "2";
  i.RedenIntrekking = soort == "2";
  i.Verzenden = verzendbaar;
  // Klant, Kenteken and Datum messages do not appear here; UzgbVerzendReden does consider them.
  i.VerzendTekst = m.Gegevens.empty() ? m.Periode : m.Gegevens;
  return i;
}

std::string UzgbVerzendReden(const TUzgbMeldingen& m) {
  // The order is the priority: the first non-empty message wins.
  for (const std::string* t : {&m.Gegevens, &m.Klant, &m.Kenteken, &m.Datum, &m.Periode})
    if (!t->empty()) return *t;
  return {};
}

std::string UzgbStartZendraTekst(bool moduleGeladen) {
  return moduleGeladen ? "Zendra starten na aanmaken bestand" : "Lijst te verzenden bestanden tonen na aanmaken bestand";
}
