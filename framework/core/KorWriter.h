// TKorWriter: the dual writer of the return data model. In binary mode it writes
// the platform's filer values; in XML-event mode the same calls become events
// (begin element, end element, value) from which its owner builds an XML tree.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Writer.h"

class TKorWriter : public platform::TWriter {
 public:
  // Event kinds.
  static constexpr int XmlBeginElement = 3;
  static constexpr int XmlEindeElement = 4;
  static constexpr int XmlWaarde = 5;
  // Modes.
  static constexpr uint8_t BinaireModus = 0;
  static constexpr uint8_t XmlEventModus = 1;

  using TXmlEvent = std::function<void(const std::string& waarde, const std::string& naam, int soort)>;

  TKorWriter(platform::TStream& stroom, int bufferGrootte) : platform::TWriter(stroom, bufferGrootte) {}

  uint8_t Modus = BinaireModus;
  TXmlEvent OnXmlEvent;
  // For the owner; the writer does not read them.
  int32_t SchrijfVersie = 0;
  int32_t ProgrammaVersie = 0;

  void BeginElement(const std::string& naam);
  void EindeElement(const std::string& naam);
  // Event mode only: raises (true) or lowers (false) the block counter; while it
  // is above 0 no events are sent. Raises platform::Exception when it would drop
  // below 0.
  void BlockXML(bool blok);
  bool IsGeblokkeerd() const { return blokTeller_ > 0; }

  void SchrijfBoolean(bool waarde, const std::string& naam);
  // Event mode: nothing for 0, a whole number as integer text, else the Dutch
  // number form with thousands points, 12 significant digits and 8 decimals.
  void SchrijfFloat(const std::string& naam, long double waarde);
  // Event mode: nothing when overslaan is set or the value is 0.
  void SchrijfInteger(int32_t waarde, const std::string& naam, bool overslaan);
  // A yes/no answer: only the first character counts; "j" is sent as "true",
  // "n" as "false".
  void SchrijfJN(const std::string& waarde, const std::string& naam);
  // Event mode: nothing for an empty text or a single zero character.
  void SchrijfString(const std::string& tekst, const std::string& naam);

 private:
  bool InEventModus() const { return Modus == XmlEventModus; }
  void Stuur(const std::string& waarde, const std::string& naam, int soort);

  int32_t blokTeller_ = 0;
};
