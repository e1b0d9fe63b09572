/*
 * Translates between raw control codes and the {n} notation, and supplies the recording channel
 * and the fixture for the report tests. The channel keeps its records in the one object behind
 * Vangst(), so they can still be read when the channel itself is gone. SetUp empties that object
 * and registers the channel; TearDown closes an open output before it puts the earlier maker back.
 */
#include "tests/printing/RapportTestSupport.h"

#include "platform/core/Exceptions.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"

std::string R(const std::string& notatie) {
  std::string r;
  for (size_t i = 0; i < notatie.size(); ++i) {
    size_t sluit = notatie.find('}', i);
    // A '{' with no '}' after it is copied as plain text.
    if (notatie[i] == '{' && sluit != std::string::npos) {
      int code = 0;
      // Expects digits between the braces: "{14}" gives 1, then 1 * 10 + 4 = 14.
      for (size_t j = i + 1; j < sluit; ++j) code = code * 10 + (notatie[j] - '0');
      r += static_cast<char>(code);
      i = sluit;
    } else {
      r += notatie[i];
    }
  }
  return r;
}

std::string Zichtbaar(const std::string& regel) {
  std::string r;
  for (char c : regel) {
    // The cast keeps bytes from 128 up, negative where char is signed, from being shown as codes.
    if (static_cast<unsigned char>(c) < 32) r += "{" + std::to_string(static_cast<int>(c)) + "}";
    else r += c;
  }
  return r;
}

TVangst& Vangst() {
  static TVangst vangst;
  return vangst;
}

bool TVangKanaal::Open() {
  ++Vangst().geopend;
  return Vangst().openLukt;
}

void TVangKanaal::StuurRegel(const std::string& regel) {
  // Page ends and frames are in the same list and count too. The failing line is not stored, so a
  // next call raises again.
  if (static_cast<int>(Vangst().regels.size()) + 1 == Vangst().fouteRegel) throw platform::Exception("papier op");
  Vangst().regels.push_back(regel);
}

// Like a printer: no new page after an abort.
void TVangKanaal::EindePagina(int rest) {
  if (!AfdrukAfgebroken) Vangst().regels.push_back("<einde " + std::to_string(rest) + ">");
}

void TVangKanaal::TekenKaderLijnen(int kol1, int regel1, int kol2, int regel2, int stijl) {
  Vangst().regels.push_back("<kader " + std::to_string(kol1) + " " + std::to_string(regel1) + " " +
                            std::to_string(kol2) + " " + std::to_string(regel2) + " " + std::to_string(stijl) + ">");
}

void RapportTest::SetUp() {
  RapportModuleStart();
  UitvoerModuleStart();
  SchermRegels.Clear();
  SchermPaginas.Clear();
  Vangst() = TVangst{};
  terugkoppeling_ = std::make_unique<TTerugkoppelingRecorder>();
  oudeMaker_ = ZetUitvoerKanaal(VangSoort, [] { return std::make_unique<TVangKanaal>(); });
}

void RapportTest::TearDown() {
  if (Outputopen) SluitUitvoer();
  ZetUitvoerKanaal(VangSoort, oudeMaker_);
  terugkoppeling_.reset();
}

std::vector<std::vector<std::string>> Paginas(const std::vector<std::string>& regels) {
  std::vector<std::vector<std::string>> paginas(1);
  for (const std::string& r : regels) {
    if (r.rfind("<einde", 0) == 0) paginas.emplace_back();
    else paginas.back().push_back(r);
  }
  // A closing page end has already opened a new, empty page; it is dropped here, as is the sole
  // page of empty input.
  if (paginas.back().empty()) paginas.pop_back();
  return paginas;
}
