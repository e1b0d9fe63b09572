// The printout "Berekening heffingsrente": the amount, the two dates and one
// row per period with interest, with a total when more than one row printed.
// A print routine of the report engine, run through VoerAfdrukUit.
#pragma once

void PrintHeffingsrente();
