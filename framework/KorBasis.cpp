/*
 * Keeps shared state and small services; MeldSchermUpdate ties them together, checking the switch
 * and the current host before it sends a change on.
 */
#include "framework/KorBasis.h"

#include <chrono>
#include <thread>

#include "framework/core/Wijzigvlaggen.h"

bool MeldWijzigingen = true;
platform::TForm* HuidigKorForm = nullptr;

const std::array<std::string, 11> KorStatusTekst = {
    "",
    "Archief",
    "Ter informatie",
    "In orde",
    "Rubriek is niet ingevuld",
    "Rubriek is ingevuld",
    "Geconverteerde gegevens zijn nog niet op het scherm getoond",
    "Ongebruikelijke situatie",
    "Waarschuwing",
    "Fout",
    "Geen toegang tot deze pagina",
};

void DebugMelding(const std::string&) {}

void Wacht(uint32_t milliseconden) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconden)); }

void MeldSchermUpdate(int32_t itemNr) {
  if (!MeldWijzigingen || !HuidigKorForm) return;
  // Item 3 becomes 3 * 65536 = 196608. The shift is done unsigned, so item numbers from 32768 up
  // do not run into a sign bit.
  auto lParam = static_cast<platform::LPARAM>(static_cast<uint32_t>(itemNr) << 16);
  platform::SendMessage(HuidigKorForm->Handle(), WM_VELDGEWIJZIGD, 0, lParam);
}
