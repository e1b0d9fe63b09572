/*
 * Splits and formats names, addresses, postal codes, fiscal numbers and vehicle registrations by
 * plain character rules, keeping no state between calls. A name is cut into words, the words are
 * sorted into initials, prefix and surname by IsTussenvoegsel and IsVoorletter, and the parts are
 * shortened last. Registrations go through HeeftDrieGroep, which picks the layout, and
 * KentekenGrenzen, which finds the dash positions. Lengths are counted in bytes.
 */
#include "framework/core/NaamAdres.h"

#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include "framework/core/StrTypes.h"

namespace {

// Name prefixes, matched against one word without regard to the case of A-Z.
constexpr std::array<std::string_view, 71> Tussenvoegsels = {
    "af",  "aan", "bij", "de",    "den",   "der",   "d'",   "het",   "'t",  "in",     "onder", "op",
    "over", "'s", "te",  "ten",   "ter",   "tot",   "uit",  "uijtten", "uijtden", "uijt", "van", "vanden",
    "ver", "voor", "al", "am",    "auf",   "aus",   "ben",  "bin",   "da",  "dal",    "dalla", "della",
    "das", "die", "des", "deca",  "degli", "dei",   "del",  "di",    "do",  "don",    "dos",   "du",
    "el",  "im",  "l'",  "la",    "las",   "le",    "les",  "lo",    "los", "tho",    "thoe",  "thor",
    "to",  "toe", "und", "unter", "vd",    "vom",   "von",  "vor",   "zu",  "zum",    "zur"};

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::vector<std::string> Woorden(const std::string& tekst) {
  std::vector<std::string> woorden;
  size_t i = 0;
  while (i < tekst.size()) {
    if (tekst[i] == ' ') {
      ++i;
      continue;
    }
    size_t eind = tekst.find(' ', i);
    if (eind == std::string::npos) eind = tekst.size();
    woorden.push_back(tekst.substr(i, eind - i));
    i = eind;
  }
  return woorden;
}

void Voeg(std::string& deel, const std::string& woord) {
  if (!deel.empty()) deel += ' ';
  deel += woord;
}

// Zero or less is caught first: a negative n cast to size_t would become huge and keep the whole
// text.
std::string Kap(const std::string& s, int n) { return n <= 0 ? std::string() : s.substr(0, static_cast<size_t>(n)); }

std::string CijfersEnHoofdletters(const std::string& tekst) {
  std::string s;
  for (char c : tekst)
    if (IsCijfer(c) || (c >= 'A' && c <= 'Z')) s += c;
  return s;
}

}  // namespace

// ---- Names -------------------------------------------------------------------

bool IsTussenvoegsel(const std::string& woord) {
  // Only the word is lowered, so an entry added to the table must be in lower case to match.
  std::string w = KleineLetters(woord);
  for (std::string_view t : Tussenvoegsels)
    if (w == t) return true;
  return false;
}

bool IsVoorletter(const std::string& woord) { return woord.find('.') != std::string::npos || woord.size() == 1; }

