// A question with a choice between options, shown as a modal window with one
// radio button per option.
#pragma once
#include <string>

// The options are separated by CR LF (or CR); the default is preselected. The
// index of the chosen option, -1 when cancelled.
int MaakKeuzeUitTekst(const std::string& titel, const std::string& vraag, const std::string& opties, int standaard);
