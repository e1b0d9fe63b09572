/*
 * Judges a cell text in steps and stops at the first that fails: its characters, then its form for
 * the type, then, for number columns, the range. The resulting code is also the index of the
 * message in GridFoutMeldingen.
 */
#include "controls/CelValidatie.h"

#include "controls/KolomSoorten.h"
#include "platform/core/Exceptions.h"

// The position is the error code, so entries cannot be moved or removed without changing the codes
// that ValideerCelTekst and ControleerInvoer return.
const std::array<std::string, 11> GridFoutMeldingen = {
    "",
    "U heeft een of meer onacceptabele karakters ingevoerd.",
    "U heeft een niet-bestaande datum of de datum onjuist ingevoerd.\r\n"
    "Voer dd/mm/jj formaat in bv.: 01/05/95 voor 1 mei 1995.",
    "U heeft een niet-bestaande periode of de periode onjuist ingevoerd.\r\n"
    "Voer dd/mm-dd/mm formaat in bv.: 01/03-10/05 voor \r\n"
    "1 maart t/m 10 mei. (Ctrl+J geeft u direct 01/01-31/12)",
    "U mag hier alleen positieve getallen invoeren.",
    "U heeft het getal niet juist ingevoerd.",
    "De tweede datum valt voor de eerste datum. Dit is niet juist.\r\n"
    "(Ctrl+J geeft u direct 01/01-31/12)",
    "Het getal moet kleiner zijn dan 2,1 miljard. Voer een kleiner getal in AUB.",
    "Het getal moet vallen binnen het bereik: ",
    "U heeft een niet-bestaande datum of de datum onjuist ingevoerd.\r\n"
    "Voer dd/mm/jjjj formaat in bv.: 01/05/1995 voor 1 mei 1995.",
    "Voldoet niet aan extra validatie",
};

namespace {

std::string BereikGrens(long double x) { return ZetDuizendtallen(FloatNaarStr(0, ',', x)); }

}  // namespace

// Both limits belong to the range. Only a conversion error becomes false; other exceptions pass
// through.
bool BinnenBereik(const std::string& tekst, long double minimum, long double maximum) {
  try {
    long double v = StrNaarFloat(tekst);
    return minimum <= v && v <= maximum;
  } catch (const platform::EConvertError&) {
    return false;
  }
}

int ValideerCelTekst(const std::string& tekst, const TCelRegels& regels, std::string& melding) {
  std::string detail;
  int code = 0;
  if (!tekst.empty()) {
    // The position counts from 1, with 0 for no bad character, hence the p - 1 when the character
    // is quoted.
    int p = PositieOngeldigTeken(tekst, regels.Toegestaan, regels.Type);
    if (p > 0) {
      code = 1;
      detail = "Verwijder het \"" + tekst.substr(static_cast<size_t>(p - 1), 1) + "\" teken uit \"" + tekst + "\"";
    } else {
      code = ControleerInvoer(tekst, regels.Type);
      if (code == 0 && IsGetalKolom(regels.Type)) {
        std::string t = tekst;
        // Without the century "95" would be compared as the number 95 and fall outside a range
        // such as 1900 to 2100. Only the copy t is widened.
        if ((regels.Type == valJaarStr || regels.Type == valJaarInt) && t.size() == 2) t = VierCijferJaar(t);
        if (!BinnenBereik(t, regels.Minimum, regels.Maximum)) {
          code = 8;
          detail = BereikGrens(regels.Minimum) + " .. " + BereikGrens(regels.Maximum);
        }
      }
    }
  }
  // For code 0 this still yields a bare CR LF, so acceptance has to be read from the code and not
  // from an empty message.
  melding = GridFoutMeldingen[static_cast<size_t>(code)] + "\r\n" + detail;
  return code;
}
