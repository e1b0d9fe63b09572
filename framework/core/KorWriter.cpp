/*
 * Sends each value down one of two paths, chosen by Modus: to the binary writer of the base class,
 * or as text through Stuur to OnXmlEvent. Binary mode writes zero and empty values too, while
 * event mode leaves them out. Stuur is the single gate for events, so the block counter and a
 * missing handler are tested only there. The helpers at the top turn fractional numbers into text.
 */
#include "framework/core/KorWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

namespace {

constexpr int kPrecisie = 12;
constexpr int kDecimalen = 8;

// 18 significant digits of |x| and the power of ten of the first one.
void Cijfers(long double x, std::string& cijfers, int& exp10) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 17);
  std::string sci(buf, res.ptr);
  size_t e = sci.find('e');
  exp10 = std::atoi(sci.c_str() + e + 1);
  cijfers.clear();
  for (size_t i = 0; i < e; ++i)
    if (sci[i] != '.') cijfers += sci[i];
}

// The exponent form: up to 12 significant digits without trailing zeros, "E"
// and the exponent ("1,23456789012E15").
std::string ExponentVorm(long double x) {
  std::string c;
  int exp10;
  Cijfers(x, c, exp10);
  // The 13th digit decides the rounding of the 12 that are kept. Twelve nines followed by a 5
  // carry all the way through: the digits become "1" and zeros, and the exponent goes up by one.
  bool omhoog = c[kPrecisie] >= '5';
  c.resize(kPrecisie);
  if (omhoog) {
    int i = kPrecisie - 1;
    while (i >= 0 && c[static_cast<size_t>(i)] == '9') c[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      c.insert(c.begin(), '1');
      c.pop_back();
      ++exp10;
    } else {
      ++c[static_cast<size_t>(i)];
    }
  }
  while (c.size() > 1 && c.back() == '0') c.pop_back();
  std::string uit = x < 0 ? "-" : "";
  uit += c[0];
  if (c.size() > 1) uit += DecimaalTeken + c.substr(1);
  return uit + "E" + platform::IntToStr(exp10);
}

std::string GetalTekst(long double x) {
  // Cijfers relies on an 'e' in the text, which infinity and NaN do not have.
  if (!std::isfinite(x)) return platform::FormatFixed(x, 0);
  std::string c;
  int exp10;
  Cijfers(x, c, exp10);
  int geheleCijfers = exp10 + 1;
  if (geheleCijfers > kPrecisie) return ExponentVorm(x);
  // Whole digits and decimals share the 12 significant digits. 12345678.9 has 8 whole digits and
  // so gets 4 decimals; the append below fills them up to 8 with zeros.
  int decimalen = std::min(kPrecisie - std::max(geheleCijfers, 0), kDecimalen);
  std::string s = platform::FormatFixed(x, decimalen, '.');
  size_t punt = s.find('.');
  size_t geheel = (punt == std::string::npos ? s.size() : punt) - (s[0] == '-' ? 1 : 0);
  // Rounding can add a whole digit: 999999999999.9 has 12, but rounds to 1000000000000 with 13,
  // and so ends up as "1E12".
  if (static_cast<int>(geheel) > kPrecisie) return ExponentVorm(x);
  // Without decimals there is no point yet, and the padding zeros would lengthen the whole part.
  if (punt == std::string::npos) s += '.';
  s.append(static_cast<size_t>(kDecimalen - decimalen), '0');
  return ZetDuizendtallen(s);
}

}  // namespace

void TKorWriter::Stuur(const std::string& waarde, const std::string& naam, int soort) {
  if (InEventModus() && !IsGeblokkeerd() && OnXmlEvent) OnXmlEvent(waarde, naam, soort);
}

void TKorWriter::BeginElement(const std::string& naam) { Stuur("", naam, XmlBeginElement); }

void TKorWriter::EindeElement(const std::string& naam) { Stuur("", naam, XmlEindeElement); }

void TKorWriter::BlockXML(bool blok) {
  // Does nothing in binary mode, so Modus must stay the same between a raising call and its
  // lowering call.
  if (!InEventModus()) return;
  if (blok) {
    ++blokTeller_;
  } else {
    if (blokTeller_ == 0) throw platform::Exception("TKorWriter.BlockXML is meer daan een keer opgeroepen.");
    --blokTeller_;
  }
}

void TKorWriter::SchrijfBoolean(bool waarde, const std::string& naam) {
  if (!InEventModus()) WriteBoolean(waarde);
  else Stuur(waarde ? "true" : "false", naam, XmlWaarde);
}

void TKorWriter::SchrijfFloat(const std::string& naam, long double waarde) {
  if (!InEventModus()) {
    WriteFloat(waarde);
    return;
  }
  if (waarde == 0) return;
  if (std::isfinite(waarde) && waarde == std::trunc(waarde)) Stuur(platform::FormatFixed(waarde, 0), naam, XmlWaarde);
  else Stuur(GetalTekst(waarde), naam, XmlWaarde);
}

void TKorWriter::SchrijfInteger(int32_t waarde, const std::string& naam, bool overslaan) {
  if (!InEventModus()) WriteInteger(waarde);
  else if (!overslaan && waarde != 0) Stuur(platform::IntToStr(waarde), naam, XmlWaarde);
}

void TKorWriter::SchrijfJN(const std::string& waarde, const std::string& naam) {
  std::string eerste = waarde.substr(0, 1);
  if (!InEventModus()) {
    WriteString(eerste);
    return;
  }
  // Trimmed after the binary write: a space is kept in binary mode but sends no event.
  eerste = Trim(eerste);
  if (eerste.empty() || eerste == std::string(1, '\0')) return;
  if (eerste == "j") Stuur("true", naam, XmlWaarde);
  else if (eerste == "n") Stuur("false", naam, XmlWaarde);
  else Stuur(eerste, naam, XmlWaarde);
}

void TKorWriter::SchrijfString(const std::string& tekst, const std::string& naam) {
  if (!InEventModus()) WriteString(tekst);
  else if (!tekst.empty() && tekst != std::string(1, '\0')) Stuur(tekst, naam, XmlWaarde);
}
