/*
 * Text and number helpers built in layers: small routines for padding, case, trimming and
 * filtering by character set carry the number, version, matching and splitting routines. Text
 * functions return new text and leave their input as it was, while lists passed in are appended
 * to. Case and digits are judged byte by byte as ASCII, so other bytes pass through the case
 * routines unchanged. The tokenizer keeps its place between calls and needs its separator and text
 * set before parts are asked for. Conversions differ on bad input: StrNaarInt gives 0,
 * ProbeerStrNaarInt reports a position and StrNaarFloat throws.
 */
#include "framework/core/StrTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/Afronding.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Checked.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

// ---- Message dialog ----------------------------------------------------------

int ToonMelding(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen, int helpContext) {
  return TerugMelding(tekst, soort, knoppen, helpContext);
}

// Resets to the fixed defaults of the struct; no system setting is consulted.
void HaalFormatSettings(TFormatSettings& settings) { settings = TFormatSettings{}; }

// ---- Character sets ----------------------------------------------------------

TTekenSet::TTekenSet(std::string_view tekens) { Voeg(tekens); }

TTekenSet TTekenSet::Bereik(unsigned char van, unsigned char tot) { return TTekenSet().VoegBereik(van, tot); }

TTekenSet& TTekenSet::Voeg(std::string_view tekens) {
  // A plain char may be negative, so it is cast before it serves as a bit index.
  for (char c : tekens) bits_.set(static_cast<unsigned char>(c));
  return *this;
}

TTekenSet& TTekenSet::VoegBereik(unsigned char van, unsigned char tot) {
  // The counter is an int because an unsigned char would wrap at 255 and never pass `tot`. A
  // reversed range adds nothing.
  for (int c = van; c <= tot; ++c) bits_.set(static_cast<size_t>(c));
  return *this;
}

TTekenSet TTekenSet::operator+(const TTekenSet& b) const {
  TTekenSet r = *this;
  r.bits_ |= b.bits_;
  return r;
}

TTekenSet TTekenSet::operator-(const TTekenSet& b) const {
  TTekenSet r = *this;
  r.bits_ &= ~b.bits_;
  return r;
}

// ---- Padding and fixed widths ---------------------------------------------

std::string VulRechts(const std::string& tekst, char c, int n) {
  std::string s = tekst;
  // The size is cast to int so that a negative n compares as smaller and leaves the text alone.
  // Text longer than n is returned whole, not cut.
  if (static_cast<int>(s.size()) < n) s.append(n - s.size(), c);
  return s;
}

std::string VulLinks(const std::string& tekst, char c, int n) {
  std::string s = tekst;
  if (static_cast<int>(s.size()) < n) s.insert(0, n - s.size(), c);
  return s;
}

std::string VoorloopNullen(const std::string& tekst, int n) { return VulLinks(tekst, '0', n); }
std::string IntMetVoorloopNullen(int32_t i, int n) { return VulLinks(IntNaarStr(i), '0', n); }
std::string SpatiesLinks(const std::string& tekst, int n) { return VulLinks(tekst, ' ', n); }
std::string SpatiesRechts(const std::string& tekst, int n) { return VulRechts(tekst, ' ', n); }
std::string AanvullenTot(const std::string& tekst, uint8_t n) { return VulRechts(tekst, ' ', n); }
std::string Spaties(int n) { return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), ' '); }

std::string KapAf(const std::string& tekst, int n) {
  // A negative n would turn into a huge size_t below and keep the whole text.
  if (n <= 0) return {};
  return Trim(tekst).substr(0, static_cast<size_t>(n));
}

std::string Kolom(const std::string& tekst, int n) {
  if (n <= 1) return {};
  // The text fills n - 1 places, so the caller must add the column gap itself: "abcdefgh" with n =
  // 6 gives "abcde", and "abc" gives "abc" with two spaces.
  return SpatiesRechts(tekst, n).substr(0, static_cast<size_t>(n - 1));
}

// ---- Numbers to text -------------------------------------------------------

std::string IntNaarStr(int64_t i) { return platform::IntToStr(i); }

std::string GetalNaarKortStr(double x, int breedte, int decimalen) {
  std::string s = platform::FormatFixedWidth(x, breedte, decimalen, ',');
  if (s.size() > 15) s.resize(15);
  return s;
}

