// The status lists applied to the client file: a message's status from the
// sending module gives the client's VA status and dates or its return-sent
// date, through the client store's sent-return routines. Also placing a new
// status record in the waiting list and the text view of that list.
#pragma once
#include <cstdint>
#include <string>

#include "filing/sending/StatusRec.h"
#include "platform/core/StringList.h"

// The client status of a module status (1 sent, 2 waiting for acknowledgement,
// 3 failed); 0 when the status leaves the client alone.
int32_t KlantStatusVanModuleStatus(uint8_t status);

// Appends the record to the waiting list, first removing the entries of the
// same message (for records with a kind and a message-id ProgramID). Reports
// its own errors.
bool StatusRecInStatusLijstZetten(const TStatusRec& record);

// The lines of the waiting list as fixed-width text, and showing them in the
// results window under "Voor verzending gereedstaande aangiften".
void TeVerzendenAangiftenTekst(platform::TStringList& regels);
void ToonTeVerzendenAangiften();

// True when the client file exists (its folder read from the settings when
// the client store has none and a main window exists).
bool UitstelBestandGevonden();

// Applies one record to the client file: true when a client was changed;
// `afgehandeld` tells that the record may leave the Processing list.
bool VerwerkStatusRec(const TStatusRec& record, bool& afgehandeld);
// The Processing list applied and its handled records removed; an emptied
// list is deleted with its lock file. True when any client changed.
bool VerwerkProcessingLijst();
// A list applied without lock and without change; true when any client changed.
bool UpdateStatussenUitLijst(const std::string& bestand);

// At start-up: the Processing list, when the client file exists.
bool UpdateVerwerkteAangifteStatussen();
// The repairs: the Archive, Sent and Accepted lists, then the Processing list.
bool UpdateAlleAangifteStatussen();
// The repairs: clears the dates of every client named in the Archive, Sent
// and Accepted lists.
void VerwijderAangifteDatumsVeltra(const std::string& bestand);
void VerwijderAlleAangifteDatums();
