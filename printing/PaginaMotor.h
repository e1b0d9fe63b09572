// The page engine: the block buffer and the block rule that breaks pages, the
// page header with its page numbers, the end of a page per output kind, and
// the passing of finished lines to the open output.
#pragma once
#include <functional>
#include <string>

// Empties the block buffer.
void LeegRegelBuffer();
// Empties the page header and restarts the page numbering.
void ResetPaginaKop();
// Adds a header line (margin + normalised text); beyond 7 lines nothing.
void VoegPaginaKopToe(const std::string& tekst);
void ZetKolommen(int k1, int k2, int k3, int k4, int titelWijdte);

// Appends a finished line to the block buffer; a full buffer is printed.
void BufferRegel(const std::string& regel);

// Prints the buffered lines as one block (the block rule).
void PrintBlok();
void PrintBlokEnSluitPagina();
void EindePagina();
// Lines still free on the page, spacer lines counted as a third.
int VrijeRegels();
// The number of buffered lines to print on this page before the break.
int BepaalSplitsing();
// The top of a page: top margin and header lines, once per page.
void PrintPaginaKop();

// Passes a finished line to the open output. An output error aborts the job
// and is reported once; the job then runs to its end without output.
void Uitvoer(const std::string& regel);

// The hook that lets the platform process pending window messages after
// every output line. Without one set the application's message loop runs.
void ZetBerichtenPomp(std::function<void()> pomp);
// Lets pending window messages run during a wait.
void HoudAfdrukLevend();
