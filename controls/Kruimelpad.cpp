/*
 * Turns a backslash path into the boxes of a breadcrumb, compares tab names through one normalised
 * key, and computes box sizes. The functions keep no state; callers pass in the lists and the
 * measured text sizes.
 */
#include "controls/Kruimelpad.h"

#include <algorithm>

#include "framework/core/StrTypes.h"

std::vector<TKruimelDeel> DeelKruimelpad(const std::string& pad) {
  std::vector<TKruimelDeel> delen;
  std::string s = Trim(pad);
  while (!s.empty() && s.front() == '\\') s.erase(0, 1);
  while (!s.empty() && s.back() == '\\' && s.find('\\') == s.size() - 1) s.pop_back();
  std::string adres;
  bool eerste = true;
  while (!s.empty()) {
    size_t p = s.find('\\');
    std::string deel = s.substr(0, p);
    s = p == std::string::npos ? std::string() : s.substr(p + 1);
    if (!adres.empty()) adres += '\\';
    adres += deel;
    bool meer = !s.empty();
    // For "A\B\C" the boxes are A without address, a separator, B with address "A\B", a separator,
    // and C without address.
    delen.push_back({deel, meer && !eerste ? adres : std::string()});
    if (meer) delen.push_back({" \\ ", ""});
    eerste = false;
  }
  return delen;
}

std::string TabSleutel(const std::string& tekst) { return KleineLetters(Trim(tekst)); }

void MaakTabSleutels(std::vector<std::string>& lijst) {
  for (std::string& r : lijst) r = TabSleutel(r);
}

int ZoekTab(const std::vector<std::string>& tabs, const std::string& waarde) {
  std::string sleutel = TabSleutel(waarde);
  for (size_t i = 0; i < tabs.size(); ++i)
    if (TabSleutel(tabs[i]) == sleutel) return static_cast<int>(i);
  return -1;
}

bool TabIngeschakeld(const std::string& tab, const std::vector<std::string>& uitgeschakeld) {
  // The tab is normalised here but the list is not, so the list must have gone through
  // MaakTabSleutels first.
  return std::find(uitgeschakeld.begin(), uitgeschakeld.end(), TabSleutel(tab)) == uitgeschakeld.end();
}

int BoxBreedte(TBoxSoort soort, int tekstBreedte, int hMarge) {
  switch (soort) {
    case TBoxSoort::Kruimel: return tekstBreedte + 2;
    // The minimum applies to the text, before the margins: a text of 100 with margin 4 gives 258.
    case TBoxSoort::Caption: tekstBreedte = std::max(tekstBreedte, MinCaptionBreedte); break;
    case TBoxSoort::Tab: break;
  }
  return std::max(tekstBreedte + 2 * hMarge, MinBoxBreedte);
}

int BoxHoogte(int tekstHoogte, int vMarge, bool tweeRegels) {
  int h = tekstHoogte + 2 * vMarge;
  if (tweeRegels) h *= 2;
  return std::max(h, MinBoxHoogte);
}
