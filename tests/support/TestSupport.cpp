#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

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

}  // namespace testsupport
