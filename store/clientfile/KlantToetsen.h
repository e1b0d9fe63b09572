// Tests on a client record that the status rules, the lists and the screens
// share: scheme and extension, motivation, periods, the tax-office filter of
// list passes and whether the VA data is filled. They read Kad unless a record
// is passed.
#pragma once
#include <string>

#include "platform/core/ShortString.h"
#include "store/record/KadRecord.h"

// The tax-office filter of list passes; empty: no filter.
extern platform::ShortString<255> GekozenInspectie;

// UitstelRegeling is "p", "a" or "e", in either case.
bool InUitstelregeling(const TKadConstView& record);
// UitstelStatus 2, 4 or 5.
bool UitstelVerkregen(const TKadConstView& record);
// Kad's extension until `datum` is shortened and still open: nothing received
// yet and the shortened-extension mark (VaIbBedrag 1417) at most 2.
bool OpenstaandVoorUitstelDatum(const std::string& datum);
// The same for a record that need not be Kad.
bool OpenstaandVoorUitstelDatum(const TKadConstView& record, const std::string& datum);
// The four motivation lines (VaTekst35 3086 - 3089), each trimmed, are not all empty.
bool HeeftMotivering(const TKadConstView& record);
// More than one employment or benefit (VaIbBedrag 1374 + 1255).
bool MeerdereDienstbetrekkingen();
bool MeerdereDienstbetrekkingen(const TKadConstView& record);
// No end of the premium periods 1 and 2 lies before its start.
bool PremiePeriodesGeldig();
// The same for the military period (Periode 3).
bool MilitairPeriodeGeldig();
// No filter, or the record's tax office up to its "/" equals the filter,
// both trimmed, without regard to case.
bool InGekozenInspectie(const TKadConstView& record);

bool VaVpbGevuld();
bool VaIbGevuld();
// Always false.
bool VaIbOnderdeelLeeg();
bool VaIbBox1Gevuld();
bool VaIbKortingenGevuld();
bool VaIbPremiesGevuld();
