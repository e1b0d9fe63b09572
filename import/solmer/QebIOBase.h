// TQEB_IOBase: the container of a corporate-tax return file of the sibling
// program Solmer. It loads the file into memory, checks the application name
// and the version, reads the header and offers the typed field operations
// with which the body and the schedules read their values. This system only
// reads these files: the write direction is not built.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/KorIOStream.h"
#include "import/solmer/PellionBoom.h"
#include "import/solmer/QebKop.h"
#include "import/solmer/QebReader.h"
#include "platform/core/ShortString.h"

class TQEB_IOBase : public TKorIOStream {
 public:
  static constexpr int LeesBufferGrootte = 8000000;
  // A version of the sibling program whose files cannot be read.
  static constexpr int32_t OnleesbareVersie = 2005007;

  // Called for the extension block of the body.
  using TLeesExtra = std::function<void(TQEB_IOBase& bron, TQebReader& lezer)>;

  // Extensie := prefix + jaardeel ("V" + "22A" for this year's returns).
  TQEB_IOBase(const std::string& prefix, const std::string& jaardeel, TLeesExtra onLeesExtra = {});

  // Writing these files is not part of this system: false, nothing written.
  bool WriteAll() override;
  // Reads application name, version, header and body. False for another
  // application name (no message) or when the header or body gives false;
  // version 2005007 and read errors of name, version and header raise. After
  // success the buffer is empty.
  bool ReadAll() override;

  // The body; the base has none.
  virtual bool StreamInhoud() { return true; }
  // Reads a previous-year file and carries it over; the base does nothing.
  virtual bool LeesVorigJaar(const std::string& naam, bool alleenTeksten, long double factor);

  // Reads the file naam, or else naam + "." + Extensie, each found without
  // regard to case. False when neither exists or ReadAll gives false; after a
  // successful read the marker file is written.
  bool LeesBestand(const std::string& naam);
  // Loads the file into the buffer, ignoring any error; always true.
  bool LaadBestandStil(const std::string& naam);
  std::string GeefExtensie() const { return Extensie; }
  // Writes naam + "." + Extensie + "$" holding the characters of naam. A
  // marker that cannot be written is logged, never an error of the read.
  void SchrijfMarkering(const std::string& naam);
  // The header by the file's version (nothing for 2003001 and lower; without
  // KopTekst, KopGetal1 and KopGetal2 for 2004000 and lower).
  bool StreamKop();

  // Typed fields, read through Lezer() during ReadAll. Each gives true or
  // raises the reader's error; the names serve the migration XML only.
  bool VeldString(std::string& s, int max);
  template <std::size_t N>
  bool VeldString(platform::ShortString<N>& s, int max) {
    std::string t;
    VeldString(t, max);
    s = t;
    return true;
  }
  template <typename S>
  bool VeldNaamString(S& s, int max, const std::string& /*naam*/) {
    return VeldString(s, max);
  }
  bool VeldInteger(int32_t& i);
  // A count of the body's blocks.
  bool VeldAantal(int32_t& i);
  // A text of which only the first character is kept.
  bool VeldJN(platform::ShortString<1>& c, const std::string& naam);
  bool VeldExtended(long double& x, const std::string& naam);
  bool VeldBoolean(bool& b);
  // grootte raw bytes into rec; raises "Verkeerde Blob pointer" for a size
  // below 9 before reading anything.
  bool VeldBlob(void* rec, int grootte);
  // True when the next text, cut to one character, is the section mark "~".
  bool VeldSectie();

  // The dual writer's event handler: kind 3 opens a tuple in Boom, 4 closes
  // it, 5 adds an element with the value as XmlTekst; names by
  // MaakElementNaam. Kinds 1 and 2 do nothing; another kind raises.
  void WriterCallBack(const std::string& waarde, const std::string& naam, int soort);

  // The reader of a running ReadAll; raises platform::Exception outside one.
  TQebReader& Lezer() const;

  TLeesExtra OnLeesExtra;
  std::string Extensie;
  std::string ApplicatieNaam = "Ulvane";
  int32_t EigenVersie = 0;    // this program's version
  int32_t BestandVersie = 0;  // read from the file
  bool VorigJaarModus = false;
  int32_t KopGetal2 = 0;
  platform::ShortString<255> KopTekst;
  int32_t KopGetal1 = 0;
  TTreeRoot Boom{"Solmer"};
  TQebKop Kop;

 private:
  std::unique_ptr<TQebReader> lezer_;
};
