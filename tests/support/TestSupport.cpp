/*
 * Gives the tests a temporary folder on disk, whole-file reading and writing, and an icon theme
 * made from nothing. The first call of TestRoot makes the folder, and NieuweMap puts numbered
 * folders under it. TestPictogramThema fills such a folder with an index and one picture, whose
 * PNG bytes the helpers here build chunk by chunk with their checksums.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <cstdint>

namespace testsupport {

const std::string& TestRoot() {
  static const std::string root = [] {
    std::string sjabloon = (std::filesystem::temp_directory_path() / "quilor-test-XXXXXX").string();
    // mkdtemp replaces the six X's inside the string itself, hence the writable copy. Without a
    // root no test can run, so failure aborts.
    char* p = mkdtemp(sjabloon.data());
    if (!p) std::abort();
    return std::string(p);
  }();
  return root;
}

std::string NieuweMap(const std::string& naam) {
  static std::atomic<int> teller{0};
  // One counter serves all names, so two calls with "iconen" never share a folder within a run.
  std::filesystem::path p = std::filesystem::path(TestRoot()) / (naam + "-" + std::to_string(++teller));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

void SchrijfBestand(const std::string& pad, const std::string& inhoud) {
  std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
  uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
}

std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

uint32_t Crc32(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    // The subtraction makes a mask of all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Highest byte first, as PNG wants its numbers; a pixel 0xRRGGBBAA thus lands in the order R, G,
// B, A.
void Groot32(std::string& s, uint32_t v) {
  for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// The length counts the content only, but the checksum covers the chunk's type as well.
void Stuk(std::string& png, const char* soort, const std::string& inhoud) {
  Groot32(png, static_cast<uint32_t>(inhoud.size()));
  const std::string deel = soort + inhoud;
  png += deel;
  Groot32(png, Crc32(deel));
}

// A PNG of RGBA pixels (0xRRGGBBAA), stored without compression.
std::string Png(int breedte, int hoogte, const std::vector<uint32_t>& pixels) {
  std::string ruw;
  for (int y = 0; y < hoogte; ++y) {
    // Each row starts with filter byte 0: the pixels follow unfiltered.
    ruw += '\0';
    for (int x = 0; x < breedte; ++x) Groot32(ruw, pixels[static_cast<size_t>(y * breedte + x)]);
  }
  std::string z = "\x78\x01";
  z += '\x01';  // one final stored block
  // A stored block has a 16-bit length, so the raw data may not exceed 65535 bytes; 16 x 16 pixels
  // take 16 * (1 + 64) = 1040.
  const uint16_t n = static_cast<uint16_t>(ruw.size());
  z += static_cast<char>(n & 0xFF);
  z += static_cast<char>(n >> 8);
  z += static_cast<char>(~n & 0xFF);
  z += static_cast<char>((~n >> 8) & 0xFF);
  z += ruw;
  // The Adler-32 sum that closes a zlib stream, taken over the raw rows and not over the block
  // header.
  uint32_t a = 1, b = 0;
  for (unsigned char c : ruw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Groot32(z, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string kop;
  Groot32(kop, static_cast<uint32_t>(breedte));
  Groot32(kop, static_cast<uint32_t>(hoogte));
  kop += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  Stuk(png, "IHDR", kop);
  Stuk(png, "IDAT", z);
  Stuk(png, "IEND", "");
  return png;
}

}  // namespace

std::string TestPictogramThema() {
  const std::string map = NieuweMap("iconen");
  std::filesystem::create_directories(map + "/QuilorTest/16x16/actions");
  SchrijfBestand(map + "/QuilorTest/index.theme",
                 "[Icon Theme]\nName=QuilorTest\nDirectories=16x16/actions\n\n"
                 "[16x16/actions]\nSize=16\nType=Fixed\n");
  std::vector<uint32_t> pixels(16 * 16, 0xFF0000FFu);
  for (int y = 0; y < 16; ++y) pixels[static_cast<size_t>(y * 16)] = 0;  // the left edge transparent
  pixels[1 * 16 + 1] = 0xFF00FFFFu;
  pixels[2 * 16 + 1] = 0x0000FF40u;  // mostly transparent
  pixels[3 * 16 + 1] = 0x0000FFC0u;  // mostly opaque
  SchrijfBestand(map + "/QuilorTest/16x16/actions/dialog-ok.png", Png(16, 16, pixels));
  return map;
}

}  // namespace testsupport
