// A fresh report engine writing a text file, with the report columns the
// program sets at start-up, and the file's lines read back without their
// trailing spaces.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printing/Rapport.h"
#include "printing/TekstUitvoer.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"

class RenteAfdrukTest : public testing::Test {
 protected:
  void SetUp() override {
    RapportModuleStart();
    UitvoerModuleStart();
    ZetKolommen(43, 55, 67, 75, 77);
    ResetPaginaKop();
    UitvoerSoort = uvTekst;
  }
  void TearDown() override {
    if (Outputopen) SluitUitvoer();
  }
  // The printout as the lines of a text file, blank lines included.
  std::vector<std::string> Druk(const std::function<void()>& routine) {
    UitvoerBestand = testsupport::NieuweMap("afdruk") + "/rente.txt";
    VoerAfdrukUit(routine);
    std::vector<std::string> regels;
    const std::string inhoud = testsupport::LeesBestand(UitvoerBestand);
    size_t begin = 0;
    for (size_t eind; (eind = inhoud.find("\r\n", begin)) != std::string::npos; begin = eind + 2) {
      std::string r = inhoud.substr(begin, eind - begin);
      if (r == "\f") break;
      regels.push_back(r);
    }
    while (!regels.empty() && regels.back().empty()) regels.pop_back();
    return regels;
  }
  // The lines that are not blank, with runs of spaces made single.
  static std::vector<std::string> Kort(const std::vector<std::string>& regels) {
    std::vector<std::string> r;
    for (const std::string& regel : regels) {
      std::string k;
      for (char c : regel)
        if (c != ' ' || (!k.empty() && k.back() != ' ')) k += c;
      if (!k.empty()) r.push_back(k);
    }
    return r;
  }
};
