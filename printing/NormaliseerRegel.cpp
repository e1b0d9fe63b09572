#include "printing/NormaliseerRegel.h"

#include "printing/RegelCodes.h"

namespace {

constexpr char Begin = RegelCode::VeldBegin;
constexpr char Einde = RegelCode::VeldEinde;

int PrintbaarVanaf(const std::string& s, int van) {
  int n = static_cast<int>(s.size());
  while (van < n && !IsPrintbaar(s[static_cast<size_t>(van)])) ++van;
  return van;
}

// Pass 1: a text without fields becomes a left field, trailing text becomes a
// left field, and text in front of the first field becomes one too.
void WikkelEnSluit(std::string& s) {
  const bool hadVeld = s.find(Begin) != std::string::npos;
  if (!hadVeld) s.insert(0, LinksVeldBegin);
  size_t laatste = s.rfind(Einde);
  if (laatste != std::string::npos) {
    int p = PrintbaarVanaf(s, static_cast<int>(laatste) + 1);
    if (p < static_cast<int>(s.size())) {
      s.insert(static_cast<size_t>(p), LinksVeldBegin);
      s.push_back(Einde);
    }
  } else {
    s.push_back(Einde);
  }
  if (hadVeld) {
    size_t q = s.find(Begin);
    while (q > 0 && !IsPrintbaar(s[q - 1])) --q;  // the codes directly in front
    if (q > 0) {
      s.insert(q, 1, Einde);
      s.insert(0, LinksVeldBegin);
    }
  }
}

// Pass 2: text between a field end (or the line start) and a field begin
// becomes a left field; codes around the text stay outside it.
void VeldenTussenVelden(std::string& s) {
  int b = static_cast<int>(s.size()) - 1;
  while (b >= 0) {
    if (s[static_cast<size_t>(b)] != Begin) {
      --b;
      continue;
    }
    int a = b - 1;
    while (a >= 0 && s[static_cast<size_t>(a)] != Begin && s[static_cast<size_t>(a)] != Einde) --a;
    if (a < 0 || s[static_cast<size_t>(a)] == Einde) {
      int f = PrintbaarVanaf(s, a + 1);
      if (f < b) {
        int l = b - 1;
        while (!IsPrintbaar(s[static_cast<size_t>(l)])) --l;
        s.insert(static_cast<size_t>(l + 1), 1, Einde);
        s.insert(static_cast<size_t>(f), LinksVeldBegin);
      }
    }
    b = a;
  }
}

// Pass 3: every '_' ends the field with a space and starts a new left field.
void VeldOnderbrekingen(std::string& s) {
  static const std::string vervanging = std::string(" ") + Einde + LinksVeldBegin;
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    if (c == '_') r += vervanging;
    else r += c;
  }
  s.swap(r);
}

bool GaatNaVeld(char c) {
  using namespace RegelCode;
  return c == ArceerUit || c == Stijl19 || c == CursiefUit || c == OnderstreeptUit || c == VetUit ||
         c == Standaard;
}

bool GaatVoorVeld(char c) {
  using namespace RegelCode;
  return c == VetSubKop || c == Kop2 || c == ArceerAan || c == Stijl18 || c == CursiefAan ||
         c == OnderstreeptAan || c == VetAan || c == Kop1 || c == SubKop || c == PaginaKop;
}

// Pass 4: style and font codes inside a field are copied around it, the
// closing ones behind it and the opening ones in front of it.
void CodesUitVelden(std::string& s) {
  int e = static_cast<int>(s.size()) - 1;
  while (e >= 0) {
    if (s[static_cast<size_t>(e)] != Einde) {
      --e;
      continue;
    }
    int b = e - 1;
    while (b >= 0 && s[static_cast<size_t>(b)] != Begin) --b;
    if (b < 0) break;
    std::string na, voor;
    for (int i = b + 1; i < e; ++i) {
      char c = s[static_cast<size_t>(i)];
      if (GaatNaVeld(c)) na += c;
      else if (GaatVoorVeld(c)) voor += c;
    }
    s.insert(static_cast<size_t>(e + 1), na);
    s.insert(static_cast<size_t>(b), voor);
    e = b - 1;
  }
}

}  // namespace

int PrintbareLengte(const std::string& regel) {
  int n = 0;
  for (char c : regel)
    if (IsPrintbaar(c)) ++n;
  return n;
}

std::string NormaliseerRegel(const std::string& tekst) {
  std::string s = tekst;
  WikkelEnSluit(s);
  VeldenTussenVelden(s);
  VeldOnderbrekingen(s);
  CodesUitVelden(s);
  return s;
}
