// The layout rules of the van declaration's screen as pure functions of the
// declaration's choices and the results of its check (ControleerUZGB).
#pragma once
#include <string>

#include "store/clientfile/UzgbControle.h"

struct TUzgbIndeling {
  bool Inhoudingsplichtige = false;  // the agent's labels and cells: employee ("1")
  bool TelefoonOndernemer = false;   // the entrepreneur's phone and its choice: "2"
  bool RedenIntrekking = false;      // the reason group: a withdrawal ("2")
  bool Verzenden = false;            // "Verzendbestand maken" enabled
  std::string VerzendTekst;          // the sending reason, else the date window
};

TUzgbIndeling UzgbIndeling(const std::string& gebruiker, const std::string& soort, bool verzendbaar,
                           const TUzgbMeldingen& meldingen);

// Why sending is refused: the missing or wrong data, else the first of the
// client, plate, date and period messages; empty when nothing stands.
std::string UzgbVerzendReden(const TUzgbMeldingen& meldingen);

// The caption of the box "StartZendra", by whether the main frame has the
// sending module loaded.
std::string UzgbStartZendraTekst(bool moduleGeladen);

// The labels of the send step.
inline constexpr const char* UzgbBezigTekst = "Bezig....";
inline constexpr const char* UzgbGeplaatstTekst = "Bestand(en) in Zendra gezet";
inline constexpr const char* UzgbWeigerTekst = "Verzending niet mogelijk: ";
