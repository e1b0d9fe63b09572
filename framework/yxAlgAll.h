// The value-type unit: the 20 value types of bound fields (how a stored value
// is shown, which characters may be typed, how typed text is cleaned, checked
// and turned into the tagged value record), typed date and period entry, and
// the conversion helpers shared by the bound fields.
#pragma once
#include <cstdint>
#include <string>

#include "framework/core/StrTypes.h"
#include "platform/Graphics.h"
#include "platform/core/ShortString.h"
#include "platform/core/Types.h"

// ---- Value types -----------------------------------------------------------------

enum TvalType : uint8_t {
  val1KarStr = 0,   // one character (a code letter)
  valJN = 1,        // J or N
  valTekst = 2,     // text folded to ASCII
  valPeriode = 3,   // period "ddmm-ddmm"
  valDatum = 4,     // date shown with a two-digit year
  valDatumEE = 5,   // date shown with a four-digit year
  valJaarStr = 6,   // year as text
  valJaarInt = 7,   // year as integer
  valPosInt = 8,    // integer, not negative
  valInt = 9,       // integer
  valPercReal_ = 10,  // no longer supported
  valPosReal_ = 11,   // no longer supported
  valReal_ = 12,      // no longer supported
  valPercExt = 13,  // percentage (extended)
  valPerc_ = 14,      // no longer supported
  valPosExt = 15,   // amount, not negative (extended)
  valExt = 16,      // amount (extended)
  valPosInt64 = 17, // 64-bit integer, not negative
  valInt64 = 18,    // 64-bit integer
  valTekstMetAcc = 19  // text with accented letters
};
constexpr int AantalValTypes = 20;

bool IsTekstSoort(TvalType t);     // 0 to 6 and 19
bool IsIntegerSoort(TvalType t);   // 7, 8, 9, 17, 18
bool IsDecimaleSoort(TvalType t);  // 13, 15, 16
bool IsVervallenSoort(TvalType t); // 10, 11, 12, 14

// The characters that may be typed in a field of the type.
const TTekenSet& ToegestaneTekens(TvalType t);
// The type's default length, and whether a length that the field supplies is kept.
int TypeStandaardLengte(TvalType t);
bool GebruiktGegevenLengte(TvalType t);

// The currency display of an amount field.
enum TValutaDisp { vdGeen, vdNormaal, vdSpeciaal };

// The currency text; "e" at start, set by the main window to the euro sign or a space.
extern std::string ValutaTekst;

// The tagged value that moves between variables, controls and grid cells: the
// kind and, by kind, a text (0 to 6 and 19), a 32-bit integer (7 to 9), an
// extended value (13, 15, 16) or a 64-bit integer (17, 18).
struct TWaardeRec {
  TvalType Soort = val1KarStr;
  platform::ShortString<255> Tekst;
  int32_t Int = 0;
  long double Ext = 0;
  int64_t Int64 = 0;
};

// Empty masks of the date and period displays.
inline const std::string LeegPeriodeMasker = "  /  -  /  ";
inline const std::string LeegDatumEEMasker = "  /  /    ";
inline const std::string LeegDatumMasker = "  /  /  ";

// ---- Lengths ----------------------------------------------------------------------

// The given length when it is not 0 and the type keeps given lengths; otherwise
// the type's default length.
int StandaardLengte(int lengte, TvalType type);
// The display width of a field, with room for the sign text, thousands points,
// the decimals and a "%".
int WeergaveLengte(TvalType type, bool metTeken, const std::string& tekenTekst, int lengte, int decimalen);

// ---- Display ----------------------------------------------------------------------

// The display text of a stored value text.
std::string MaakWeergave(const std::string& tekst, bool toonNul, int decimalen, TvalType type, int lengte,
                         bool metTeken, const std::string& tekenTekst);
