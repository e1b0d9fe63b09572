/*
 * Resets a code item to its start values; the members the header marks as kept survive, so a
 * reused item still holds its earlier contents there.
 */
#include "controls/KorCode.h"

const TCodeWaarde LegeCodeWaarde;

void InitCode(TCode& c) {
  c.Soort = 0;
  c.Code1 = c.Code2 = c.Code3 = "";
  c.Code4 = "";
  c.Omschrijving.clear();
  c.Hulptekst.clear();
  c.Zoekwoorden.clear();
  c.Tekst4.clear();
  c.Tekst6 = std::string(1, '\0');
  c.Getal1 = 0;
  c.Kop1.clear();
  c.ToonTekst1 = 0;
  c.Kop2.clear();
  c.ToonTekst2 = 0;
  c.Getal2 = 0;
  c.Kop3.clear();
  c.ToonTekst3 = 0;
  c.Kop4.clear();
  c.ToonKarakter = 0;
  c.Getal3 = 0;
  c.Kolommen.fill(0);
  c.ToonBedrag.fill(0);
  // Construction leaves these pointers null; from here on each points to an existing value.
  c.Waarden.fill(&LegeCodeWaarde);
  c.Bytes2.fill(0);
  c.Bytes3.fill(0);
  c.Byte6 = 0;
  c.Tekst11.clear();
  c.Byte7 = 0;
  c.Byte8 = 100;
  c.Tekst12.clear();
  c.Tekst13.clear();
  c.Byte9 = 0;
  c.Getal4 = 0;
  c.Getal5 = 1;
  c.Byte10 = 0;
  c.Getal6 = 0;
  c.Byte11 = 0;
}
