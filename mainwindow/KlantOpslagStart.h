// The client store at start-up: the folder settings from the program section
// of the settings file, the client file opened and kept open (created when it
// does not exist yet) and the list index; closed again at shut-down.
#pragma once
#include <string>

class TTressomaINI;

// Fills UitstelMap, IndexMap and KantoorMap from "Dir_Uitstel", "Dir_Lokaal"
// and "Dir_Kantoor"; an empty key gets a folder under the settings root, which
// is made and written back. Opens the client file and the index; false (after
// the store has shown its message) when either cannot be opened.
bool StartKlantOpslag(TTressomaINI& ini);
void StopKlantOpslag();

// After the storage-folder dialog: the held client is written back with
// unlock (when the file holds records), the lock state cleared, and the
// client file and the index closed and opened again from the (possibly new)
// folders; false when either cannot be opened (reported).
bool HeropenKlantOpslag();

// When this workstation holds the lock on the current client: Kad written
// back with unlock and KlantGelocked cleared (when the write failed and
// was reported the lock flag stays); otherwise nothing.
void SchrijfEnUnlockKlant();
