// The arithmetic of the pocket calculator, without any window: two operand
// registers holding Dutch number texts (decimal comma), the pending operator,
// whole-number arithmetic that turns decimal on a remainder, precedence of
// multiplication and division when asked, office-style percentages, euro and
// guilder at the fixed rate, a one-number memory and a display of ten
// characters. The calculator form feeds it keys and shows its state.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Messages.h"
#include "platform/core/ShortString.h"

// The result the calculator hands to a column grid: it is put here and the
// grid is posted WM_PLAKRESULTAAT (1432), both parameters 0.
extern platform::ShortString<255> RekenmachineResultaat;
constexpr platform::UINT WM_PLAKRESULTAAT = platform::WM_USER + 408;

// The euro-guilder rate in hundred-thousandths.
inline constexpr int32_t GuldenKoers = 220371;

// The rate as the calculator shows it: "2,20371".
std::string MaakKoersTekst(int32_t koers);

// Error codes of the calculator.
enum TRekenFout : uint8_t { rfGeen = 0, rfOnbekend = 1, rfTeGroot = 2, rfDelingDoorNul = 3 };
// "Fout onbekend", "Getal te groot", "Deling door nul"; empty for rfGeen.
std::string RekenFoutTekst(uint8_t fout);

class TRekenKern {
 public:
  TRekenKern();

  // A beep for a refused key.
  std::function<void()> OnPiep;
  // The calculator closes: true with OK (paste), false with Cancel (Esc).
  std::function<void(bool ok)> OnSluit;
  // The result is pasted: the form posts it to its paste target.
  std::function<void()> OnPlak;

  // One key: digits, ",", ".", the operators "+-*/:\X%", "=", "C" (clear all),
  // "D" (clear entry), backspace or "B", "M" (sign), "H" and "L" (round up and
  // down), "P" (paste and close), Esc (close); anything else is ignored.
  void Toets(char teken);
  void VerwerkBewerking(char bewerking);
  // The pending operation, with precedence in the scientific mode.
  void Rekenen();
  // The pending operation at once, shown.
  void Bereken();
  void BerekenTweeGetallen();
  void RondAf();
  void ToonRegister();
  // Backspace (8), sign ("M"), a digit or "," on the register being typed.
  void VerwerkInvoerTeken(char teken);
  void WisGetal();
  void WisAlles();
  void EuroNaarGulden();
  void GuldenNaarEuro();
  void GeheugenBewaren();  // MS
  void GeheugenPlus();     // M+
  void GeheugenTerug();    // MR
  void GeheugenWissen();   // MC
  // Computes what is pending and hands the display to RekenmachineResultaat;
  // false (nothing pasted) while an error is shown.
  bool Plak();
  // Starts with the operator typed in a grid cell and the cell's text.
  void StartMetWaarde(char bewerking, const std::string& tekst);

  bool Wetenschappelijk() const { return wetenschappelijk_; }
  // Clears all, as a click on the check box does.
  void SetWetenschappelijk(bool aan);
  void ZetPlakDoel(bool aanwezig) { plakDoel_ = aanwezig; }
  bool HeeftPlakDoel() const { return plakDoel_; }

  const std::string& Display() const { return display_; }
  // The operator whose button is down ("+", "-", "*", "/"), or 0 for none.
  char BewerkingKnop() const { return knop_; }
  bool GeheugenTerugAan() const { return mrAan_; }
  const std::string& Geheugen() const { return geheugen_; }
  uint8_t Fout() const { return fout_; }
  const std::string& Register(int i) const { return reg_[i & 1]; }
  int RegisterInvoer() const { return invoer_; }
  char Bewerking() const { return bewerking_; }
  bool HeleGetallen() const { return heel_; }
  bool NieuweInvoer() const { return nieuw_; }
  const std::string& KoersTekst() const { return koers_; }

 private:
  std::string& Invoer() { return reg_[invoer_]; }
  void Toon(const std::string& reg);
  void Decimaal(long double x);
  void Percentage();
  void Euro(char bewerking);
  void Piep();

  std::string reg_[2] = {"0", "0"};
  int invoer_ = 0;
  char bewerking_ = '+';
  char toetsBewerking_ = 0;
  std::string bewaardLinks_, bewaardRechts_;
  char bewaardeBewerking_ = 0;
  bool wacht_ = false;
  std::string geheugen_;
  bool mrAan_ = false;
  bool plakDoel_ = false;
  uint8_t fout_ = rfGeen;
  bool heel_ = true;
  bool nieuw_ = true;
  bool wetenschappelijk_ = false;
  char knop_ = 0;
  std::string display_ = "0";
  std::string koers_;
};
