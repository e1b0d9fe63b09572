/*
 * Converts amount texts by parsing them, multiplying by a rate and writing the product with a
 * decimal comma; both directions share one routine and differ only in the factor.
 */
#include "framework/yxAlgAll.h"

#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"

std::string Valutaconversie(const std::string& bedrag, int decimalen, long double factor) {
  if (bedrag.empty()) return bedrag;
  try {
    return FloatNaarStr(decimalen, ',', factor * StrNaarFloat(bedrag));
  } catch (const platform::EConvertError&) {
    return bedrag;
  }
}

std::string EuroNaarGulden(const std::string& bedrag, int decimalen) {
  return Valutaconversie(bedrag, decimalen, EuroKoers);
}

std::string GuldenNaarEuro(const std::string& bedrag, int decimalen) {
  return Valutaconversie(bedrag, decimalen, EuroKoersReciprook);
}
