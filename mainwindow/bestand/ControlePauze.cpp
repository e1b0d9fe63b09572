/*
 * Pauses by letting the application handle messages for the given time.
 */
#include "mainwindow/bestand/ControlePauze.h"

#include "platform/Application.h"

std::function<void(int)> ControlePauze = [](int milliseconden) {
  platform::Application().WachtMetBerichten(milliseconden);
};
