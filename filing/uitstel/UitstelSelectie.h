// Which clients go into an extension batch: the batch rule of the pass over
// all clients, the test of the clients selected in the client list, the
// counts before a batch, and the checks of the selection and of the sender.
#pragma once
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"

// The batch rule for the record (its status fields already derived): true
// when it goes into the batch (counted in the file); otherwise a client with
// a reason is counted and listed with it, one without reason only counted,
// and a client marked for deletion skipped silently.
bool KlantInUitstelBestand(const TKadConstView& record);
// The selection test: true when the client qualifies; else tekst says why.
bool ControleerKlantUitstel(const TKadConstView& record, std::string& tekst);
// The selection test over the selected records (read without lock): counts
// the qualifying clients and keeps the last one's fiscal number; true when
// any qualifies. Kind 3 gives false at once.
bool TestSelectie(uint8_t soort);
// Over all clients (read without lock, status fields derived without the VA
// computation): counts those the batch rule takes and keeps the last fiscal
// number. Kad is left as it was.
void TelAanwijsposten(int32_t& aantal);
// For the pass over all clients: false (after telling the user) when the
// client file is empty or no client would be taken.
bool ControleerUitstelSelectie();
// The sender's numbers and the feedback choice; false after a warning that
// names what is missing.
bool ControleerVerzender();
