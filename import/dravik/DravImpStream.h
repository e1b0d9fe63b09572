// The readers of a Dravik return on the tagged item stream: the main file
// ("*.A22a", "*.A21a") and its companion file ("A22v"). The caller loads the
// whole file into the stream (LoadFromFile) and sets the flags, then runs
// ReadAll; the stream fills the areas it was made with.
#pragma once
#include <string>

#include "framework/core/KorIOStream.h"
#include "import/dravik/DravGebieden.h"

// Text of the read error shown before the stream's own text.
inline constexpr const char* DravLeesFoutKop = "Fout bij lezen van stream";

// Main file.
class TDravStream : public TKorIOStream {
 public:
  explicit TDravStream(TDravGebieden& gebieden) : gebieden_(gebieden) {}
  // Last year's return: block 1034 goes to last year's item-value buffer.
  bool VorigJaar = false;
  // This system never writes a return file: false, nothing written.
  bool WriteAll() override { return false; }

 protected:
  TDravGebieden& gebieden_;
};

class TDravImpStream : public TDravStream {
 public:
  using TDravStream::TDravStream;
  // Copy the taxpayer's address items to the partner when return code 11049 is "j".
  bool KopieerPartnerAdres = false;
  // Reads the main file into fresh, zeroed areas (the companion's included).
  // False after an error message "Fout bij lezen van stream" + CR LF + the
  // stream's text; the areas are then zeroed again.
  bool ReadAll() override;
};

// Companion file.
class TDravVjStream : public TKorIOStream {
 public:
  explicit TDravVjStream(TDravGebieden& gebieden) : gebieden_(gebieden) {}
  bool WriteAll() override { return false; }

 protected:
  TDravGebieden& gebieden_;
};

class TDravImpVjStream : public TDravVjStream {
 public:
  using TDravVjStream::TDravVjStream;
  // Reads the companion file into fresh, zeroed companion areas; false after
  // the error message, with the companion areas zeroed again.
  bool ReadAll() override;
};

// The companion file of a main file: the path without its extension and
// "." + "A22v", the existing entry found without regard to case.
std::string DravMetgezelBestand(const std::string& hoofdBestand);