std::string FloatNaarStr(int decimalen, char scheidingsteken, long double x) {
  return platform::FormatFixed(x, decimalen, scheidingsteken);
}

namespace {

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// Inserts the thousands point at the 1-based position, when a digit stands before it.
bool VoegPuntIn(std::string& s, int positie) {
  // `positie` is where the point will stand, counted from 1; one past the end is still allowed.
  if (positie < 2 || positie > static_cast<int>(s.size()) + 1) return false;
  // Keeps a point from landing right after a space or a minus sign, as in "-.123".
  if (!IsCijfer(s[static_cast<size_t>(positie - 2)])) return false;
  s.insert(static_cast<size_t>(positie - 1), 1, DuizendTeken);
  return true;
}

}  // namespace

// Formats with a decimal point first, then swaps in the comma and inserts thousands points, paying
// for each point with a leading space. With width 10 and 2 decimals, 1234.5 goes from three spaces
// and "1234.50" to two spaces and "1.234,50". Without a space to give up, the text grows wider
// than `breedte`.
std::string BedragNaarStr(double x, int breedte, int decimalen) {
  std::string s = platform::FormatFixedWidth(x, breedte, decimalen, '.');
  if (s.size() > 79) s.resize(79);
  size_t punt = s.find('.');
  int p;
  if (punt != std::string::npos) {
    s[punt] = DecimaalTeken;
    p = static_cast<int>(punt) + 1;
  } else {
    // Without decimals p lies just past the last digit, so counting back 3 and 6 places works the
    // same.
    p = static_cast<int>(s.size()) + 1;
  }
  double a = std::fabs(x);
  if (a > 999.999999) {
    if (VoegPuntIn(s, p - 3) && !s.empty() && s[0] == ' ') {
      s.erase(0, 1);
      // Dropping the space moved the digits one place left, so p follows to keep p - 6 on the
      // millions boundary. If no space was dropped, that boundary did not move, as the point was
      // inserted to its right.
      --p;
    }
    if (a > 999999.99999) {
      if (VoegPuntIn(s, p - 6) && !s.empty() && s[0] == ' ') s.erase(0, 1);
    }
  }
  return s;
}

namespace {

std::string MetPunten(int64_t i, int breedte, bool drie) {
  std::string s = IntNaarStr(i);
  int n = static_cast<int>(s.size());
  // A number that already fills the width gets no points at all.
  if (n >= breedte) return s;
  bool min = s[0] == '-';
  // The second test keeps "-123" from becoming "-.123"; the tests for the next points do the same
  // for their lengths.
  if (n > 3 && !(n == 4 && min)) s.insert(static_cast<size_t>(n - 3), 1, '.');
  int m = static_cast<int>(s.size());
  // Without room for the millions' point a single point would read as a
  // decimal one (1234.567): the digits stand whole.
  if (m >= breedte && m > 7 && !(m == 8 && min)) return SpatiesLinks(IntNaarStr(i), breedte);
  // m includes the first point, so the millions boundary is 7 from the end. 1234567 in width 9
  // becomes "1234.567" (m = 8) and then "1.234.567"; in width 8 it has already been returned
  // without points.
  if (m < breedte) {
    if (m > 7 && !(m == 8 && min)) s.insert(static_cast<size_t>(m - 7), 1, '.');
    // m is not updated after the previous insertion, which lay to the right of this spot: for
    // 1234567890, m is 11 and the point goes in at index 1.
    if (drie && m > 10 && !(m == 11 && min)) s.insert(static_cast<size_t>(m - 10), 1, '.');
  }
  return SpatiesLinks(s, breedte);
}

}  // namespace

std::string IntMetPunten(int32_t i, int breedte) { return MetPunten(i, breedte, false); }
std::string Int64MetPunten(int64_t i, int breedte) { return MetPunten(i, breedte, true); }
// Zero gives blanks of the full width, so columns stay aligned.
std::string IntMetPuntenOfLeeg(int32_t i, int breedte) { return i == 0 ? Spaties(breedte) : IntMetPunten(i, breedte); }