// "Nee" for N or n, "Ja" for J or j, empty otherwise.
std::string JaNeeWeergave(const std::string& tekst);
std::string PeriodeWeergave(const std::string& tekst);
std::string DatumWeergave(const std::string& tekst, bool vierCijfers, TvalType type);
// A number text in Dutch notation: decimals padded, points between groups of
// three digits while the width allows, right-aligned in width + 1 characters
// (with the sign text in front when it fits).
std::string FormatteerGetal(const std::string& tekst, int decimalen, TvalType type, int breedte, bool metTeken,
                            const std::string& tekenTekst);
// Draws a display text in a cell or label: texts at the left, numbers right-
// aligned with the currency sign at the left when there is room for it.
void TekenWaarde(const std::string& tekst, const platform::TRect& r, platform::TCanvas& canvas, int xOffset,
                 int yOffset, TvalType type, TValutaDisp valuta, const std::string& tekenTekst);

// ---- Typing and checking ----------------------------------------------------------

// The 1-based position of the rightmost character not in `toegestaan` (the type's
// characters when that set is empty); 0 when all are allowed.
int PositieOngeldigTeken(const std::string& tekst, const TTekenSet& toegestaan, TvalType type);
// The cleaned input: numbers rewritten (integers rounded, a half to even;
// decimals to `decimalen`), other texts reduced to the allowed characters and
// cut to the field's length. An integer too large for 64 bits is left as the
// number it is, so that ControleerInvoer refuses it with its range code.
std::string SchoonInvoer(const std::string& tekst, const TTekenSet& toegestaan, TvalType type, int lengte,
                         int decimalen);
// 0 when the text is acceptable for the type, else its error code: 2 bad date,
// 3 bad period, 4 negative, 5 no (whole) number, 6 period starts after its
// end, 7 outside the 32-bit range, 9 bad date with four-digit year.
int ControleerInvoer(const std::string& tekst, TvalType type);

// ---- Conversion -------------------------------------------------------------------

// The stored text of a value record (empty for a zero number).
std::string MaakTypeToStr(const TWaardeRec& waarde, int decimalen);
// Fills the record from a display or typed text; a text that does not convert
// gives 0 and is reported ("Conversiefout in StringToType: " + the text).
void StringToType(const std::string& tekst, TvalType type, int decimalen, TWaardeRec& waarde);

// ---- Date and period entry --------------------------------------------------------

// "20" for a two-digit year starting with 0, 1 or 2; "19" otherwise.
std::string EeuwVoorJaar(char eersteCijfer);
// A 4-character year unchanged; 2 characters with their century in front; any
// other text padded with "0" on the left and cut to 4.
std::string VierCijferJaar(const std::string& tekst);
// Reads a typed date (dd mm yy, ddmm yyyy, ddmmyy, ddmmyyyy, any separators) and
// writes it "dd/mm/yyyy" (valDatum: "dd/mm/yy"); false, text unchanged, when it
// is no valid date.
bool FormatteerDatumInvoer(std::string& tekst, TvalType type);
// Reads a typed period within one year and writes it "dd/mm-dd/mm"; false when
// it is none, with `beginNaEind` set when only the order is wrong.
bool FormatteerPeriodeInvoer(std::string& tekst, bool& beginNaEind);
// The stored form "ddmm-ddmm" of a typed period.
std::string PeriodeNaarCijfers(const std::string& tekst);
// The stored digits of a typed date ("ddmmyy" for valDatum, "ddmmyyyy" for
// valDatumEE; empty when it is no date) or year.
std::string DatumNaarCijfers(const std::string& tekst, TvalType type);

// ---- Euro conversion of amount texts --------------------------------------------------

// Amount text times factor, written with the decimals and ","; an empty text
// stays empty and a text that is no number comes back unchanged.
std::string Valutaconversie(const std::string& bedrag, int decimalen, long double factor);
std::string EuroNaarGulden(const std::string& bedrag, int decimalen);
std::string GuldenNaarEuro(const std::string& bedrag, int decimalen);
