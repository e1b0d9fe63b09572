// The value types of bound fields: lengths, display, typing, checking and
// conversion to and from the tagged value record.
#include <array>
#include <cmath>

#include "framework/core/Afronding.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/KorBasis.h"
#include "framework/core/StrTypes.h"
#include "framework/yxAlgAll.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

// The sign that TekenWaarde draws for vdNormaal. It is read at each call, so a new value shows
// from the next drawing on.
std::string ValutaTekst = "e";

namespace {

// standaardLengte applies when no length is given or when gegevenLengte is false, which makes the
// type ignore a given one. tekens is the fallback for callers that pass an empty character set.
struct TypeGegevens {
  int standaardLengte;
  bool gegevenLengte;
  TTekenSet tekens;
};

const TTekenSet Cijfers("0123456789");
const TTekenSet TekstTekens = TTekenSet("0123456789 -_+()*&!?,.\"':;<>/=%#$\\@~")
                                  .VoegBereik('a', 'z')
                                  .VoegBereik('A', 'Z');
const TTekenSet DatumTekens("0123456789\\ /-");

// One row per value type, in the order of TvalType.
const std::array<TypeGegevens, AantalValTypes> TypeTabel = {{
    {1, false, TTekenSet()},                                   // val1KarStr
    {1, false, TTekenSet("JjNn ")},                            // valJN
    {40, true, TekstTekens},                                   // valTekst
    {9, false, DatumTekens},                                   // valPeriode
    {6, true, DatumTekens},                                    // valDatum
    {8, false, DatumTekens},                                   // valDatumEE
    {4, false, Cijfers},                                       // valJaarStr
    {4, false, Cijfers},                                       // valJaarInt
    {9, true, Cijfers},                                        // valPosInt
    {9, true, TTekenSet("-0123456789")},                       // valInt
    {9, true, TTekenSet(" ")},                                 // valPercReal_
    {9, true, TTekenSet(" ")},                                 // valPosReal_
    {9, true, TTekenSet(" ")},                                 // valReal_
    {6, true, TTekenSet("-0123456789.,")},                     // valPercExt
    {9, true, TTekenSet(" ")},                                 // valPerc_
    {11, true, TTekenSet("0123456789.,")},                     // valPosExt
    {11, true, TTekenSet("-0123456789.,")},                    // valExt
    {10, true, Cijfers},                                       // valPosInt64
    {10, true, TTekenSet("-0123456789")},                      // valInt64
    {40, true, TTekenSet(TekstTekens).Voeg("\x8A\x8E\x9A\x8C\x9C\x9E\x9F\xA1").VoegBereik(0xC0, 0xFF)},  // valTekstMetAcc
}};

// The modulo wraps a tag outside the enumeration to an existing row, so the lookup stays inside
// the table.
const TypeGegevens& Gegevens(TvalType t) { return TypeTabel[static_cast<size_t>(t) % AantalValTypes]; }

// Words of typed dates: the runs of digits.
const TTekenSet GeenCijfers = TTekenSet::Bereik(0, 255) - Cijfers;
// Unlike GeenCijfers, this set leaves letters inside a word; PeriodeNaarCijfers splits on it.
const TTekenSet PeriodeScheiders(" -/\\");

// Word numbers start at 1 and the first empty word ends the list. With GeenCijfers, "12/3/2024"
// gives "12", "3" and "2024"; a text without digits gives an empty list.
std::vector<std::string> Woorden(const std::string& tekst, const TTekenSet& scheiders) {
  std::vector<std::string> w;
  for (int n = 1;; ++n) {
    std::string woord = GeefWoord(n, tekst, scheiders);
    if (woord.empty()) break;
    w.push_back(woord);
  }
  return w;
}

std::string MetNul(const std::string& s) { return s.size() == 1 ? "0" + s : s; }

bool Bevat(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// The text reduced to "-" and digits (and "," with komma); a lone "-" is empty.
std::string Gereduceerd(const std::string& tekst, bool komma) {
  // Points that group thousands fall away here: with komma, "1.234,50" becomes "1234,50".
  std::string r = BewaarTekens(tekst, TTekenSet(komma ? "-0123456789," : "-0123456789"));
  return r == "-" ? std::string() : r;
}

}  // namespace

// Depends on the order of TvalType: the types up to valJaarStr are text. valTekstMetAcc comes
// later in the order and is therefore named separately. A type inserted before valJaarStr becomes
// text as well.
bool IsTekstSoort(TvalType t) { return t <= valJaarStr || t == valTekstMetAcc; }
bool IsIntegerSoort(TvalType t) {
  return t == valJaarInt || t == valPosInt || t == valInt || t == valPosInt64 || t == valInt64;
}
bool IsDecimaleSoort(TvalType t) { return t == valPercExt || t == valPosExt || t == valExt; }
// These types still have a table row and a display width, but MaakTypeToStr returns an empty text
// for them and StringToType sets only their tag.
bool IsVervallenSoort(TvalType t) {
  return t == valPercReal_ || t == valPosReal_ || t == valReal_ || t == valPerc_;
}

const TTekenSet& ToegestaneTekens(TvalType t) { return Gegevens(t).tekens; }
int TypeStandaardLengte(TvalType t) { return Gegevens(t).standaardLengte; }
bool GebruiktGegevenLengte(TvalType t) { return Gegevens(t).gegevenLengte; }

// ---- Lengths ----------------------------------------------------------------------

int StandaardLengte(int lengte, TvalType type) {
  // A length of 0 means none given. valInt with 5 gives 5 and with 0 gives 9; valPeriode with 20
  // still gives 9, because its row ignores the given length.
  return lengte != 0 && GebruiktGegevenLengte(type) ? lengte : TypeStandaardLengte(type);
}

int WeergaveLengte(TvalType type, bool metTeken, const std::string& tekenTekst, int lengte, int decimalen) {
  int s = metTeken ? static_cast<int>(tekenTekst.size()) : 0;
  // The number of thousands points that fit between the digits: 3 digits need 0, 4 need 1 and 9
  // need 2.
  int p = (lengte - 1) / 3;
  switch (type) {
    case valJN: return lengte + 1;
    case valPosInt:
    case valInt:
    case valPosInt64:
    case valInt64: return lengte + s + p;
    // The extra 1 is for the "%"; decimals take their own number plus the comma. Length 6 with 2
    // decimals and no sign gives 6 + 0 + 1 + 1 + 3 = 11.
    case valPercExt: return lengte + s + p + 1 + (decimalen > 0 ? decimalen + 1 : 0);
    case valPosExt:
    case valExt: return lengte + s + p + (decimalen > 0 ? decimalen + 1 : 0);
    default: return IsVervallenSoort(type) ? 10 : lengte;
  }
}

// ---- Display ----------------------------------------------------------------------

std::string JaNeeWeergave(const std::string& tekst) {
  if (tekst.empty()) return {};
  // Only the first character counts, in either case, since StringToType stores it in lower case.
  if (tekst[0] == 'N' || tekst[0] == 'n') return "Nee";
  if (tekst[0] == 'J' || tekst[0] == 'j') return "Ja";
  return {};
}

std::string PeriodeWeergave(const std::string& tekst) {
  if (tekst.empty()) return LeegPeriodeMasker;
  std::string t = tekst;
  bool naEind = false;
  // A text that is no valid period is shown as it stands, so the user still sees what was typed.
  return FormatteerPeriodeInvoer(t, naEind) ? t : tekst;
}

std::string DatumWeergave(const std::string& tekst, bool vierCijfers, TvalType type) {
  if (tekst.empty()) return vierCijfers ? LeegDatumEEMasker : LeegDatumMasker;
  std::string t = tekst;
  // vierCijfers only chooses the mask for an empty text; the year's number of digits follows from
  // type. As with periods, an invalid date is shown unchanged.
  return FormatteerDatumInvoer(t, type) ? t : tekst;
}

// Works on the text itself, without converting to a number: it sets the decimals, puts in
// thousands points from right to left, then aligns right. "1234567,5" with 2 decimals becomes
// "1.234.567,50" at width 14, but "1234.567,50" at width 11, where the second point no longer
// fits.
std::string FormatteerGetal(const std::string& tekst, int decimalen, TvalType type, int breedte, bool metTeken,
                            const std::string& tekenTekst) {
  std::string r = tekst.empty() ? std::string("0") : tekst;
  if (IsIntegerSoort(type)) decimalen = 0;
  int q;
  // Without decimals the fraction is cut off, not rounded. q becomes the position, counted from 1,
  // of the third digit from the end; the first point goes before it.
  if (decimalen <= 0) {
    size_t k = r.find(',');
    if (k != std::string::npos) r.erase(k);
    q = static_cast<int>(r.size()) - 2;
  } else {
    if (!Bevat(r, ',')) r += ',';
    q = static_cast<int>(r.find(',')) + 1;
    // Missing decimals are filled with zeros; surplus ones stay.
    if (static_cast<int>(r.size()) < q + decimalen) r.append(static_cast<size_t>(q + decimalen) - r.size(), '0');
    q -= 3;
  }
  if (type != valJaarStr && type != valJaarInt) {
    // With a minus the first digit is at position 2, so the loop stops earlier: "-123456" becomes
    // "-123.456" and not "-.123.456".
    int f = !r.empty() && r[0] == '-' ? 2 : 1;
    while (q > f && static_cast<int>(r.size()) < breedte) {
      r.insert(static_cast<size_t>(q - 1), 1, '.');
      q -= 3;
    }
  }
  if (type == valPercExt) r += '%';
  // One column more than the width that limited the points, so a number that fills that width
  // keeps a space before it.
  ++breedte;
  int lt = static_cast<int>(tekenTekst.size());
  if (!metTeken || type == valJaarStr || type == valJaarInt || type == valPercExt) return SpatiesLinks(r, breedte);
  // The sign is left out when it would not fit beside the number; the digits take precedence.
  if (breedte - lt < static_cast<int>(r.size())) return SpatiesLinks(r, breedte);
  return tekenTekst + SpatiesLinks(r, breedte - lt);
}

std::string MaakWeergave(const std::string& tekst, bool toonNul, int decimalen, TvalType type, int lengte,
                         bool metTeken, const std::string& tekenTekst) {
  switch (type) {
    case val1KarStr: return tekst.empty() ? std::string() : HoofdLetters(tekst.substr(0, 1));
    case valJN: return JaNeeWeergave(tekst);
    // A negative length counts as 0; converted straight to size_t it would be huge and let the
    // whole text through.
    case valTekst: return NaarAscii(tekst.substr(0, static_cast<size_t>(std::max(lengte, 0))));
    case valPeriode: return PeriodeWeergave(tekst);
    case valDatum: return DatumWeergave(tekst, false, type);
    case valDatumEE: return DatumWeergave(tekst, true, type);
    case valTekstMetAcc: return tekst.substr(0, static_cast<size_t>(std::max(lengte, 0)));
    default:
      // An empty number stays blank unless toonNul asks for the zero that FormatteerGetal makes of
      // it. Both year types come here too and get no thousands points.
      if (tekst.empty() && !toonNul) return {};
      return FormatteerGetal(tekst, decimalen, type, lengte, metTeken, tekenTekst);
  }
}

// Text is drawn from the left edge; a number is drawn against the right edge with its currency
// sign apart at the left.
void TekenWaarde(const std::string& tekst, const platform::TRect& r, platform::TCanvas& canvas, int xOffset,
                 int yOffset, TvalType type, TValutaDisp valuta, const std::string& tekenTekst) {
  if (IsTekstSoort(type) || tekst.empty()) {
    canvas.TextRect(r, r.Left + xOffset, r.Top + yOffset, tekst);
    return;
  }
  std::string teken = valuta == vdNormaal ? ValutaTekst : valuta == vdSpeciaal ? tekenTekst : std::string();
  std::string t = tekst;
  // FormatteerGetal may already have put the sign in front. It is removed here, or it would appear
  // twice and widen the number.
  if (!teken.empty() && t.compare(0, teken.size(), teken) == 0) t.erase(0, teken.size());
  t = Trim(t);
  int links = r.Right - canvas.TextWidth(t) - xOffset;
  canvas.TextRect(r, links, r.Top + yOffset, t);
  if (valuta == vdGeen) return;
  int tekenLinks = r.Left + xOffset;
  int tekenRechts = tekenLinks + canvas.TextWidth(teken);
  // When the number reaches into the sign's place, only the number is shown.
  if (links < tekenRechts) return;
  // The sign gets a box of its own width, so the second TextRect stays off the number already
  // drawn.
  platform::TRect vak = platform::Rect(tekenLinks, r.Top, std::min(tekenRechts, r.Right), r.Bottom);
  canvas.TextRect(vak, tekenLinks, r.Top + yOffset, teken);
}

// ---- Typing and checking ----------------------------------------------------------

int PositieOngeldigTeken(const std::string& tekst, const TTekenSet& toegestaan, TvalType type) {
  const TTekenSet& set = toegestaan.Leeg() ? ToegestaneTekens(type) : toegestaan;
  // Searches from the back, so the result is the last wrong character, counted from 1; 0 means
  // none. "12a4b" against digits gives 5.
  for (int i = static_cast<int>(tekst.size()); i >= 1; --i)
    if (!set.Bevat(tekst[static_cast<size_t>(i - 1)])) return i;
  return 0;
}

// A number is parsed and written out again, returning before the length limit; other text, or a
// number that fails to parse, is filtered by character and then cut to length.
std::string SchoonInvoer(const std::string& tekst, const TTekenSet& toegestaan, TvalType type, int lengte,
                         int decimalen) {
  if (tekst.empty()) return {};
  std::string t = tekst;
  // The 64-bit types are not in this list: they are cleaned as characters, so their digits never
  // pass through a floating-point value.
  bool getal = type == valJaarInt || type == valPosInt || type == valInt || IsDecimaleSoort(type);
  if (getal) {
    t = BewaarTekens(t, TTekenSet("-0123456789Ee,"));
    // An E is kept for exponents, but one in front is the rest of a currency word: "EUR 12" is
    // first filtered to "E12" and then becomes "12".
    if (!t.empty() && (t[0] == 'E' || t[0] == 'e')) t.erase(0, 1);
    try {
      long double v = StrNaarFloat(t);
      if (IsDecimaleSoort(type)) return FloatNaarStr(decimalen, ',', v);
      // An integer beyond 64 bits cannot be rounded into one: the number is
      // left as it is, for the check to refuse.
      if (!(std::fabs(v) < 9223372036854775807.0L)) return t;
      // nearbyintl follows the current rounding mode; in the default one a half goes to the even
      // neighbour, so "2,5" gives 2 and "3,5" gives 4.
      return platform::IntToStr(static_cast<int64_t>(std::nearbyintl(v)));
    } catch (const platform::EConvertError&) {
      // Not a number: cleaned as plain characters below.
    }
  }
  if (type == valTekst) t = NaarAscii(t);
  const TTekenSet& set = toegestaan.Leeg() ? ToegestaneTekens(type) : toegestaan;
  // lengte counts digits only, so room is added for the comma with decimals, a minus, or the
  // separators. A valDatum of 6 gets 8, enough for "31/12/24"; a valPeriode of 9 gets 11, enough
  // for "01/03-15/04".
  int maxLengte = lengte;
  if (IsDecimaleSoort(type) && decimalen > 0) maxLengte += decimalen + 1;
  if (type == valInt || type == valPercExt || type == valExt || type == valInt64) maxLengte += 1;
  if (type == valPeriode || type == valDatum || type == valDatumEE) maxLengte += 2;
  // Filtering comes before cutting, so characters that are dropped use up none of the length.
  std::string r = BewaarTekens(Trim(t), set);
  if (static_cast<int>(r.size()) > maxLengte) r.resize(static_cast<size_t>(std::max(maxLengte, 0)));
  return r;
}

// Returns 0 for accepted input and otherwise a code for the kind of error. Empty input, or a date
// or period mask left blank, is accepted.
int ControleerInvoer(const std::string& tekst, TvalType type) {
  std::string getrimd = Trim(tekst);
  switch (type) {
    case valPeriode: {
      if (getrimd.empty() || getrimd == "/  -  /") return 0;
      std::string t = tekst;
      bool naEind = false;
      if (FormatteerPeriodeInvoer(t, naEind)) return 0;
      // 6 means that the period begins after its end, 3 that it cannot be read as a period.
      return naEind ? 6 : 3;
    }
    case valDatum:
    case valDatumEE: {
      if (getrimd.empty() || getrimd == "/  /") return 0;
      std::string t = tekst;
      if (FormatteerDatumInvoer(t, type)) return 0;
      return type == valDatum ? 2 : 9;
    }
    default: break;
  }
  bool getal = IsIntegerSoort(type) || IsDecimaleSoort(type);
  if (!getal || getrimd.empty()) return 0;
  int code = 0;
  long double v = 0;
  bool geldig = true;
  try {
    v = StrNaarFloat(tekst);
  } catch (const platform::EConvertError&) {
    geldig = false;
    code = 5;
  }
  // The limits are symmetrical, so -2147483648 is refused although it fits in 32 bits. The 64-bit
  // types get no range check here.
  if (geldig && (type == valJaarInt || type == valPosInt || type == valInt) &&
      (v > 2147483647.0L || v < -2147483647.0L))
    code = 7;
  // Later tests overwrite earlier codes: for valPosInt, "-5000000000" first gets 7 and ends with
  // 4, while "-1,5" ends with 5 because of its comma.
  if (geldig && (type == valPosInt || type == valPosExt || type == valPosInt64) && v < 0) code = 4;
  if (IsIntegerSoort(type) && Bevat(tekst, ',')) code = 5;
  return code;
}

// ---- Conversion -------------------------------------------------------------------

std::string MaakTypeToStr(const TWaardeRec& waarde, int decimalen) {
  // Zero becomes an empty text for every numeric type, and StringToType turns an empty text back
  // into 0; the two cannot be told apart after a round trip. Decimals within 0.00000001 of zero
  // count as zero.
  TvalType t = waarde.Soort;
  if (IsTekstSoort(t)) return Trim(waarde.Tekst.Str());
  if (t == valJaarInt || t == valPosInt || t == valInt) return waarde.Int == 0 ? std::string() : IntNaarStr(waarde.Int);
  if (IsDecimaleSoort(t))
    return IsGelijkBinnen(0.00000001L, waarde.Ext, 0) ? std::string() : FloatNaarStr(decimalen, ',', waarde.Ext);
  if (t == valPosInt64 || t == valInt64) return waarde.Int64 == 0 ? std::string() : IntNaarStr(waarde.Int64);
  DebugMelding("MaakTypeToStr: Type real niet meer ondersteund");
  return {};
}

void StringToType(const std::string& tekst, TvalType type, int decimalen, TWaardeRec& waarde) {
  // The tag is set before anything can fail, so it also holds after a conversion error. In that
  // case the catch sets the three numbers to 0 and reports the reduced text.
  waarde.Soort = type;
  std::string gereduceerd;
  try {
    switch (type) {
      case val1KarStr:
      case valJN: {
        // Keeps one lower-case character: " Ja" is stored as "j", and blanks as an empty text.
        std::string t = KleineLetters(Trim(tekst));
        waarde.Tekst = t.substr(0, t.empty() ? 0 : 1);
        return;
      }
      case valTekst:
      case valTekstMetAcc: waarde.Tekst = Trim(tekst); return;
      case valPeriode: waarde.Tekst = PeriodeNaarCijfers(tekst); return;
      case valDatum:
      case valDatumEE:
      case valJaarStr: waarde.Tekst = DatumNaarCijfers(tekst, type); return;
      case valJaarInt:
      case valPosInt:
      case valInt: {
        gereduceerd = Gereduceerd(tekst, false);
        waarde.Int = 0;
        if (gereduceerd.empty()) return;
        // A year of two digits gets its century before parsing: "24" becomes 2024 and "85" becomes
        // 1985.
        if (type == valJaarInt && gereduceerd.size() == 2) gereduceerd = EeuwVoorJaar(gereduceerd[0]) + gereduceerd;
        int pos = 0;
        if (!platform::ParseInt32(gereduceerd, waarde.Int, pos)) {
          waarde.Int = 0;
          throw platform::EConvertError("'" + gereduceerd + "' is geen geldige integerwaarde");
        }
        return;
      }
      case valPercExt:
      case valPosExt:
      case valExt: {
        gereduceerd = Gereduceerd(tekst, true);
        waarde.Ext = 0;
        if (gereduceerd.empty()) return;
        // Going through text rounds the stored value to the field's decimals, so it equals what is
        // displayed: "2,456" with 2 decimals is stored as 2,46.
        waarde.Ext = StrNaarFloat(FloatNaarStr(decimalen, ',', StrNaarFloat(gereduceerd)));
        return;
      }
      case valPosInt64:
      case valInt64: {
        gereduceerd = Gereduceerd(tekst, false);
        waarde.Int64 = 0;
        if (gereduceerd.empty()) return;
        int pos = 0;
        if (!platform::ParseInt64(gereduceerd, waarde.Int64, pos)) {
          waarde.Int64 = 0;
          throw platform::EConvertError("'" + gereduceerd + "' is geen geldige integerwaarde");
        }
        return;
      }
      default: return;
    }
  } catch (const platform::Exception&) {
    waarde.Int = 0;
    waarde.Ext = 0;
    waarde.Int64 = 0;
    MeldFout("Conversiefout in StringToType: " + gereduceerd);
  }
}

// ---- Date and period entry --------------------------------------------------------

std::string EeuwVoorJaar(char c) { return c == '0' || c == '1' || c == '2' ? "20" : "19"; }

// Two digits get a century: 00 to 29 fall in 2000 to 2029, 30 to 99 in 1930 to 1999. Other lengths
// are filled with zeros on the left and cut to four.
std::string VierCijferJaar(const std::string& tekst) {
  if (tekst.size() == 4) return tekst;
  if (tekst.size() == 2) return EeuwVoorJaar(tekst[0]) + tekst;
  return VulLinks(tekst, '0', 4).substr(0, 4);
}

// Reads day, month and year from separate or joined digits: "1-3-24", "0103 24", "010324" and
// "01032024" all give 01/03/2024, or 01/03/24 for valDatum. tekst is rewritten only on success;
// words after the year are ignored.
bool FormatteerDatumInvoer(std::string& tekst, TvalType type) {
  std::vector<std::string> w = Woorden(tekst, GeenCijfers);
  if (w.empty()) return false;
  // The added zero brings a day of one digit into the two-digit case below.
  std::string w1 = MetNul(w[0]);
  auto woord = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
  std::string dag, maand, jaar, jaarWoord;
  bool jaarUitWoord = false;
  switch (w1.size()) {
    case 2: {
      dag = w1;
      std::string m = woord(1);
      if (m.size() != 1 && m.size() != 2) return false;
      maand = MetNul(m);
      jaarWoord = woord(2);
      jaarUitWoord = true;
      break;
    }
    case 4:
      dag = w1.substr(0, 2);
      maand = w1.substr(2, 2);
      jaarWoord = woord(1);
      jaarUitWoord = true;
      break;
    case 6:
      dag = w1.substr(0, 2);
      maand = w1.substr(2, 2);
      jaar = VierCijferJaar(w1.substr(4, 2));
      break;
    case 8:
      dag = w1.substr(0, 2);
      maand = w1.substr(2, 2);
      jaar = w1.substr(4, 4);
      break;
    default: return false;
  }
  if (jaarUitWoord) {
    // A missing year, or one of one or three digits, is no year.
    if (jaarWoord.size() != 2 && jaarWoord.size() != 4) return false;
    jaar = VierCijferJaar(jaarWoord);
  }
  // The check runs on the four-digit year, so 29 February is judged in the right century; only
  // then does valDatum drop the century.
  if (!IsGeldigeDatum(dag + maand + jaar)) return false;
  if (type == valDatum) jaar = jaar.substr(2, 2);
  tekst = dag + "/" + maand + "/" + jaar;
  return true;
}

// Fills four parts, day and month of the begin and of the end, from words of 1, 2, 4 or 8 digits:
// "1/3-0504" gives "01/03-05/04". tekst changes only on success; beginNaEind tells a reversed
// period from an unreadable one.
bool FormatteerPeriodeInvoer(std::string& tekst, bool& beginNaEind) {
  beginNaEind = false;
  std::vector<std::string> w = Woorden(tekst, GeenCijfers);
  std::array<std::string, 4> deel;
  size_t gevuld = 0;
  for (size_t i = 0; i < w.size() && i < 4 && gevuld < 4; ++i) {
    const std::string& x = w[i];
    switch (x.size()) {
      case 1:
      case 2: deel[gevuld++] = MetNul(x); break;
      case 4:
        // A word of four digits fills two parts, so two places must still be free; otherwise deel
        // would overflow.
        if (gevuld > 2) return false;
        deel[gevuld++] = x.substr(0, 2);
        deel[gevuld++] = x.substr(2, 2);
        break;
      case 8:
        if (i != 0) return false;
        for (size_t k = 0; k < 4; ++k) deel[gevuld++] = x.substr(2 * k, 2);
        break;
      default: return false;
    }
  }
  if (gevuld < 4) return false;
  // A period has no year; 96 is a leap year, so 29/02 is accepted.
  if (!IsGeldigeDatum(deel[0] + deel[1] + "96") || !IsGeldigeDatum(deel[2] + deel[3] + "96")) return false;
  // Month before day makes the text comparison follow the calendar. Equal days pass, but a period
  // across the new year, such as 01/12-31/01, is refused.
  if (deel[1] + deel[0] > deel[3] + deel[2]) {
    beginNaEind = true;
    return false;
  }
  tekst = deel[0] + "/" + deel[1] + "-" + deel[2] + "/" + deel[3];
  return true;
}

// Makes the stored form without checking the dates: "1/3-15/4" becomes "0103-1504", the nine
// characters of valPeriode.
std::string PeriodeNaarCijfers(const std::string& tekst) {
  std::string r;
  for (const std::string& w : Woorden(tekst, PeriodeScheiders)) {
    if (w.size() > 4) {
      // A word too long for a day and month: the digits of the whole text.
      r = AlleenCijfers(tekst);
      break;
    }
    // Three digits are split by the first one: "153" can start with day 15 and becomes "1503",
    // while "513" cannot start with 51 and becomes "0513".
    if (w.size() == 1) r += "0" + w;
    else if (w.size() == 3) r += w[0] < '4' ? w.substr(0, 2) + "0" + w.substr(2, 1) : "0" + w;
    else r += w;
  }
  // Only a complete period gets the dash; anything else is returned without it.
  if (r.size() == 8) return r.substr(0, 4) + "-" + r.substr(4, 4);
  return r;
}

std::string DatumNaarCijfers(const std::string& tekst, TvalType type) {
  std::string t = tekst;
  if (type == valDatum || type == valDatumEE) {
    // An invalid date is stored as empty. A valid one has fixed parts by now, so "1-3-2024" gives
    // "010324" for valDatum and "01032024" for valDatumEE.
    if (!FormatteerDatumInvoer(t, type)) t.clear();
  }
  t = AlleenCijfers(t);
  if (type == valDatumEE && t.size() == 6) t.insert(4, EeuwVoorJaar(t[4]));
  // valJaarStr skips the date check; only its digits are kept, and "24" becomes "2024".
  if (type == valJaarStr && t.size() == 2) t = EeuwVoorJaar(t[0]) + t;
  return t;
}