void SplitsNaam(const std::string& naam, std::string& voorletters, std::string& tussenvoegsel,
                std::string& achternaam, int maxLengte) {
  voorletters.clear();
  tussenvoegsel.clear();
  achternaam.clear();
  // Declared outside the try so that the handler can still show and return the text. The outputs
  // are already cleared here, so naam must not refer to one of them.
  std::string verwerkt = naam;
  try {
    verwerkt = Trim(naam);
    if (verwerkt.empty()) return;
    // The part after the first comma moves to the front: "Berg, J. van der" becomes "J. van der
    // Berg", after which both notations take the same path.
    size_t komma = verwerkt.find(',');
    if (komma != std::string::npos)
      verwerkt = Trim(verwerkt.substr(komma + 1)) + " " + Trim(verwerkt.substr(0, komma));

    std::vector<std::string> w = Woorden(verwerkt);
    const size_t n = w.size();
    std::string vl, tv, an;
    // A single word is the surname. Of two words the first is a prefix or else goes to the
    // initials: "de Vries" gives prefix "de", "Jan Vries" gives initials "Jan". A lone comma
    // leaves no words and three empty parts.
    if (n == 1) {
      an = w[0];
    } else if (n == 2) {
      (IsTussenvoegsel(w[0]) ? tv : vl) = w[0];
      an = w[1];
    } else if (n >= 3) {
      // Only the words between the first and the last can be a prefix.
      size_t eerste = n;
      for (size_t i = 1; i + 1 < n; ++i)
        if (IsTussenvoegsel(w[i])) {
          eerste = i;
          break;
        }
      if (eerste < n) {
        size_t i = 0;
        for (; i < eerste; ++i) Voeg(vl, w[i]);
        // Stops before the last word, so the surname is not left empty: "J. van der" gives prefix
        // "van" and surname "der".
        for (; i + 1 < n && IsTussenvoegsel(w[i]); ++i) Voeg(tv, w[i]);
        for (; i < n; ++i) Voeg(an, w[i]);
      } else {
        vl = w[0];
        // The first word counts as initials whatever it looks like. From the first later word that
        // is no initial, the rest goes to the surname: "J. P. Jansen Smit" gives "J. P." and
        // "Jansen Smit".
        bool alleVoorletters = true;
        for (size_t i = 1; i + 1 < n; ++i) {
          alleVoorletters = alleVoorletters && IsVoorletter(w[i]);
          Voeg(alleVoorletters ? vl : an, w[i]);
        }
        Voeg(an, w[n - 1]);
      }
    }
    voorletters = Kap(Trim(vl), maxLengte);
    tussenvoegsel = Kap(Trim(tv), maxLengte);
    achternaam = Trim(an);
  } catch (const std::exception& e) {
    ToonMelding("SplitsNaam (" + verwerkt + "): " + e.what(), platform::mtError, platform::mbOKOnly, 0);
    achternaam = verwerkt;
  }
}

void SplitsNaam50(const std::string& naam, std::string& voorletters, std::string& tussenvoegsel,
                  std::string& achternaam, int maxLengte) {
  SplitsNaam(naam, voorletters, tussenvoegsel, achternaam, maxLengte);
  voorletters = Kap(voorletters, 50);
  tussenvoegsel = Kap(tussenvoegsel, 50);
  achternaam = Kap(achternaam, 50);
}

std::string VoegNaamSamen(const std::string& voorletters, const std::string& tussenvoegsel,
                          const std::string& achternaam) {
  std::string s = voorletters + " ";
  if (!tussenvoegsel.empty()) s += tussenvoegsel + " ";
  return TrimSpaties(s + achternaam);
}

// ---- Addresses ---------------------------------------------------------------

void SplitsAdres(const std::string& adres, std::string& straat, std::string& huisnummer, std::string& toevoeging) {
  straat = adres;
  huisnummer.clear();
  toevoeging.clear();
  std::string t = TrimSpaties(adres);
  size_t i = 1;  // a digit in the first place belongs to the street
  while (i < t.size() && !IsCijfer(t[i])) ++i;
  // For "Laan 12-14 b" rest is "12-14 b"; the scan passes the dash and stops at the blank, giving
  // "12-14" and "b". Without a digit after the first place the whole address stays the street.
  if (i < t.size()) {
    straat = t.substr(0, i);
    std::string rest = TrimSpaties(t.substr(i));
    huisnummer = rest;
    size_t j = 0;
    while (j < rest.size() && rest[j] != ' ' && !IsLetter(rest[j])) ++j;
    if (j < rest.size()) {
      huisnummer = rest.substr(0, j);
      toevoeging = TrimSpaties(rest.substr(j));
    }
  }
  straat = TrimSpaties(straat);
}

bool IsPostcode(const std::string& tekst) {
  std::string s = CijfersEnHoofdletters(tekst);
  if (s.size() != 6) return false;
  if (s[0] < '1' || s[0] > '9') return false;
  for (size_t i = 1; i < 4; ++i)
    if (!IsCijfer(s[i])) return false;
  return s[4] >= 'A' && s[4] <= 'Z' && s[5] >= 'A' && s[5] <= 'Z';
}

