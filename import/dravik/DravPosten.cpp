/*
 * Finds one figure of a return in a flat buffer. The year text chooses both the buffer and which
 * of the two item numbers applies, while the column comes from the global DravKolom, so that must
 * be set before the lookup.
 */
#include "import/dravik/DravPosten.h"

#include "platform/core/Exceptions.h"

std::string JaarKeuze = "1";
int32_t DravKolom = 0;

int32_t GeefDravPost(const TDravGebieden& gebieden, int32_t slot, const std::string& jaar, int32_t postVorigJaar,
                     int32_t postDitJaar) {
  const TDravPostBuffer* buffer;
  int32_t item;
  if (jaar == "2") {
    buffer = &gebieden.PostenDitJaar;
    item = postDitJaar;
  } else if (jaar == "1") {
    buffer = &gebieden.PostenVorigJaar;
    item = postVorigJaar;
  } else {
    throw platform::Exception("Geen geldig jaar in interne functie");
  }
  // Tested before the ranges, so an item below 1 gives 0 even with a bad slot or column.
  if (item < 1) return 0;
  if (item > DravPostItems || slot < 0 || slot >= DravPostSlots || DravKolom < 0 || DravKolom >= DravPostKolommen)
    throw platform::ERangeError("Item " + std::to_string(item) + " in slot " + std::to_string(slot) + " van kolom " +
                                std::to_string(DravKolom) + " bestaat niet");
  // Columns hold slots and slots hold items, counted from 1. With 12 slots of 1000 items, column
  // 1, slot 2, item 5 is at 12000 + 2000 + 4 = 14004.
  return buffer->Waarden[static_cast<size_t>(DravKolom * DravPostSlots * DravPostItems + slot * DravPostItems +
                                             item - 1)];
}

std::string JaTekst(int32_t waarde) { return waarde != 0 ? "j" : ""; }
