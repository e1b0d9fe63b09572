// The contexts of an XBRL instance: TXContext (identifier, period, party and
// dimensions, with its use count and the context it was merged into) and
// TContextList, the 22 contexts that every cube has.
#pragma once
#include <array>
#include <string>
#include <vector>

class TXParams;

// How the contexts of one instance are written.
struct TContextOpmaak {
  std::string SchemeHost;
  bool MetScenario = false;
  int Generatie = 1;
};

class TXContext {
 public:
  std::string ShortName;    // name within the cube: "GJ", "DJ", "1", "X", ...
  std::string ContextName;  // the cube's, such as "Decl"
  char CubeLetter = ' ';    // the cube's
  std::string Suffix;       // "", "DJ", "NL", "World", ...
  std::string Identifier;   // fiscal number
  std::string StartDate, EndDate;  // yyyy-mm-dd
  int Party = 0;            // 1..5
  bool Instant = false;
  int Residence = 0;        // 0 none, 1 Netherlands, 2 Abroad
  int EarningsSetup = 0;    // 0 none, 1 National, 2 World
  int Taxpayer = 0;         // 0 none, 1 Domestic, 2 Foreign
  int Serial = -1;
  int UseCount = 0;
  bool Written = false;
  TXContext* MergedInto = nullptr;  // empty when first of its kind

  // Context name, serial as two digits or more when above 0, suffix. Raises
  // platform::Exception "TXContext.GetNameStr" when the context name is empty.
  std::string GetNameStr() const;
  // "bd-dim-mem:Declarant" (generation 3) or "bd-dim-dom:Declarant", ...
  std::string GetPartyStr(int generatie) const;
  // The first context of its kind: this one, or the one it was merged into.
  TXContext& Eerste();
  // Equal in instant flag, identifier, dates, party, serial and dimensions.
  bool ZelfdeInhoud(const TXContext& b) const;
  // The lines of the context element, indented two blanks per level.
  std::vector<std::string> XmlRegels(const TContextOpmaak& opmaak) const;
  // The namespace prefixes those lines use.
  std::vector<std::string> Prefixen(const TContextOpmaak& opmaak) const;
};

class TContextList {
 public:
  static constexpr int kAantal = 22;
  TContextList();

  // The context of that short name; nullptr when there is none.
  TXContext* Zoek(const std::string& shortName);
  TXContext& operator[](int i) { return contexts_[static_cast<size_t>(i)]; }
  int Count() const { return kAantal; }

  // Fills identifier, party, dates, name and serial of every context.
  void Vul(const TXParams& params, char cubeLetter, const std::string& contextName,
           const std::string& eigenFinum, int serial);

 private:
  std::array<TXContext, kAantal> contexts_;
};
