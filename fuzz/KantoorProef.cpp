/*
 * Writes the same bytes as the office file and as the label preferences, reads both into their
 * globals and runs the address and inspection functions over the result.
 */
#include <string>

#include "fuzz/BestandsProeven.h"
#include "fuzz/ProefMap.h"
#include "store/clientfile/KantoorGegevens.h"

TKantoorProef LeesKantoorProef(const uint8_t* data, size_t grootte) {
  TKantoorProef proef;
  KantoorMap = ProefMap("kantoor");
  SchrijfProefBestand(KantoorMap + KantoorBestand, data, grootte);
  SchrijfProefBestand(KantoorMap + LabelVoorkeurenBestand, data, grootte);
  // This global survives between inputs, so it is reset lest regels report an earlier one.
  LabelVoorkeuren = TLabelVoorkeuren{};
  LeesKantoorEnVoorkeuren();
  // Set without a test: it says only that the read came back.
  proef.gelezen = true;
  const TKantoorGegevens& k = KantoorGegevens;
  for (const std::string& s : {k.KantoorNaam1.Str(), k.BezoekStraat.Str(), k.PostPlaats.Str(), k.BeconNummer.Str(),
                               k.NotarisNummer.Str(), k.ContactVoorletters.Str(), k.ContactAchternaam.Str(),
                               k.Contact2Tussenvoegsels.Str(), k.Inspectie1Naam.Str(), k.Inspectie2Naam.Str()})
    if (!s.empty()) ++proef.gevuld;
  proef.regels = LabelVoorkeuren.AantalRegels;
  std::string regel;
  // The results are dropped, as these calls only have to cope with whatever was read.
  KantoorBezoekAdresRegel(regel);
  KantoorPostAdresRegel(regel);
  KantoorBeconNummer(regel);
  InspectieLijstIndex1();
  InspectieLijstIndex2();
  return proef;
}
