#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

const std::string& TestRoot() {
  static const std::string root = [] {
    std::string sjabloon = (std::filesystem::temp_directory_path() / "quilor-test-XXXXXX").string();
    char* p = mkdtemp(sjabloon.data());
    if (!p) std::abort();
    return std::string(p);
  }();
  return root;
}

std::string NieuweMap(const std::string& naam) {
  static std::atomic<int> teller{0};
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

}  // namespace testsupport
