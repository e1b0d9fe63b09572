// The van declaration's own send fields in the client record: its run number
// (the client's sequence number of van messages), its status (2 waiting for
// acknowledgement), its message identification and its sent date. The first
// three lie in free items of the VA item arrays, the date in UzgbDatum.
#pragma once
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"

inline constexpr int32_t UzgbRunnummerItem = 1518;  // VaIbBedrag
inline constexpr int32_t UzgbStatusItem = 1519;     // VaIbBedrag
inline constexpr int32_t UzgbBerichtIdItem = 2010;  // VaTekst50

inline KadInt UzgbRunnummer(TKadRecord& r) { return r.VaIbBedrag(UzgbRunnummerItem); }
inline int32_t UzgbRunnummer(const TKadConstView& r) { return r.VaIbBedrag(UzgbRunnummerItem); }
inline KadInt UzgbStatus(TKadRecord& r) { return r.VaIbBedrag(UzgbStatusItem); }
inline int32_t UzgbStatus(const TKadConstView& r) { return r.VaIbBedrag(UzgbStatusItem); }
inline KadTekst UzgbBerichtId(TKadRecord& r) { return r.VaTekst50(UzgbBerichtIdItem); }
inline std::string UzgbBerichtId(const TKadConstView& r) { return r.VaTekst50(UzgbBerichtIdItem); }
