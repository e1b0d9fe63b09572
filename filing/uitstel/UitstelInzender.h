// What the two extension send dialogs share without a window: the contact as
// the dialogs show it, the checks of the contact and of an early creation
// date, the office's Becon number taken over by the contact, and the names
// and start folder of the feedback files.
#pragma once
#include <string>

// The day before which an extension file may not be sent: 1 March 2022.
inline constexpr const char* UitstelVerzendbaarVanaf = "01032022";

// The contact's name (initials, prefix, surname joined), or "*** Vul naam
// in ***" when all three are empty; at most 60 characters.
std::string UitstelContactNaamTekst();
// When the contact's Becon number is empty it becomes the office's.
void NeemKantoorBeconOver();
// The office's fiscal number for extension requests as nine digits, stored.
void NormaliseerUitstelBsn();
// The contact's name parts and phone must be filled: false after the
// warning that names the first one missing.
bool ControleerUitstelContact();
// A creation date (ddmmyyyy) before 1 March 2022 asks whether to go on
// (`werkwoord`: "mag niet" in the send-file dialog, "kan" in the
// multi-client dialog); true to go on.
bool BevestigVroegeAanmaak(const std::string& aanmaakDatum, const std::string& werkwoord);

// The feedback file of a type: "1" "BCNUIT21.001", "2" "BCNMG121.001",
// "3" "BCNMG221.001", "4" "BCNNOA21.001"; empty for any other.
std::string TerugkoppelBestandsnaam(const std::string& type);
// Where the feedback is first looked for: the last drive of the drive
// mapping (its mount point, with "/"); "/" when the mount table cannot be read.
std::string TerugkoppelStartMap();
