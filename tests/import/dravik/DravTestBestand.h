// A test encoder of Dravik return files, written by hand from their layout:
// the main file (header texts, return codes, person items and codes, the
// item-value block, the integers and the blocks) and the companion file.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "import/dravik/DravGebieden.h"

// Tagged items as the stream holds them.
class TItemSchrijver {
 public:
  void Item(int32_t type, const std::string& payload) {
    Int32(type);
    Int32(static_cast<int32_t>(payload.size()));
    bytes_ += payload;
  }
  void Tekst(const std::string& t) { Item(1, t + std::string(1, '\0')); }
  void Integer(int32_t v) {
    std::string b;
    for (int i = 0; i < 4; ++i) b += static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    Item(3, b);
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  void Int32(int32_t v) {
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  }
  std::string bytes_;
};

inline std::string IntegerBytes(const std::vector<int32_t>& waarden) {
  std::string b(waarden.size() * 4, '\0');
  std::memcpy(b.data(), waarden.data(), b.size());
  return b;
}

// Index of item i (1..1000) in slot s of column c of block 1034.
inline size_t PostIndex(int32_t kolom, int32_t slot, int32_t item) {
  return static_cast<size_t>(kolom * 12000 + slot * 1000 + item - 1);
}

struct TDravHoofdBestand {
  std::array<std::string, 6> Kop = {"Dravik", "2022.1", "Testkantoor", "1", "", ""};
  std::array<std::string, 50> AangifteCodes{};
  std::array<std::array<std::string, 200>, 2> Items{};
  std::array<std::array<std::string, 125>, 2> Codes{};
  std::vector<int32_t> Posten = std::vector<int32_t>(36000, 0);
  bool MetPosten = true;
  std::array<int32_t, 9> Integers = {71, 72, 73, 74, 75, 76, 77, 78, 79};
  std::vector<int32_t> Blok1029 = std::vector<int32_t>(1600, 0);
  // Blocks left out of the file, and blocks written with another size.
  std::map<int32_t, bool> ZonderBlok;
  std::map<int32_t, int32_t> BlokGrootte;
  // The sibling program's own records after block 1048.
  bool MetEigenRecords = true;

  std::string& Item(int32_t persoon, int32_t nummer) { return Items[persoon][nummer - 10001]; }
  std::string& Code(int32_t persoon, int32_t nummer) { return Codes[persoon][nummer - 12001]; }
  std::string& AangifteCode(int32_t nummer) { return AangifteCodes[nummer - 11001]; }
  int32_t& Post(int32_t kolom, int32_t slot, int32_t item) { return Posten[PostIndex(kolom, slot, item)]; }

  // The header, return codes, person items and codes.
  TItemSchrijver Personen() const {
    TItemSchrijver s;
    for (const auto& t : Kop) s.Tekst(t);
    for (const auto& t : AangifteCodes) s.Tekst(t);
    for (int p = 0; p < 2; ++p) {
      for (const auto& t : Items[p]) s.Tekst(t);
      for (const auto& t : Codes[p]) s.Tekst(t);
    }
    return s;
  }

  std::string Bytes() const {
    TItemSchrijver s = Personen();
    auto blok = [&](int32_t tag, std::string payload) {
      if (ZonderBlok.count(tag)) return;
      auto g = BlokGrootte.find(tag);
      if (g != BlokGrootte.end()) payload.resize(static_cast<size_t>(g->second), '\0');
      s.Item(tag, payload);
    };
    if (MetPosten) blok(1034, IntegerBytes(Posten));
    blok(1032, std::string(25632, '\x32'));
    for (int32_t v : Integers) s.Integer(v);
    blok(1029, IntegerBytes(Blok1029));
    blok(1031, std::string(1344, '\x31'));
    for (int32_t tag : {1035, 1036, 1049, 1051, 1052}) blok(tag, std::string(480, static_cast<char>(tag % 100)));
    blok(1041, std::string(1380, '\x41'));
    blok(1042, std::string(520, '\x42'));
    blok(1044, std::string(1800, '\x44'));
    blok(1048, std::string(2520, '\x48'));
    if (MetEigenRecords) {
      s.Item(2001, std::string(100, 'x'));
      s.Tekst("0.0.0");
    }
    return s.Bytes();
  }
  // The bytes up to the end of the partner's codes.
  size_t LengteTotBlokken() const { return Personen().Bytes().size(); }
};

struct TDravMetgezelBestand {
  std::array<std::array<int32_t, 200>, 2> Bedragen{};
  // Split table: part, rest, amount and percentage of 500..515.
  std::array<int32_t, 16> Deel{}, Rest{}, Bedrag{}, Percentage{};
  std::array<std::string, 3> GeboorteDatums{};  // taxpayer, partner, youngest child
  std::string PartnerVlag;
  std::array<std::array<std::string, 4>, 2> Vlaggen{};  // bytes 0, 2, 4, 6 per person
  std::map<int32_t, bool> ZonderBlok;
  std::map<int32_t, int32_t> BlokGrootte;
  // Raw bytes of block 1013 written instead of the fields (a damaged short text).
  std::string RuwBlok1013;

