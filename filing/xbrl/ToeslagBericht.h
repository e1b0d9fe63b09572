// The allowance messages (return kind 17) of one client record: the person's
// fiscal number, the message id and period number of a kind, the builder
// parameters and the whole build, as the send dialog makes them.
#pragma once
#include <cstdint>
#include <string>

#include "filing/xbrl/ToeslagBerichtBron.h"
#include "filing/xbrl/XbrlBase.h"
#include "filing/xbrl/XbrlParams.h"
#include "platform/core/StringList.h"

// The BSN a message is about (NegenCijfers, at most 9 characters): for an
// income message (kind 14) of the partner (person 9) or of co-resident 1 - 5
// that person's, else the client's own.
std::string ToeslagFiscaalNummer(const TKadConstView& record, int32_t soort, int32_t persoon);

// The fiscal number + "T" + "22" + the run number in two digits + the message
// code of the kind (id code, the person code for kinds 11, 12 and 14, the
// record number for kind 9); at most 35 characters.
std::string ToeslagBerichtId(const TKadConstView& record, int32_t run, int32_t soort, int32_t persoon,
                             int32_t opvangNr);

// The period number of the message record: the kind; person + 20, 30 or 40 for
// kinds 11, 12 and 14; record + 50 for kind 9.
int32_t ToeslagPeriodeNummer(int32_t soort, int32_t persoon, int32_t opvangNr);

// Kind 17 for the fiscal number: 2022-01-01 to 2022-12-31, the years "2021"
// and "2022".
TXParams ToeslagParams(const std::string& fiscaalNummer);

// Start, the cube TToeslagWriter and Finish: true when the instance was
// appended to uit; false when a writer failed (the builder's Meldingen say
// why). The parameters and the source must outlive the builder's use of them.
// Raises what the builder raises.
bool BouwToeslagBericht(TXBuilderCust& builder, TXParams& params, const TToeslagBerichtBron& bron,
                        platform::TStringList& uit);
