// The checks of a declaration of exclusively business use of a delivery van
// (UZGB) on the current client Kad: they normalise some of its fields, fill the
// seven messages the UZGB screen shows and decide whether it may be sent.
#pragma once
#include <array>
#include <string>
#include <string_view>

// The messages of the last check, each at most 79 characters and empty when
// there is nothing to say.
struct TUzgbMeldingen {
  std::string Klant;
  std::string Kenteken;
  std::string Datum;
  std::string Periode;
  std::string Gegevens;
  std::string Verzenden;
  std::string Controlecijfer;
};
extern TUzgbMeldingen UzgbMeldingen;
// The last check found nothing against sending.
extern bool UzgbVerzendbaar;

// The registration patterns of delivery vans: "X" any letter A-Z, "9" any
// digit, every other character itself.
inline constexpr std::array<std::string_view, 18> BestelautoPatronen = {
    "BX-99-XX", "BX-XX-99", "99-BX-XX", "9-BXX-99", "99-BX-99", "99-BXX-9", "BX-999-X", "VX-99-XX", "VX-XX-99",
    "99-VX-XX", "9-VXX-99", "99-VX-99", "99-VXX-9", "VX-999-X", "V-999-XX", "B-999-XX", "BXX-99-X", "VXX-99-X"};

// Runs the checks; "today" is the platform clock's date.
void ControleerUZGB();

bool IsBestelautoKenteken(const std::string& kenteken);
// Both 8 characters, and each character of the plate equals the pattern's or
// has it as its class.
bool PastInKentekenPatroon(const std::string& kenteken, std::string_view patroon);
// "X" for A-Z, "9" for 0-9, else the character itself.
char KentekenTekenKlasse(char c);

// When the trimmed value is empty and the message still is: "Vul " + label + " in ".
void VulInMelding(std::string& melding, const std::string& waarde, const std::string& label);

// "x" unless the text starts with 8 digits; else the remainder modulo 11 of
// those digits weighted 9 down to 2, as text.
void ElfProefRestCijfer(const std::string& tekst, std::string& cijfer);
