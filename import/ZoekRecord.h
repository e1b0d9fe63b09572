// Looking a client up in the client file by its key (the nine digits of its
// BSN or fiscal number) during an import or conversion run.
#pragma once
#include <cstdint>
#include <string>

// With herindexeren, first rebuilds ZoekRecordLijst from the client file:
// the key of every record with its 1-based number (the first record of a key
// wins; a record without digits in its number has no key); the file's
// position is kept. Then the 1-based record of NegenCijfers(sleutel), 0 when
// the key is empty or absent. It only looks up: a client appended by the run
// is entered by RegistreerZoekSleutel once it is written, so a key answered
// No or never written does not stand for a record. `extra`, the number of
// records the caller appended in this run, is kept for the callers and not
// needed for the lookup. Raises platform::EInOutError on a read error.
int32_t ZoekRecordNummer(bool herindexeren, const std::string& sleutel, int32_t extra);

// Enters NegenCijfers(sleutel) for the client just appended at 1-based record
// `recordNummer`; nothing for an empty key or one already in the list.
void RegistreerZoekSleutel(const std::string& sleutel, int32_t recordNummer);
