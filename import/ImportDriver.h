// The steps that the Dravik and Solmer drivers share for one client: the
// import kind of the dialog's choices, the decision to add or overwrite with
// its question, reading the record to overwrite, and writing the client into
// the client file. They work on Kad.
#pragma once
#include <cstdint>
#include <string>

// The kind (ImportNaw .. ImportNiets) of a purpose and its parts: "u" with
// "n" names and addresses, "u" with "p" and "v" with "p" both, "v" with "c"
// figures; anything else nothing.
uint8_t BepaalImportSoort(const std::string& doel, const std::string& uitstelDeel, const std::string& vaDeel);

// Starts the count of the run's appends (the driver's first return).
void BeginImportRun();
// The records appended since BeginImportRun.
int32_t ToegevoegdInRun();

// Whether the client of the key is to be written: added when gevonden is 0,
// else overwritten. Purpose "u" adds an unknown client and asks before
// overwriting a known one; "v" overwrites a known client and asks before
// adding an unknown one, which then takes name, address and figures
// (importSoort 2). The question begins with `wie` ("BSN " + key). Sets
// OverschrijfTekst; Yes to all and No to all answer the run's later
// questions; Abort or closing the box sets StopVerwerking.
bool BeslisImport(const std::string& doel, int32_t gevonden, const std::string& wie, uint8_t& importSoort,
                  bool& neeVoorAlles, bool& jaVoorAlles);

// Kad := the client file's 1-based record `recordNummer`; raises
// platform::EInOutError when it cannot be read.
void LeesTeOverschrijvenKlant(int32_t recordNummer);

// Writes Kad as a new client (gevonden 0: at the end of the file) or over
// record `gevonden`: the status fields recomputed, its own index set. A
// position at the file's limit shows the too-large message; that and a
// failed write set StopVerwerking and give false. On success `aantal` goes up
// by one; an appended client's key is entered for the run's later lookups,
// an overwritten client gets a line in OverschrijfLijst (record number in 10,
// key in 11 characters, name).
bool SchrijfImportKlant(int32_t gevonden, const std::string& sleutel, int32_t& aantal);
