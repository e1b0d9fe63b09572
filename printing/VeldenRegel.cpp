/*
 * Reads a coded report line in two ways: PrintVeldenRegel walks it from left to right and hands
 * the fields and loose codes to a TRegelUitvoer, while TekstRegel reduces it to text. Column,
 * alignment and shading are local to the walk, so nothing carries over to the next line.
 */
#include "printing/VeldenRegel.h"

#include "printing/RegelCodes.h"

namespace {

bool IsStijlCode(char c) {
  using namespace RegelCode;
  return c == CursiefAan || c == CursiefUit || c == VetAan || c == VetUit;
}

}  // namespace

void PrintVeldenRegel(const std::string& regel, TRegelUitvoer& uitvoer) {
  uitvoer.BeginRegel(regel);
  if (regel == TussenRegelTekst) {
    uitvoer.TussenRegel();
    return;
  }
  int kolom = 1, uitlijning = 0;
  bool arceer = false;
  for (size_t i = 0; i < regel.size(); ++i) {
    const char ch = regel[i];
    if (IsPrintbaar(ch)) {
      ++kolom;
      continue;
    }
    switch (ch) {
      // An alignment holds for later fields too, until another alignment code comes.
      case RegelCode::Links: uitlijning = 0; break;
      case RegelCode::Midden: uitlijning = 2; break;
      case RegelCode::Rechts: uitlijning = 1; break;
      case RegelCode::Vul: uitlijning = 3; break;
      case RegelCode::ArceerAan: arceer = true; break;
      case RegelCode::ArceerUit: arceer = false; break;
      case RegelCode::VeldBegin: {
        std::string tekst;
        // Without an end code the field runs to the end of the line.
        for (++i; i < regel.size() && regel[i] != RegelCode::VeldEinde; ++i)
          if (IsPrintbaar(regel[i])) tekst += regel[i];
        // Three characters at column 5 span 5 to 7 and the walk goes on at 8; an empty text there
        // gives 5 to 4.
        const int eind = kolom + static_cast<int>(tekst.size()) - 1;
        uitvoer.Veld(tekst, kolom, eind, uitlijning, arceer);
        kolom = eind + 1;
        break;
      }
      default: uitvoer.Code(ch); break;
    }
  }
  uitvoer.EindeRegel();
}

std::string TekstRegel(const std::string& regel, bool metStijl) {
  std::string tekst;
  tekst.reserve(regel.size());
  for (char c : regel)
    if (IsPrintbaar(c) || (metStijl && IsStijlCode(c))) tekst += c;
  while (!tekst.empty() && tekst.back() == ' ') tekst.pop_back();
  return tekst;
}
