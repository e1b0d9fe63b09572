// The framework's general text and number helpers: the message dialog routine,
// padding, number texts in Dutch notation, versions, case, trimming, searching,
// words and tokens and web encoding (printing a list of lines: PrintStrings.h).
#pragma once
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MsgDlgTypes.h"
#include "platform/core/StringList.h"

using platform::TStringList;

// ---- Message dialog ----------------------------------------------------------

using platform::TMsgDlgType;
using platform::TMsgDlgButtons;

// Shows the standard message dialog through the feedback service and returns
// its modal result (1 OK,
// 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, 8 All, 9 No to all, 10 Yes to all).
int ToonMelding(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen, int helpContext);

// ---- Program format settings ----------------------------------------------

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
};

constexpr char DuizendTeken = '.';
constexpr char DecimaalTeken = ',';

// The guilder value of one euro, and its reciprocal.
constexpr long double EuroKoers = 2.20371L;
constexpr long double EuroKoersReciprook = 0.45378021609013890212L;

void HaalFormatSettings(TFormatSettings& settings);

// ---- Character sets ----------------------------------------------------------

// A set of 8-bit characters.
class TTekenSet {
 public:
  TTekenSet() = default;
  TTekenSet(std::string_view tekens);
  static TTekenSet Bereik(unsigned char van, unsigned char tot);
  TTekenSet& Voeg(std::string_view tekens);
  TTekenSet& VoegBereik(unsigned char van, unsigned char tot);
  TTekenSet operator+(const TTekenSet& b) const;
  TTekenSet operator-(const TTekenSet& b) const;
  bool Bevat(char c) const { return bits_[static_cast<unsigned char>(c)]; }
  bool Leeg() const { return bits_.none(); }

 private:
  std::bitset<256> bits_;
};

// ---- Padding and fixed widths ---------------------------------------------

std::string VulRechts(const std::string& tekst, char c, int n);
std::string VulLinks(const std::string& tekst, char c, int n);
std::string VoorloopNullen(const std::string& tekst, int n);
std::string IntMetVoorloopNullen(int32_t i, int n);
std::string SpatiesLinks(const std::string& tekst, int n);
std::string SpatiesRechts(const std::string& tekst, int n);
std::string AanvullenTot(const std::string& tekst, uint8_t n);
std::string Spaties(int n);
std::string KapAf(const std::string& tekst, int n);
std::string Kolom(const std::string& tekst, int n);

// ---- Numbers to text -------------------------------------------------------

std::string IntNaarStr(int64_t i);
// At most 15 characters.
std::string GetalNaarKortStr(double x, int breedte, int decimalen);
std::string FloatNaarStr(int decimalen, char scheidingsteken, long double x);
std::string BedragNaarStr(double x, int breedte, int decimalen);
std::string IntMetPunten(int32_t i, int breedte);
std::string Int64MetPunten(int64_t i, int breedte);
std::string IntMetPuntenOfLeeg(int32_t i, int breedte);
std::string ZetDuizendtallen(const std::string& tekst);
std::string VersieNaarTekst(long double x);

// ---- Text to numbers -------------------------------------------------------

// 0 when the text is not a valid integer.
int32_t StrNaarInt(const std::string& tekst);
// False with `waarde` set to the 1-based position of the first bad character.
bool ProbeerStrNaarInt(const std::string& tekst, int32_t& waarde);
// Raises platform::EConvertError on a text that is not a number in the program format.
long double StrNaarFloat(const std::string& tekst);
int64_t StrNaarInt64(const std::string& tekst);
long double PuntStrNaarFloat(const std::string& tekst);
bool IsGetal(const std::string& tekst, bool decimalenToegestaan);

// ---- Minimum, maximum and counts -------------------------------------------

int32_t Grootste(int32_t a, int32_t b);
int32_t Kleinste(int32_t a, int32_t b);
int32_t PositiefDeel(int32_t a);
int32_t NegatiefDeel(int32_t a);
double GrootsteReal(double a, double b);
double KleinsteReal(double a, double b);
long double KleinsteExt(long double a, long double b);
double PositiefDeelReal(double x);
double NegatiefDeelReal(double x);
int AantalGevuld(std::initializer_list<int32_t> waarden);
int AantalGevuld(const std::vector<int32_t>& waarden);
bool BitsAan(uint32_t a, uint32_t b);

// ---- Versions --------------------------------------------------------------

std::string NormaliseerVersie(const std::string& tekst);
void SplitsVersie(const std::string& tekst, int32_t& major, int32_t& minor, int32_t& release, int32_t& build);
int VergelijkVersie(const std::string& a, const std::string& b);

// ---- Case and trimming -----------------------------------------------------

std::string HoofdLetters(const std::string& tekst);
std::string KleineLetters(const std::string& tekst);
std::string TrimRechts(const std::string& tekst);
std::string TrimLinks(const std::string& tekst);
std::string TrimSpaties(const std::string& tekst);
// The platform's trim: blanks and control characters (<= ' ') on both ends.
std::string Trim(const std::string& tekst);
bool IsNietLeeg(const std::string& tekst);

// ---- Keeping and removing characters ---------------------------------------

std::string BewaarTekens(const std::string& tekst, const TTekenSet& set);
std::string AlleenCijfers(const std::string& tekst);
std::string VerwijderTekst(const std::string& deel, const std::string& tekst);
std::string OnderstreepNaarSpatie(const std::string& tekst);
std::string SpatieNaarOnderstreep(const std::string& tekst);
std::string Normaliseer(const std::string& tekst);

// ---- Searching and matching ------------------------------------------------

int PositieVan(const std::string& deel, const std::string& tekst);
int LaatstePositie(const std::string& deel, const std::string& tekst);
bool BevatTekst(const std::string& deel, const std::string& tekst);
bool PastOpPatroon(const std::string& patroon, const std::string& tekst);
bool GelijkGenormaliseerd(const std::string& a, const std::string& b);
bool BevatGenormaliseerd(const std::string& deel, const std::string& tekst);
bool IsJa(const std::string& tekst);
std::string JaNee(const std::string& tekst);

// ---- Words and tokens ------------------------------------------------------

std::string GeefWoord(int n, const std::string& tekst, const TTekenSet& scheiders);
void SplitsInWoorden(const std::string& tekst, TStringList& lijst, const TTekenSet& scheiders);
void SplitsTekst(const std::string& tekst, char scheider, TStringList& lijst, const TTekenSet& toegestaan);
bool HeeftTekst(const TStringList& lijst);

// Tokenizer over a text with one separator character.
class TcodeString {
 public:
  void ZetTekst(const std::string& tekst);
  void VolgendDeel(bool& einde, std::string& deel);
  char Scheider = ',';

 private:
  std::string tekst_;
  int positie_ = 1;
};

// ---- Web encoding ----------------------------------------------------------

std::string UrlCodeer(const std::string& tekst, const TTekenSet& set);
std::string UrlCodeerTekens(const std::string& tekst);
