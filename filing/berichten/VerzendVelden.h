// Where the send status of the VA and allowance messages lies in a client
// record: the message counter and the id of the last message, kept by the
// message builders, and the VA status that the status lists update.
#pragma once
#include <cstdint>

// VA (income and corporate tax): the counter is VaIbBedrag 1242, the id
// VaTekst35 3055, the status VaIbBedrag 1152 and the send date VaVerzonden.
// The year copy clears all four.
constexpr int32_t VaBerichtTellerItem = 1242;
constexpr int32_t VaBerichtIdItem = 3055;
constexpr int32_t VaStatusItem = 1152;
// The VA status values.
enum : int32_t { VaStatusVerzonden = 1, VaStatusWachtOpBevestiging = 2, VaStatusMislukt = 3 };

// Allowances: the counter is ToeslagBedrag 9080, the id of the last message
// ToeslagTekst 8040 (ids are at most 35 characters).
constexpr int32_t ToeslagBerichtTellerItem = 9080;
constexpr int32_t ToeslagBerichtIdItem = 8040;

// The longest message id the client record keeps.
constexpr int BerichtIdLengte = 35;
