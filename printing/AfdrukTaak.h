// The lifecycle of one print job: the output opened, the print routine run,
// the last block and page finished and the output closed, also after an error.
#pragma once
#include <functional>

// Starts a job: false when a job is running or the output cannot be opened
// (the output has reported why).
bool BeginAfdruk();
// Ends the job: prints what the block buffer still holds, ends the last page
// where the output asks for it, sets AantalPaginas and closes the output.
void EindeAfdruk();
// Runs the routine as one job between BeginAfdruk and EindeAfdruk. A printer
// error aborts the printer document, is shown, and is raised again; any other
// error reaches the caller after EindeAfdruk.
void VoerAfdrukUit(const std::function<void()>& routine);