std::string PostcodeOpmaak(const std::string& tekst) {
  // Upper-casing must come before the filter, which drops lower case: "1234 ab" becomes "1234AB"
  // and then "1234 AB".
  std::string s = CijfersEnHoofdletters(HoofdLetters(tekst));
  if (IsPostcode(s)) s.insert(4, " ");
  return Kap(s, 15);
}

// ---- Fiscal numbers and message names ------------------------------------------

std::string NegenCijfers(const std::string& tekst) {
  std::string c = AlleenCijfers(tekst);
  if (c.empty()) return {};
  return Kap(VoorloopNullen(c, 9), 15);
}

std::string FiscaalNummerOpmaak(const std::string& tekst) {
  std::string s = TrimSpaties(tekst);
  if (s.empty()) return Spaties(11);
  // Padding to nine keeps the substr positions below within the text: "12345678" becomes "0123 45
  // 678". Characters beyond the ninth are dropped, so the result has the same 11 positions as the
  // blank one.
  s = VoorloopNullen(s, 9);
  return s.substr(0, 4) + " " + s.substr(4, 2) + " " + s.substr(6, 3);
}

std::string BerichtNaam(const std::string& fiscaalNummer, int volgNummer, const std::string& achtervoegsel) {
  return NegenCijfers(fiscaalNummer) + "-" + VoorloopNullen(IntNaarStr(volgNummer), 2) + "-" + achtervoegsel;
}

// ---- Vehicle registrations ---------------------------------------------------

bool HeeftDrieGroep(const std::string& kenteken) {
  // The added blanks are neither digit nor letter, so a run at either edge is bounded, and s[i -
  // 1] and s[i + 3] exist. A run of four does not count.
  std::string s = " " + kenteken + " ";
  for (size_t i = 1; i + 3 < s.size(); ++i) {
    for (auto soort : {IsCijfer, IsLetter}) {
      if (soort(s[i]) && soort(s[i + 1]) && soort(s[i + 2]) && !soort(s[i - 1]) && !soort(s[i + 3])) return true;
    }
  }
  return false;
}

void KentekenGrenzen(const std::string& kenteken, int& eerste, int& tweede) {
  eerste = 0;
  tweede = 0;
  // p is the number of characters up to and including c, so it serves directly as a cut position:
  // "12ABC3" gives 2 and 5, "ABC123" gives 3 and 0. The end of a sixth character is left out
  // because no dash follows it.
  for (size_t p = 1; p <= 5 && p <= kenteken.size(); ++p) {
    char c = kenteken[p - 1];
    char volgende = p < kenteken.size() ? kenteken[p] : '\0';
    bool grens = (IsCijfer(c) && !IsCijfer(volgende)) || (IsLetter(c) && !IsLetter(volgende));
    if (!grens) continue;
    if (eerste == 0) eerste = static_cast<int>(p);
    else if (tweede == 0) tweede = static_cast<int>(p);
  }
}

void KentekenOpmaak(std::string& kenteken) {
  if (kenteken.empty()) return;
  std::string t;
  for (char c : kenteken)
    if (IsCijfer(c) || IsLetter(c)) t += c;
  t = HoofdLetters(t);
  if (t.size() != 6) return;
  std::string r;
  if (HeeftDrieGroep(t)) {
    int eerste, tweede;
    // Six characters with a run of exactly three contain at least one other run, so eerste is not
    // 0 here; tweede is 0 when there are just two runs, as in "ABC-123".
    KentekenGrenzen(t, eerste, tweede);
    size_t e = static_cast<size_t>(eerste), w = static_cast<size_t>(tweede);
    if (tweede != 0) r = t.substr(0, e) + "-" + t.substr(e, w - e) + "-" + t.substr(w);
    else r = t.substr(0, e) + "-" + t.substr(e);
  } else {
    r = t.substr(0, 2) + "-" + t.substr(2, 2) + "-" + t.substr(4, 2);
  }
  kenteken = Kap(r, 40);
}