std::string ZetDuizendtallen(const std::string& tekst) {
  if (tekst.size() <= 3 && tekst.find('.') == std::string::npos) return tekst;
  // The first point in the input is the decimal one; it comes out as a comma.
  size_t punt = tekst.find('.');
  std::string geheel = tekst.substr(0, punt);
  std::string r = punt == std::string::npos ? std::string() : "," + tekst.substr(punt + 1);
  while (!geheel.empty()) {
    // Four digits are required to split off three, so a group gets a point only when a digit
    // stands before it. "1234567.8" builds ",8", ".567,8", ".234.567,8" and finally "1.234.567,8",
    // while "-123" stays whole.
    if (geheel.size() >= 4 && std::all_of(geheel.end() - 4, geheel.end(), IsCijfer)) {
      r = "." + geheel.substr(geheel.size() - 3) + r;
      geheel.resize(geheel.size() - 3);
    } else {
      r = geheel + r;
      geheel.clear();
    }
  }
  return r;
}

std::string VersieNaarTekst(long double x) {
  std::string s = platform::FormatFixed(x, 2, '.');
  // The second decimal is a part of its own and disappears when zero: 2.10 gives "2.1" and 2.13
  // gives "2.1.3".
  if (s.back() == '0') s.pop_back();
  else s.insert(s.size() - 1, 1, '.');
  return s;
}

// ---- Text to numbers -------------------------------------------------------

int32_t StrNaarInt(const std::string& tekst) {
  // The text goes to the parser untrimmed, unlike in ProbeerStrNaarInt. A result of 0 can mean
  // either zero or invalid text.
  int32_t v = 0;
  int pos = 0;
  return platform::ParseInt32(tekst, v, pos) ? v : 0;
}

bool ProbeerStrNaarInt(const std::string& tekst, int32_t& waarde) {
  int pos = 0;
  int32_t v = 0;
  if (platform::ParseInt32(Trim(tekst), v, pos)) {
    waarde = v;
    return true;
  }
  // The position counts within the trimmed text, and it overwrites the caller's value, so test the
  // result before using `waarde`.
  waarde = pos;
  return false;
}

long double StrNaarFloat(const std::string& tekst) {
  std::string t = Trim(tekst);
  long double v = 0;
  if (!platform::ParseExtended(t, v, DecimaalTeken))
    throw platform::EConvertError("'" + t + "' is geen geldige drijvende-kommawaarde");
  return v;
}

int64_t StrNaarInt64(const std::string& tekst) {
  std::string t = Trim(tekst);
  int64_t v = 0;
  // Reads digits up to the first comma or point and skips other characters: "12a34,9" gives 1234,
  // but "1.234" gives 1.
  for (char c : t) {
    if (c == ',' || c == '.') break;
    // Checked arithmetic, because a long row of digits can exceed 64 bits.
    if (IsCijfer(c)) v = platform::CheckedAdd64(platform::CheckedMul64(v, 10), c - '0');
  }
  return !t.empty() && t[0] == '-' ? -v : v;
}

long double PuntStrNaarFloat(const std::string& tekst) {
  std::string cijfers;
  int voorPunt = -1;
  for (char c : tekst) {
    // Remembers how many digits precede the first point. Commas, later points and other signs are
    // dropped, so "1,234.50" leaves the digits 123450 with 4 before the point and is parsed as
    // "1234,50".
    if (c == '.' && voorPunt < 0) voorPunt = static_cast<int>(cijfers.size());
    if (IsCijfer(c)) cijfers += c;
  }
  if (cijfers.empty()) return 0;
  // The parser below is told to expect the comma, so the comma goes in where the point stood.
  if (voorPunt >= 0) cijfers.insert(static_cast<size_t>(voorPunt), 1, DecimaalTeken);
  long double v = 0;
  if (!platform::ParseExtended(cijfers, v, DecimaalTeken)) return 0;
  std::string t = Trim(tekst);
  // Only a minus at the very start of the trimmed text counts, as the sign was lost while
  // collecting digits.
  return !t.empty() && t[0] == '-' ? -v : v;
}

bool IsGetal(const std::string& tekst, bool decimalenToegestaan) {
  std::string t = Trim(tekst);
  // The limit of 18 characters includes a sign and a separator.
  if (t.empty() || t.size() > 18) return false;
  int scheiders = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (IsCijfer(c)) continue;
    if (i == 0 && c == '-') continue;
    // Comma and point share one counter, so "12,5" and "12.5" pass but "1.234,5" does not.
    if (decimalenToegestaan && (c == ',' || c == '.') && scheiders++ == 0) continue;
    return false;
  }
  return true;
}

// ---- Minimum, maximum and counts -------------------------------------------

