// The printout "Berekening belastingrente" and the texts it shares with the
// calculator: the heading of the assessment and the filing word. A print
// routine of the report engine, run through VoerAfdrukUit.
#pragma once
#include <string>

// "Positieve"/"Negatieve", the kind of assessment and the tax, at most 70
// characters; empty for an unknown type.
std::string AanslagOmschrijving();
// "verzoek" for type 1, "aangifte" for 2 and 3, else empty.
std::string SoortIndiening();
void PrintBelastingrente();
