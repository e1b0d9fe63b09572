// The page header's rules that need no window: the breadcrumb path split into
// its parts, the matching of tab names, the enabled tabs and the sizes of the
// header's boxes.
#pragma once
#include <string>
#include <vector>

// One box of a breadcrumb path: a part of the path or the separator " \ ".
// Adres is the path up to and including the part; empty for the first part,
// for the last part (the page itself) and for separators.
struct TKruimelDeel {
  std::string Tekst;
  std::string Adres;
  bool operator==(const TKruimelDeel&) const = default;
};

// The boxes of a path with parts separated by "\": leading backslashes are
// dropped, and a trailing one while it is the only one; an empty or blank
// path gives no boxes.
std::vector<TKruimelDeel> DeelKruimelpad(const std::string& pad);

// The form tab names are compared in: trimmed, lower case.
std::string TabSleutel(const std::string& tekst);
// Every line replaced by its TabSleutel.
void MaakTabSleutels(std::vector<std::string>& lijst);
// The first tab whose key equals the value's key; -1 when none.
int ZoekTab(const std::vector<std::string>& tabs, const std::string& waarde);
// A tab is enabled unless its key is in the list of keys.
bool TabIngeschakeld(const std::string& tab, const std::vector<std::string>& uitgeschakeld);

// The kinds of box the header places.
enum class TBoxSoort { Caption, Kruimel, Tab };
constexpr int MinBoxBreedte = 50;
constexpr int MinBoxHoogte = 20;
constexpr int MinCaptionBreedte = 250;
// The width of a box from its text's width: the caption box at least 250 wide,
// a breadcrumb box 2 more than its text, caption and tab boxes twice the margin
// more and at least 50.
int BoxBreedte(TBoxSoort soort, int tekstBreedte, int hMarge);
// The height: text height plus twice the margin, doubled for two lines, at least 20.
int BoxHoogte(int tekstHoogte, int vMarge, bool tweeRegels);
