// Readers of files that come from outside the program or from another
// workstation, run over any byte string: the entry points of the file fuzzers
// and of the tests that run them over their fixture files. Each writes the
// bytes to its files in a folder of its own under the temporary folder and
// reads them the way the program does; a reader may refuse (with a message),
// never crash. Each returns what it read.
#pragma once
#include <cstddef>
#include <cstdint>

// A settings file through TIniFile: every section, key and value.
struct TIniProef {
  int secties = 0;
  int sleutels = 0;
  int getallen = 0;  // values that read as an integer
};
TIniProef LeesIniProef(const uint8_t* data, size_t grootte);

// The office data: the bytes as "Kant2022" and as "UsPr2022".
struct TKantoorProef {
  bool gelezen = false;
  int gevuld = 0;  // filled text fields
  int32_t regels = 0;
};
TKantoorProef LeesKantoorProef(const uint8_t* data, size_t grootte);

// A status list of the sending module: the first byte's count (mod 16) of
// bytes after it as its lock file, the rest as the list.
struct TStatusLijstProef {
  bool gelezen = false;
  int records = 0;
  int inGebruik = 0;
};
TStatusLijstProef LeesStatusLijstProef(const uint8_t* data, size_t grootte);

// The typed files of the client store: the first two bytes' count (mod 4096)
// of bytes after them as the list index, the next as many as the lock table,
// the rest as the client file. Every list row is read without lock and
// computed, and a record is locked and released.
struct TKlantBestandProef {
  int32_t records = 0;
  int rijen = 0;
  int berekend = 0;
  int geweigerd = 0;  // computations that raised
};
TKlantBestandProef LeesKlantBestandProef(const uint8_t* data, size_t grootte);

// An almanac link file: read as a ".ktl" of the program folder, then its
// topic lines for every topic ("*") and for the first topic's keyword.
struct TKtlProef {
  bool gelezen = false;
  int onderwerpen = 0;
  int regels = 0;
};
TKtlProef LeesKtlProef(const uint8_t* data, size_t grootte);

// An almanac's PDF data file: unscrambled into memory and loaded into the PDF
// viewer control, its outline walked and its first page searched.
struct TPdfLeesProef {
  bool gelezen = false;  // the data unscrambled
  bool geladen = false;  // the viewer opened it as a PDF
  int paginas = 0;
  int overzicht = 0;
};
TPdfLeesProef LeesPdfLeesProef(const uint8_t* data, size_t grootte);