  int32_t& A(int32_t persoon, int32_t k) { return Bedragen[persoon][k]; }

  std::string Bytes() const {
    TItemSchrijver s;
    auto blok = [&](int32_t tag, std::string payload) {
      if (ZonderBlok.count(tag)) return;
      auto g = BlokGrootte.find(tag);
      if (g != BlokGrootte.end()) payload.resize(static_cast<size_t>(g->second), '\0');
      s.Item(tag, payload);
    };
    std::vector<int32_t> bedragen;
    for (const auto& p : Bedragen) bedragen.insert(bedragen.end(), p.begin(), p.end());
    blok(1047, IntegerBytes(bedragen));
    std::vector<int32_t> tabel;
    for (const auto* a : {&Deel, &Rest, &Bedrag, &Percentage}) tabel.insert(tabel.end(), a->begin(), a->end());
    blok(1012, IntegerBytes(tabel));
    std::string b1013(96, '\0');
    for (int i = 0; i < 3; ++i) platform::SchrijfShortString(b1013.data() + 16 * i, 15, GeboorteDatums[i]);
    platform::SchrijfShortString(b1013.data() + 48, 1, PartnerVlag);
    blok(1013, RuwBlok1013.empty() ? b1013 : RuwBlok1013);
    std::string b1014(28, '\0');
    for (int p = 0; p < 2; ++p)
      for (int v = 0; v < 4; ++v) platform::SchrijfShortString(b1014.data() + 14 * p + 2 * v, 1, Vlaggen[p][v]);
    blok(1014, b1014);
    blok(1015, std::string(246, '\x15'));
    return s.Bytes();
  }
};

// A return with a fiscal partner, as the tests start from.
inline TDravHoofdBestand VoorbeeldAangifte() {
  TDravHoofdBestand b;
  b.Kop[3] = "1";
  for (int n = 11001; n <= 11050; ++n) b.AangifteCode(n) = "n";
  b.AangifteCode(11049) = "j";
  b.AangifteCode(11002) = "K";
  auto persoon = [&](int p, const char* voorletters, const char* achternaam, const char* bsn, const char* geb) {
    b.Item(p, 10114) = voorletters;
    b.Item(p, 10115) = p ? "" : "van";
    b.Item(p, 10021) = achternaam;
    b.Item(p, 10028) = bsn;
    b.Item(p, 10027) = geb;
    b.Item(p, 10022) = p ? "Partnerlaan" : "Dorpsstraat";
    b.Item(p, 10119) = p ? "9" : "12";
    b.Item(p, 10120) = p ? "" : "a";
    b.Item(p, 10026) = p ? "9999ZZ" : "1234AB";
    b.Item(p, 10023) = p ? "Elders" : "Utrecht";
    b.Item(p, 10111) = p ? "P" : "T";
    b.Item(p, 10137) = p ? "Partnerbedrijf" : "Eigen bedrijf";
    for (int c = 12001; c <= 12125; ++c) b.Code(p, c) = "n";
    b.Code(p, 12010) = p ? "c" : "m";
  };
  persoon(0, "J.", "Jansen", "123456782", "15031970");
  persoon(1, "M.", "Bakker", "44.45.55.666", "20081972");
  b.Code(1, 12079) = "j";
  b.Item(0, 10038) = "01062015";
  for (int s = 0; s < 12; ++s)
    for (int i = 1; i <= 1000; ++i) b.Post(0, s, i) = s * 100000 + i;
  return b;
}
