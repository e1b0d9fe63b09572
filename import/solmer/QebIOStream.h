// TQEB_IOStream: the body of a corporate-tax return file of this year, read
// into QebHuidig and its schedules; TQEBReader is the class the Solmer import
// creates. After the application name, the version and the header the body
// holds twenty blocks, each closed by a section mark; block 12 holds the
// schedule lists.
#pragma once
#include <cstdint>
#include <string>

#include "import/solmer/QebIOBase.h"

class TQebVariabelen;

class TQEB_IOStream : public TQEB_IOBase {
 public:
  static constexpr int32_t Versie = 2022001;
  static constexpr int32_t Jaar = 2022;
  static constexpr int32_t VorigJaar = 2021;

  TQEB_IOStream(const std::string& prefix, const std::string& jaardeel, TLeesExtra onLeesExtra = {});

  // The carry-over factor of a previous-year read; 0 is no conversion.
  long double Factor = 0;
  // Header text 7 when writing; not set in this system.
  std::string Omschrijving;
  // The return period; 40 for files before 2009002.
  int32_t AangiftePeriode = 0;
  // Why the last Lees failed, for the caller to report; empty after success.
  std::string LeesFout;

  // Resets QebHuidig and reads the file naam (or naam + ".V22A"). The
  // prechecks of the body raise: "Er is een update nodig om de gegevens te
  // lezen", "Bestand formaat is niet bekend", "Fout. Data is van het jaar
  // <jaar> en niet van 2022" and, for a header amount no 32-bit integer
  // holds, "Kopwaarde buiten bereik" (platform::ERangeError). On a failure
  // QebHuidig holds what was read up to it, the blocks not reached as the
  // reset left them, and LeesFout tells why.
  bool Lees(const std::string& naam);

  // The body: the prechecks and the header values (raised), then the blocks;
  // a read error, a count beyond its table or a missing section mark ends it
  // with false.
  bool StreamInhoud() override;

  // Last year's return file naam read into QebVorig (amounts as they are)
  // and carried into QebHuidig, which is then computed. False for a missing
  // file and for a body that cannot be read ("General error reading: " and
  // the reason through MeldFout); the prechecks, a header amount no 32-bit
  // integer holds and the carry-over's errors raise. On any failure both sets
  // are left as their reset left them and LeesFout tells why.
  bool LeesVorigJaar(const std::string& naam, bool alleenTeksten, long double factor) override;
  // QebVorig carried into QebHuidig again, converted by Factor.
  bool NeemVorigJaarOver(bool alleenTeksten);

  // The schedule lists of block 12 into `set`, gated by the reader's file
  // version; `vorigJaar` reads the previous year's tail. False when a list
  // gives false; a read error is raised.
  static bool LeesSchemas(TQebVariabelen& set, TQebReader& lezer, bool vorigJaar = false);

 protected:
  // The previous-year body: the blocks into QebVorig; a read error is
  // reported through MeldFout and gives false.
  virtual bool StreamInhoudVorigJaar();

 private:
  // The year checks of a body of year `jaar`, raised.
  void ControleerVersie(int32_t jaar) const;
  // KopWaarde1 and 2 of QebHuidig from header amounts 9 and 8; a value outside
  // the 32-bit range raises platform::ERangeError and sets neither.
  void ZetKopWaarden();
  bool LeesBlokken(TQebVariabelen& set, bool vorigJaar);
  // A count of at most `max` items; false (with LeesFout) for one outside 0..max.
  bool LeesAantal(int32_t& n, int max, const char* blok);
  bool Sectie(const char* blok);
};

class TQEBReader : public TQEB_IOStream {
 public:
  TQEBReader() : TQEB_IOStream("V", "22A") {}
  using TQEB_IOStream::TQEB_IOStream;
};
