// The VA income-tax change request (return kind 7) of one client record: its
// builder parameters, its cubes in their fixed order and the whole build, as
// the send dialog and the duplicate check make it.
#pragma once
#include <cstdint>

#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/XbrlBase.h"
#include "filing/xbrl/XbrlParams.h"
#include "platform/core/StringList.h"

// Kind 7 of the generation: the client's and the partner's BSN (NegenCijfers;
// the partner's empty when there is none), 2022-01-01 to 2022-12-31, the
// years "2021" and "2022".
TXParams VaIbParams(const TKadConstView& record, int16_t generatie = 3);

// The ten declarant cubes and, when the parameters have a partner number, the
// five partner cubes, in the order of the message.
void VoegVaIbCubesToe(TXBuilderCust& builder, const TXParams& params, const TVaBerichtBron& bron);

// Start, the cubes and Finish: true when the instance was appended to uit;
// false when a writer failed (the builder's Meldingen say why). The
// parameters and the source must outlive the builder's use of them. Raises
// what the builder raises.
bool BouwVaIbBericht(TXBuilderCust& builder, TXParams& params, const TVaBerichtBron& bron,
                     platform::TStringList& uit);