int32_t Grootste(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t Kleinste(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t PositiefDeel(int32_t a) { return a > 0 ? a : 0; }
// Returns the size of a negative number, -5 giving 5. The checked subtraction is there because the
// lowest int32 has no positive counterpart.
int32_t NegatiefDeel(int32_t a) { return a < 0 ? platform::CheckedSub(0, a) : 0; }
double GrootsteReal(double a, double b) { return a > b ? a : b; }
double KleinsteReal(double a, double b) { return a < b ? a : b; }
long double KleinsteExt(long double a, long double b) { return a < b ? a : b; }
double PositiefDeelReal(double x) { return x > 0 ? x : 0; }
double NegatiefDeelReal(double x) { return x < 0 ? -x : 0; }
int AantalGevuld(std::initializer_list<int32_t> waarden) {
  return static_cast<int>(std::count_if(waarden.begin(), waarden.end(), [](int32_t v) { return v != 0; }));
}
int AantalGevuld(const std::vector<int32_t>& waarden) {
  return static_cast<int>(std::count_if(waarden.begin(), waarden.end(), [](int32_t v) { return v != 0; }));
}
// Order matters: every bit of a must be on in b, so (1, 3) is true and (3, 1) false. With a = 0
// the answer is true.
bool BitsAan(uint32_t a, uint32_t b) { return (a & b) == a; }

// ---- Versions --------------------------------------------------------------

std::string NormaliseerVersie(const std::string& tekst) {
  // Keeps at most three parts, skips other characters and fills an empty part with "0".
  // "v12..4b.9" gives "12.0.4": the third point ends the reading.
  std::string delen[3];
  int punten = 0;
  bool iets = false;
  for (char c : tekst) {
    if (c == '.') {
      iets = true;
      if (punten == 2) break;
      ++punten;
    } else if (IsCijfer(c)) {
      iets = true;
      delen[punten] += c;
    }
  }
  // Text with neither a digit nor a point gives an empty result, not "0".
  if (!iets) return {};
  std::string uit;
  for (int i = 0; i <= punten; ++i) {
    if (i > 0) uit += '.';
    uit += delen[i].empty() ? "0" : delen[i];
  }
  return uit;
}

void SplitsVersie(const std::string& tekst, int32_t& major, int32_t& minor, int32_t& release, int32_t& build) {
  int32_t* velden[4] = {&major, &minor, &release, &build};
  // Cleared first, so parts the text does not have count as 0.
  for (auto* v : velden) *v = 0;
  std::string rest = tekst;
  int veld = 0;
  // A part before a point must be a valid integer or it counts as 0, while the text after the last
  // cut is reduced to its digits. So "2.5b" gives 2, 5, 0, 0 and "2b.5" gives 0, 5, 0, 0.
  while (veld < 3) {
    size_t p = rest.find('.');
    if (p == std::string::npos) break;
    *velden[veld++] = StrNaarInt(rest.substr(0, p));
    rest = rest.substr(p + 1);
  }
  *velden[veld] = StrNaarInt(AlleenCijfers(rest));
}

int VergelijkVersie(const std::string& a, const std::string& b) {
  int32_t va[4], vb[4];
  SplitsVersie(a, va[0], va[1], va[2], va[3]);
  SplitsVersie(b, vb[0], vb[1], vb[2], vb[3]);
  for (int i = 0; i < 4; ++i)
    if (va[i] != vb[i]) return va[i] < vb[i] ? -1 : 1;
  return 0;
}

// ---- Case and trimming -----------------------------------------------------

std::string HoofdLetters(const std::string& tekst) {
  std::string s = tekst;
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

std::string KleineLetters(const std::string& tekst) {
  std::string s = tekst;
  // The length never changes, which lets a position found in the lowered text be used in the
  // original.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

std::string TrimRechts(const std::string& tekst) {
  // Strips spaces only; tabs and line ends stay, unlike with Trim.
  size_t e = tekst.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : tekst.substr(0, e + 1);
}

std::string TrimLinks(const std::string& tekst) {
  size_t b = tekst.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : tekst.substr(b);
}

std::string TrimSpaties(const std::string& tekst) { return TrimLinks(TrimRechts(tekst)); }

std::string Trim(const std::string& tekst) {
  // Without the unsigned cast, bytes from 128 up could be negative and be trimmed as blanks.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t b = 0, e = tekst.size();
  while (b < e && blank(tekst[b])) ++b;
  while (e > b && blank(tekst[e - 1])) --e;
  return tekst.substr(b, e - b);
}

bool IsNietLeeg(const std::string& tekst) { return !tekst.empty(); }

// ---- Keeping and removing characters ---------------------------------------

std::string BewaarTekens(const std::string& tekst, const TTekenSet& set) {
  std::string s;
  for (char c : tekst)
    if (set.Bevat(c)) s += c;
  return s;
}

std::string AlleenCijfers(const std::string& tekst) {
  std::string s;
  for (char c : tekst)
    if (c >= '0' && c <= '9') s += c;
  return s;
}

std::string VerwijderTekst(const std::string& deel, const std::string& tekst) {
  if (deel.empty()) return tekst;
  // Finds the first occurrence in either case; the rest of the text keeps its own case.
  size_t p = KleineLetters(tekst).find(KleineLetters(deel));
  if (p == std::string::npos) return tekst;
  return tekst.substr(0, p) + tekst.substr(p + deel.size());
}

std::string OnderstreepNaarSpatie(const std::string& tekst) {
  std::string s = tekst;
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

std::string SpatieNaarOnderstreep(const std::string& tekst) {
  std::string s = tekst;
  std::replace(s.begin(), s.end(), ' ', '_');
  return s;
}

std::string Normaliseer(const std::string& tekst) {
  static const TTekenSet alfanum = TTekenSet::Bereik('0', '9').VoegBereik('A', 'Z').VoegBereik('a', 'z');
  // NaarAscii must run before the filter, which drops everything but ASCII letters and digits.
  // "A-12 b" becomes "a12b".
  return BewaarTekens(KleineLetters(NaarAscii(tekst)), alfanum);
}

// ---- Searching and matching ------------------------------------------------

int PositieVan(const std::string& deel, const std::string& tekst) {
  // Not found is -1 here but 0 in LaatstePositie, while both count positions from 1. Testing a
  // result against 0 alone does not suit both.
  if (deel.empty() || deel.size() > tekst.size()) return -1;
  for (size_t i = 0; i + deel.size() <= tekst.size(); ++i)
    if (tekst[i] == deel[0] && tekst.compare(i, deel.size(), deel) == 0) return static_cast<int>(i) + 1;
  return -1;
}

int LaatstePositie(const std::string& deel, const std::string& tekst) {
  // The size test also protects the unsigned subtraction below from wrapping.
  if (deel.empty() || tekst.empty() || deel.size() > tekst.size()) return 0;
  for (size_t i = tekst.size() - deel.size() + 1; i >= 1; --i)
    if (tekst.compare(i - 1, deel.size(), deel) == 0) return static_cast<int>(i);
  return 0;
}

bool BevatTekst(const std::string& deel, const std::string& tekst) {
  std::string d = KleineLetters(TrimSpaties(deel));
  std::string t = KleineLetters(TrimSpaties(tekst));
  // An empty search text would otherwise be found in every text.
  if (d.empty() || t.empty()) return false;
  return t.find(d) != std::string::npos;
}

bool PastOpPatroon(const std::string& patroon, const std::string& tekst) {
  std::string p = KleineLetters(TrimSpaties(patroon));
  std::string t = KleineLetters(TrimSpaties(tekst));
  if (p.empty() || t.empty()) return false;
  if (p == t) return true;
  // A star works only as the last character and may stand for nothing: "ab*" matches "ab" and
  // "abc". A lone "*" matches any text that is not blank.
  if (p.back() == '*') return t.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0 && t.size() >= p.size() - 1;
  return false;
}

bool GelijkGenormaliseerd(const std::string& a, const std::string& b) { return Normaliseer(a) == Normaliseer(b); }

bool BevatGenormaliseerd(const std::string& deel, const std::string& tekst) {
  // A search text without letters or digits is empty after normalising and so is never found.
  return BevatTekst(Normaliseer(deel), Normaliseer(tekst));
}

// Looks at the first character only, without trimming, so a leading space makes the answer no.
bool IsJa(const std::string& tekst) { return !tekst.empty() && (tekst[0] == 'j' || tekst[0] == 'J'); }
std::string JaNee(const std::string& tekst) { return IsJa(tekst) ? "Ja" : "Nee"; }

// ---- Words and tokens ------------------------------------------------------

namespace {

// Calls f(begin, end) for each maximal run of characters not in `scheiders`,
// until f returns false.
template <typename F>
void LoopWoorden(const std::string& tekst, const TTekenSet& scheiders, F f) {
  size_t i = 0;
  while (i < tekst.size()) {
    while (i < tekst.size() && scheiders.Bevat(tekst[i])) ++i;
    // Trailing separators end here; otherwise they would yield an empty word.
    if (i >= tekst.size()) break;
    size_t b = i;
    while (i < tekst.size() && !scheiders.Bevat(tekst[i])) ++i;
    if (!f(b, i)) break;
  }
}

}  // namespace

std::string GeefWoord(int n, const std::string& tekst, const TTekenSet& scheiders) {
  std::string woord;
  int teller = 0;
  // Without this test, n = 0 would return the first word.
  if (n < 1) return woord;
  LoopWoorden(tekst, scheiders, [&](size_t b, size_t e) {
    if (++teller < n) return true;
    woord = tekst.substr(b, e - b);
    return false;
  });
  return woord;
}

void SplitsInWoorden(const std::string& tekst, TStringList& lijst, const TTekenSet& scheiders) {
  LoopWoorden(tekst, scheiders, [&](size_t b, size_t e) {
    lijst.Add(tekst.substr(b, e - b));
    return true;
  });
}

void SplitsTekst(const std::string& tekst, char scheider, TStringList& lijst, const TTekenSet& toegestaan) {
  TcodeString code;
  code.Scheider = scheider;
  // The separator is added to the allowed characters, since filtering it out would join all the
  // parts.
  code.ZetTekst(BewaarTekens(tekst, toegestaan + TTekenSet(std::string_view(&scheider, 1))));
  bool einde = false;
  std::string deel;
  for (;;) {
    code.VolgendDeel(einde, deel);
    if (einde) break;
    deel = Trim(deel);
    // Blank parts are skipped, so doubled separators leave no empty lines in the list.
    if (!deel.empty()) lijst.Add(deel);
  }
}

bool HeeftTekst(const TStringList& lijst) {
  for (const auto& r : lijst.Lines())
    if (!Trim(r).empty()) return true;
  return false;
}

void TcodeString::ZetTekst(const std::string& tekst) {
  tekst_ = tekst;
  // Positions count from 1. Setting a text restarts the reading but leaves the separator as it
  // was.
  positie_ = 1;
}

void TcodeString::VolgendDeel(bool& einde, std::string& deel) {
  // The end is reported by the call after the last part, so test `einde` before using `deel`. An
  // empty text reports it at once.
  if (positie_ > static_cast<int>(tekst_.size())) {
    einde = true;
    deel.clear();
    return;
  }
  einde = false;
  size_t b = static_cast<size_t>(positie_ - 1);
  size_t e = tekst_.find(Scheider, b);
  if (e == std::string::npos) e = tekst_.size();
  deel = tekst_.substr(b, e - b);
  // e counts from 0, so 2 is added to land after the separator. In "a,b" the first part ends at e
  // = 1 and the next starts at position 3. A separator at the very end gives no empty last part,
  // but "a,,b" does give an empty middle one.
  positie_ = static_cast<int>(e) + 2;
}

// ---- Web encoding ----------------------------------------------------------

std::string UrlCodeer(const std::string& tekst, const TTekenSet& set) {
  static const char* hex = "0123456789ABCDEF";
  std::string uit;
  for (char c : tekst) {
    unsigned char u = static_cast<unsigned char>(c);
    // Tabs, other control characters and all bytes outside ASCII are left out of the result, not
    // encoded.
    if (!(u == '\n' || u == '\r' || (u >= ' ' && u <= '~'))) continue;
    // The caller's set decides what is encoded. A "%" outside the set passes unchanged and can
    // then not be told from an escape.
    if (set.Bevat(c)) {
      uit += '%';
      uit += hex[u >> 4];
      uit += hex[u & 15];
    } else {
      uit += c;
    }
  }
  return uit;
}

std::string UrlCodeerTekens(const std::string& tekst) {
  // The ranges cover all printable ASCII except letters and digits, plus the line ends: "a b/c"
  // becomes "a%20b%2Fc".
  static const TTekenSet set = TTekenSet("\n\r")
                                   .VoegBereik(' ', '/')
                                   .VoegBereik(':', '@')
                                   .VoegBereik('[', '`')
                                   .VoegBereik('{', '~');
  return UrlCodeer(tekst, set);
}
