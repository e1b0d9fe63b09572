// Look-up of fields by name and the texts of field references and range errors.
#include "store/record/KadVeld.h"

#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

// Compares exactly, including upper and lower case, and gives nullptr for an unknown name, so
// callers must test the result.
const TKadVeld* ZoekKadVeld(std::string_view naam) {
  for (const TKadVeld& v : KadVeldTabel)
    if (naam == v.naam) return &v;
  return nullptr;
}

// `dimensie` counts from 0 and must be one the field has, since it selects the bounds quoted in
// the message.
void KadIndexFout(const TKadVeld& veld, int32_t dimensie, int32_t index) {
  const TKadDim& d = veld.dim[dimensie];
  throw platform::ERangeError("Index " + platform::IntToStr(index) + " buiten het bereik van " + veld.naam + " (" +
                              platform::IntToStr(d.eerste) + ".." + platform::IntToStr(d.laatste) + ")");
}

void KadIndexAantalFout(const TKadVeld& veld, int32_t aantal) {
  throw platform::ERangeError(std::string(veld.naam) + " heeft " + platform::IntToStr(veld.dimensies) +
                              " indexen, niet " + platform::IntToStr(aantal));
}

// Gives the bare name for a single field and adds the indexes otherwise, as in
// "Wereldinkomen[1,43,127]".
std::string TKadVeldRef::Tekst() const {
  std::string s = veld_->naam;
  for (int32_t d = 0; d < veld_->dimensies; ++d) s += (d == 0 ? "[" : ",") + platform::IntToStr(index_[d]);
  if (veld_->dimensies > 0) s += "]";
  return s;
}
