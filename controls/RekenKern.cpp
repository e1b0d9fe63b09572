/*
 * Runs a pocket calculator as a state machine on text, without a window. Toets receives each key;
 * digits edit the register that invoer_ selects, and operators go through VerwerkBewerking and
 * Rekenen to Bereken, which leaves its result in reg_[0]. Toon derives the display from a
 * register, or shows an error text while fout_ is set. nieuw_ marks a finished result, so the next
 * digit starts a new calculation, and knop_ remembers an operator that still waits for its second
 * number. Numbers keep a decimal comma throughout.
 */
#include "controls/RekenKern.h"

#include <cmath>

#include "platform/core/NumConv.h"

platform::ShortString<255> RekenmachineResultaat;

namespace {

// The largest signed 32-bit value, applied to whole and decimal results alike.
constexpr long double Grens = 2147483647.0L;

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

bool Bevat(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// Trailing zeros of a decimal text go, and a comma left at the end.
void KapNullenAf(std::string& s) {
  // Without a comma the zeros are significant: "100" stays as it is, while "2,500" becomes "2,5"
  // and "3,000" becomes "3".
  if (!Bevat(s, ',')) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == ',') s.pop_back();
}

std::string TrimSpaties(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool LeesHeel(const std::string& s, int32_t& uit) {
  int fout = 0;
  return platform::ParseInt32(s, uit, fout);
}

// The first comma is the decimal point.
bool LeesDecimaal(const std::string& s, long double& uit) { return platform::ParseExtended(s, uit, ','); }

}  // namespace

std::string MaakKoersTekst(int32_t koers) {
  // The rate is an integer with five decimals; the zeros in front guarantee a place for the comma.
  // 150000 becomes "000000150000", then "0000001,50000", then "1,50000".
  std::string t = "000000" + std::to_string(koers);
  t.insert(t.size() - 5, ",");
  std::size_t eerste = t.find_first_not_of('0');
  return eerste == std::string::npos ? std::string() : t.substr(eerste);
}

std::string RekenFoutTekst(uint8_t fout) {
  switch (fout) {
    case rfOnbekend: return "Fout onbekend";
    case rfTeGroot: return "Getal te groot";
    case rfDelingDoorNul: return "Deling door nul";
    default: return {};
  }
}

TRekenKern::TRekenKern() : koers_(MaakKoersTekst(GuldenKoers)) { WisAlles(); }

void TRekenKern::Piep() {
  if (OnPiep) OnPiep();
}

// ---- Keys ------------------------------------------------------------------------------

void TRekenKern::Toets(char teken) {
  // Only a digit or comma starts afresh after a result; an operator leaves the result in place as
  // its first number.
  if (IsCijfer(teken) || teken == ',' || teken == '.') {
    if (nieuw_) {
      WisAlles();
      nieuw_ = false;
    }
  }
  toetsBewerking_ = 0;
  switch (teken) {
    case '\b':
    case 'B': VerwerkInvoerTeken('\b'); break;
    case '\x1b':
      if (OnSluit) OnSluit(false);
      break;
    case '%':
      VerwerkBewerking('%');
      knop_ = 0;
      break;
    case '*':
    case '+':
    case '-':
    case '/':
    case ':':
    case '\\':
    case 'X': {
      char op = teken == ':' || teken == '\\' ? '/' : teken == 'X' ? '*' : teken;
      toetsBewerking_ = op;
      VerwerkBewerking(op);
      break;
    }
    case ',':
    case '.':
      // A number can hold one comma; a second one only beeps.
      if (Bevat(Invoer(), ',')) {
        Piep();
        break;
      }
      if (Invoer().empty() || Invoer() == "-") Invoer() += '0';
      VerwerkInvoerTeken(',');
      break;
    case '0':
      if ((!Invoer().empty() && Invoer() != "-") || invoer_ == 1) VerwerkInvoerTeken('0');
      break;
    case '=':
      Rekenen();
      // A repeated '=' then finds no operator to carry out and leaves the result as it is.
      bewerking_ = '=';
      nieuw_ = true;
      knop_ = 0;
      break;
    case 'C': WisAlles(); break;
    case 'D': WisGetal(); break;
    case 'H':
    case 'L':
      // Rounding replaces a pending operator and works on reg_[0].
      bewerking_ = teken;
      Bereken();
      nieuw_ = true;
      knop_ = 0;
      break;
    case 'M': VerwerkInvoerTeken('M'); break;
    case 'P':
      // After a failed Plak the calculator stays open with the error on display.
      if (Plak() && OnSluit) OnSluit(true);
      break;
    default:
      if (teken >= '1' && teken <= '9') VerwerkInvoerTeken(teken);
      break;
  }
}

void TRekenKern::VerwerkInvoerTeken(char teken) {
  std::string& r = Invoer();
  if (teken == '\b') {
    if (r.size() > 10) r.resize(10);
    // After a result the register holds more than is shown; it shrinks to the
    // display first, so each backspace takes one character off what is seen.
    if (nieuw_) KapNullenAf(r);
    // A result shown as 2,5 may be held as 2,50000000; after trimming, one backspace leaves "2,".
    if (!r.empty()) r.pop_back();
    if (r.empty() || r == "-") r = "0";
    nieuw_ = false;
  } else if (teken == 'M') {
    // The sign is toggled in the text itself, so a zero can become "-0" and the digits that follow
    // keep the sign.
    if (!r.empty() && r[0] == '-') r.erase(0, 1);
    else r.insert(0, "-");
    nieuw_ = false;
  } else {
    bool negatief = !r.empty() && r[0] == '-';
    // At most nine characters, the comma included; a minus sign comes on top of that.
    if (!nieuw_ && (r.size() > 9 || (r.size() == 9 && !negatief))) {
      Piep();
      return;
    }
    // A digit replaces a lone zero, so 0 then 7 gives 7. A comma keeps it, giving "0,".
    if (teken != ',') {
      if (r == "0") r.clear();
      else if (r == "-0") r = "-";
    }
    r += teken;
  }
  ToonRegister();
}

// ---- Operators -------------------------------------------------------------------------

void TRekenKern::VerwerkBewerking(char bewerking) {
  toetsBewerking_ = 0;
  nieuw_ = false;
  // After a result reg_[1] still holds the old second number; it must be cleared or the next
  // operator would use it again.
  if (invoer_ == 0) reg_[1] = "0";
  knop_ = bewerking == '%' ? 0 : bewerking;
  // A "0" in reg_[1] means no second number yet, so pressing + and then * only changes the
  // operator. With 2 + 3 entered, the next operator first works out 5 and goes on from there.
  if (invoer_ == 1 && reg_[1] != "0") {
    if (bewerking == '%') {
      Percentage();
      nieuw_ = true;
      return;
    }
    toetsBewerking_ = bewerking;
    Rekenen();
    reg_[1] = "0";
  }
  bewerking_ = bewerking;
  invoer_ = 1;
}

void TRekenKern::Percentage() {
  switch (bewerking_) {
    case '*':
      // 200 * 10 % becomes 2000 / 100 = 20.
      Bereken();
      bewerking_ = '/';
      reg_[1] = "100";
      Bereken();
      break;
    case '+':
    case '-': {
      const char op = bewerking_;
      // For 200 + 10 % the percentage comes first: 200 * 10 / 100 = 20. Then 200 is put back as
      // the first number and the saved operator gives 220.
      const std::string a = reg_[0];
      bewerking_ = '*';
      Bereken();
      bewerking_ = '/';
      reg_[1] = "100";
      Bereken();
      reg_[1] = reg_[0];
      reg_[0] = a;
      bewerking_ = op;
      Bereken();
      break;
    }
    case '/':
      // 50 / 200 % becomes 0,25 * 100 = 25.
      Bereken();
      bewerking_ = '*';
      reg_[1] = "100";
      Bereken();
      break;
    default: break;
  }
}

void TRekenKern::Rekenen() {
  const bool maalDeel = toetsBewerking_ == '*' || toetsBewerking_ == '/';
  if (!wetenschappelijk_) {
    Bereken();
  } else if (wacht_) {
    // In 2 + 3 * 4 the 3 was set aside; it returns here as first number and gives 12. Another * or
    // / keeps that product and goes on waiting; any other key adds it to the saved 2, giving 14.
    reg_[0] = bewaardRechts_;
    Bereken();
    if (maalDeel) {
      bewaardRechts_ = reg_[0];
      Toon(reg_[1]);
    } else {
      reg_[1] = reg_[0];
      bewerking_ = bewaardeBewerking_;
      reg_[0] = bewaardLinks_;
      Bereken();
      wacht_ = false;
    }
  } else if ((bewerking_ == '+' || bewerking_ == '-') && maalDeel) {
    // A * or / after + or - goes first, so the earlier sum is parked until the product is known.
    // Without wetenschappelijk_ the same keys are worked out from left to right, and 2 + 3 * 4
    // gives 20.
    bewaardLinks_ = reg_[0];
    bewaardRechts_ = reg_[1];
    bewaardeBewerking_ = bewerking_;
    wacht_ = true;
    reg_[1] = "0";
  } else {
    Bereken();
  }
}

void TRekenKern::Bereken() {
  heel_ = !Bevat(reg_[0], ',') && !Bevat(reg_[1], ',');
  switch (bewerking_) {
    case '+':
    case '-':
    case '*':
    case '/': BerekenTweeGetallen(); break;
    case 'H':
    case 'L': RondAf(); break;
    default: break;
  }
  invoer_ = 0;
  ToonRegister();
  // Only the display loses its zeros; reg_[0] keeps all decimals for the next step.
  KapNullenAf(display_);
}

void TRekenKern::Decimaal(long double x) {
  // Thirty decimals are kept so that chained steps lose little. A result that is too large leaves
  // reg_[0] unchanged and sets the error.
  if (std::fabs(x) <= Grens) reg_[0] = platform::FormatFixed(x, 30, ',');
  else fout_ = rfTeGroot;
}

void TRekenKern::BerekenTweeGetallen() {
  fout_ = rfGeen;
  if (heel_) {
    int32_t a = 0, b = 0;
    if (!LeesHeel(reg_[0], a) || !LeesHeel(reg_[1], b)) {
      fout_ = rfOnbekend;
      return;
    }
    // A division that leaves a remainder, such as 10 / 4, moves on to the decimal branch below.
    // Testing b first avoids taking a remainder by zero, which is reported further down.
    if (b != 0 && a % b != 0 && bewerking_ == '/') {
      heel_ = false;
    } else {
      long double r = 0;
      // Computed in long double so a large product cannot overflow an integer before it is tested:
      // 99999 * 99999 is 9999800001 and becomes rfTeGroot.
      const long double x = a, y = b;
      switch (bewerking_) {
        case '+': r = x + y; break;
        case '-': r = x - y; break;
        case '*': r = x * y; break;
        default:
          if (b == 0) {
            fout_ = rfDelingDoorNul;
            r = x;
          } else {
            r = x / y;
          }
      }
      if (std::fabs(r) <= Grens) reg_[0] = std::to_string(static_cast<int64_t>(r));
      else fout_ = rfTeGroot;
      return;
    }
  }
  long double a = 0, b = 0;
  if (!LeesDecimaal(reg_[0], a) || !LeesDecimaal(reg_[1], b)) {
    fout_ = rfOnbekend;
    return;
  }
  long double r = 0;
  switch (bewerking_) {
    case '+': r = a + b; break;
    case '-': r = a - b; break;
    case '*': r = a * b; break;
    default:
      if (b == 0) {
        fout_ = rfDelingDoorNul;
        r = a;
      } else {
        r = a / b;
      }
  }
  Decimaal(r);
}

void TRekenKern::RondAf() {
  if (heel_) return;
  fout_ = rfGeen;
  long double x = 0;
  if (!LeesDecimaal(reg_[0], x)) {
    fout_ = rfOnbekend;
    return;
  }
  long double r = 0;
  // H rounds away from zero: 2,1 becomes 3 and -2,1 becomes -3. A fraction below 0.0001 is
  // ignored, so 2,00005 becomes 2. L drops the decimals.
  if (bewerking_ == 'H') r = x < 0 ? -std::trunc(-x + 0.9999L) : std::trunc(x + 0.9999L);
  else r = std::trunc(x);
  Decimaal(r);
}

// ---- Display ---------------------------------------------------------------------------

void TRekenKern::ToonRegister() { Toon(reg_[invoer_]); }

void TRekenKern::Toon(const std::string& reg) {
  std::string r = reg;
  const bool negatief = !r.empty() && r[0] == '-';
  if (negatief) r.erase(0, 1);
  if (heel_) {
    // The display has room for nine digits, so 1000000000 is too large here although it lies
    // within Grens.
    if (r.size() > 9) fout_ = rfTeGroot;
  } else if (std::size_t komma = r.find(','); komma != std::string::npos && komma >= 10) {
    fout_ = rfTeGroot;
  }
  if (fout_ == rfGeen) display_ = (negatief ? "-" : "") + r.substr(0, 10);
  else display_ = RekenFoutTekst(fout_);
}

// ---- Clearing --------------------------------------------------------------------------

void TRekenKern::WisGetal() {
  // Only the number being entered is cleared; the other register and the pending operator stay.
  Invoer() = "0";
  ToonRegister();
}

void TRekenKern::WisAlles() {
  // The memory is left alone, since Toets also comes here for the first digit after a result.
  wacht_ = false;
  knop_ = 0;
  fout_ = rfGeen;
  heel_ = true;
  nieuw_ = true;
  reg_[0] = "0";
  reg_[1] = "0";
  bewerking_ = '+';
  invoer_ = 0;
  ToonRegister();
}

void TRekenKern::SetWetenschappelijk(bool aan) {
  wetenschappelijk_ = aan;
  // A parked sum belongs to the old mode, so changing modes starts over.
  WisAlles();
}

// ---- Euro and guilder ------------------------------------------------------------------

void TRekenKern::Euro(char bewerking) {
  VerwerkBewerking(bewerking);
  // The rate goes straight into the register, past the limit on typed characters. VerwerkBewerking
  // must come first, because it deals with the calculation under way and can reset reg_[1].
  reg_[1] = koers_;
  Rekenen();
  nieuw_ = true;
  knop_ = 0;
}

void TRekenKern::EuroNaarGulden() { Euro('*'); }
void TRekenKern::GuldenNaarEuro() { Euro('/'); }

// ---- Memory ----------------------------------------------------------------------------

void TRekenKern::GeheugenBewaren() {
  if (display_ == "0") {
    mrAan_ = false;
    return;
  }
  // An error text on the display is not a number and is never stored.
  if (fout_ != rfGeen) return;
  geheugen_ = display_;
  mrAan_ = true;
  nieuw_ = true;
}

void TRekenKern::GeheugenPlus() {
  if (display_ == "0" || fout_ != rfGeen) return;
  // The addition borrows the working registers, so the calculation under way is saved here and
  // restored below. With 5 in memory and 3 on display the memory becomes 8; a sum that is too
  // large leaves it at 5.
  const std::string r0 = reg_[0], r1 = reg_[1], display = display_;
  const char bewerking = bewerking_;
  const int invoer = invoer_;
  const bool heel = heel_;
  reg_[0] = geheugen_.empty() ? "0" : geheugen_;
  reg_[1] = display;
  bewerking_ = '+';
  Bereken();
  if (fout_ == rfGeen) {
    geheugen_ = display_;
    mrAan_ = true;
  }
  nieuw_ = true;
  reg_[0] = r0;
  reg_[1] = r1;
  bewerking_ = bewerking;
  display_ = display;
  invoer_ = invoer;
  heel_ = heel;
  fout_ = rfGeen;
}

void TRekenKern::GeheugenTerug() {
  if (geheugen_.empty()) return;
  const std::size_t n = display_.size();
  // The backspaces reduce the current number to 0 and clear nieuw_, so the digits that follow
  // replace this number without wiping the rest of the calculation.
  for (std::size_t i = 0; i < n; ++i) Toets('\b');
  const bool negatief = geheugen_[0] == '-';
  const std::string getal = negatief ? geheugen_.substr(1) : geheugen_;
  for (char c : getal) Toets(c);
  // The sign comes last and through M, because a '-' key would start a subtraction.
  if (negatief) Toets('M');
  nieuw_ = true;
}

void TRekenKern::GeheugenWissen() {
  mrAan_ = false;
  geheugen_.clear();
}

// ---- Paste and start -------------------------------------------------------------------

bool TRekenKern::Plak() {
  // An operator still waiting is worked out first, so 2 + 3 followed by P delivers 5.
  if (knop_ != 0) Rekenen();
  nieuw_ = true;
  knop_ = 0;
  if (fout_ != rfGeen) return false;
  RekenmachineResultaat = display_;
  // A zero result is kept in RekenmachineResultaat but not announced through OnPlak; the call
  // still counts as successful.
  if (display_ != "0" && plakDoel_ && OnPlak) OnPlak();
  return true;
}

void TRekenKern::StartMetWaarde(char bewerking, const std::string& tekst) {
  if (bewerking == 0) return;
  std::string t = TrimSpaties(tekst);
  if (t.empty() || t == "-") t = "0";
  reg_[0] = t;
  invoer_ = 0;
  ToonRegister();
  char op = bewerking == 'x' || bewerking == 'X' ? '*' : bewerking == ':' || bewerking == '\\' ? '/' : bewerking;
  // Going through Toets clears nieuw_ and selects the second register. Started with "12,5" and
  // ':', the calculator waits for the divisor.
  Toets(op);
}
