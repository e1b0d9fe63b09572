// Placing a message in the sending module's outbox: the message under its id
// in the to-send folder, its send report in the report folder, and its status
// record in the waiting list (or, for the database version of the module when
// asked, a status file beside the message).
#pragma once
#include <string>

#include "filing/sending/StatusRec.h"
#include "filing/sending/VerzendRec.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

// True when the storage areas can be read, or else when the to-send folder is
// set and can be written; `melding` holds the reason (also when reading the
// storage areas failed but the to-send folder works). Within a settings pass
// (TInstellingenDoorloop) the first answer holds for the whole pass.
bool CheckZendra(std::string& melding);

// The status record of a message record as the placement builds it (Soort
// already derived).
TStatusRec MaakStatusRec(const TVerzendRec& rec);
// Kind 0 derived from the ProgramID: payroll tax 2, VAT supplement 9,
// intra-community 5, VAT 3; other kinds keep their value.
int32_t AfgeleideSoort(int32_t soort, int32_t programID);
// The tax number of the return by its kind, at most 22 characters.
std::string BelastingNummerVan(const std::string& fiNummer, int32_t soort, int32_t periodenummer);

// The placement itself; `tekst` ends as the remark (success) or the reason
// (failure). A failure removes the files it saved.
bool PlaatsInZendra(TVerzendRec rec, const platform::TStringList& bericht, platform::TStream& verslag,
                    std::string& tekst);
// Places one message and reports the outcome through MeldFout: nothing on a
// plain success, "Verzending in Zendra geplaatst." with a remark, "Fout in
// ZetInZendra" with the reason on failure. True on success.
bool ZetInZendra(const TVerzendRec& rec, const platform::TStringList& bericht, const platform::TStringList& verslag);

// The status file of a message in the to-send folder, and writing it.
std::string StsBestandsNaam(const std::string& berichtID);
void SchrijfStsBestand(const TStatusRec& rec, const std::string& berichtIDPartner);
