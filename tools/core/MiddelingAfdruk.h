// The one-page report of the averaging calculator, a print routine for
// VoerAfdrukUit: the figures of MiddelingGegevens for its period.
#pragma once

void PrintMiddeling();
