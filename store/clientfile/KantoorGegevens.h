// The office's own data (names, addresses, BECON number, the contact person
// for sending, the number for extension requests, two default tax offices),
// kept in the text file "Kant2022" in the office folder, and the label
// preferences beside it in "UsPr2022".
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"

using platform::ShortString;

struct TKantoorGegevens {
  ShortString<50> KantoorNaam1, KantoorNaam2;
  ShortString<50> BezoekStraat, BezoekHuisnummer, BezoekToevoeging, BezoekPostcode, BezoekPlaats, BezoekLocatie,
      BezoekLand;
  ShortString<50> PostStraat, PostHuisnummer, PostToevoeging, PostPostcode, PostPlaats, PostLocatie, PostLand;
  ShortString<50> BeconNummer;
  ShortString<50> Telefoon, Fax, Email;
  ShortString<50> Koepelorganisatie;
  ShortString<79> NotarisNummer;
  // The contact person for sending: full name (files of older editions) and parts.
  ShortString<50> ContactNaam, ContactVoorletters, ContactTussenvoegsels, ContactAchternaam;
  ShortString<50> ContactTelefoon, ContactBecon;
  ShortString<50> BsnOfFiUitstel;
  ShortString<50> Contact2Naam, Contact2Extra, Contact2Voorletters, Contact2Tussenvoegsels, Contact2Achternaam;
  // The last fallback of the message number before the fiscal number.
  ShortString<50> KantoorNummerExtra;
  ShortString<22> Inspectie1Naam, Inspectie2Naam;
  int32_t Inspectie1Code = 0;
  int32_t Inspectie2Code = 0;
};

// The label-printing preferences.
struct TLabelVoorkeuren {
  int32_t Hoogte = 0;
  int32_t Marge = 0;
  int32_t PerPagina = 0;
  int32_t Vierde = 0;
  char Keuze1 = '\0';
  char Keuze2 = '\0';
  int32_t AantalRegels = 0;
};

// The folder of the office data; empty until the main window sets it.
extern std::string KantoorMap;
extern TKantoorGegevens KantoorGegevens;
extern TLabelVoorkeuren LabelVoorkeuren;

inline constexpr const char* KantoorBestand = "Kant2022";
inline constexpr const char* LabelVoorkeurenBestand = "UsPr2022";

// KantoorMap with its separator + "Kant2022". Raises platform::Exception
// "Opslaggebied kantoorgegevens:" + line break + the folder check's message
// when KantoorMap is not a usable folder.
std::string KantoorBestandsnaam();

// Clears KantoorGegevens and reads "Kant2022" when it exists; true when it
// was read. Errors are reported ("fout in LeesKantoor: ") and leave the
// fields as far as they were read.
bool LeesKantoor();
// Writes KantoorGegevens as the 39 lines of "Kant2022"; reports its errors.
void SchrijfKantoor();

// LeesKantoor, then the label preferences; a missing "UsPr2022" keeps them.
void LeesKantoorEnVoorkeuren();
// SchrijfKantoor, then "UsPr2022" with the seven values.
void SchrijfKantoorEnVoorkeuren();

// Street + " " + house number (cut to 101 characters), then " " + the
// addition when it is filled.
void KantoorBezoekAdresRegel(std::string& tekst);
void KantoorPostAdresRegel(std::string& tekst);

// The contact's BECON number, or the office's when the contact has none
// (at most 10 characters).
void KantoorBeconNummer(std::string& nummer);

// The position of the default tax office 1 in InspectiesParticulier and of
// office 2 in InspectiesOndernemingen (0-based); 0 when it is not there.
int InspectieLijstIndex1();
int InspectieLijstIndex2();
