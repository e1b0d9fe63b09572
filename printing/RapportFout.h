// How the report engine and its outputs report a caught error: logged and
// shown as an error notice.
#pragma once
#include <string>

void MeldRapportFout(const std::string& tekst);
