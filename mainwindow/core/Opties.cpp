#include "mainwindow/core/Opties.h"

int32_t AantalWaarschuwDagen = 10;
platform::ShortString<255> WilEersteRij = "n";
