// The folder settings of the client store: the folder of this year's client
// file "UitSchat.21" and of last year's, the drive, the choice of the standard
// extension date, the stop flag of the conversion and import jobs, and the
// local folder of the list index.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"

// Folders are held with a trailing "/".
extern platform::ShortString<255> UitstelMap;
extern platform::ShortString<255> UitstelMapVorigJaar;
extern platform::ShortString<255> IndexMap;
// A drive letter has no meaning on Linux; empty unless a dialog sets it.
extern platform::ShortString<1> UitstelStation;
// 0: the standard extension date is the date with extension; 1: without.
extern int32_t UitstelDatumKeuze;
// The stop request of the year conversion and the imports: cleared when a job
// starts, set by its Stop buttons, an abort answer or a failed write.
extern uint8_t StopVerwerking;

inline constexpr const char* UitstelBestandNaam = "UitSchat.21";
inline constexpr const char* UitstelBestandNaamVorigJaar = "UitSchat.20";
inline constexpr const char* IndexBestandNaam = "UitSchat21.UIN";

// The full path of the client file: UitstelMap + "UitSchat.21".
std::string UitstelBestandsnaam();
// Empties the folders of the client files and UitstelStation (not IndexMap).
void WisMapInstellingen();
