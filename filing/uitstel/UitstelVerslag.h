// The send reports of an extension batch, through the report engine: the
// send-file report with the clients in and out of the batch by reason, the
// consultant page, the short header of the multi-client dialog and its two
// listings, and the RTF document of a file's report for the outbox.
#pragma once
#include "platform/core/StringList.h"

// The heading of the clients that were sent but could not be marked as requested.
inline constexpr const char* UitstelNietGemarkeerdKop =
    "Verzonden, maar NIET als aangevraagd gemarkeerd (klant was in gebruik):";

// The report of the current file as RTF lines in `verslag` (its contents
// replaced): the consultant page when the send-file dialog runs the batch,
// else LijstVerslag16. The print settings take their defaults; the RTF
// writer's documents are dropped and it writes to files again afterwards,
// also after an error.
void MaakUitstelVerslag(platform::TStringList& verslag);

// The print routines, run inside a print job.
void UitstelVerslag();
void ConsulentInfo();
void UitstelVerslagKop();
// The header, then every line of the first (16) or second (17) free-text
// list as its own block.
void LijstVerslag16();
void LijstVerslag17();
