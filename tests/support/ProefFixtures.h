// The bytes of a fixture file of the file fuzzers, below QUILOR_FIXTURES.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<uint8_t> ProefFixture(const std::string& naam) {
  std::ifstream in(std::string(QUILOR_FIXTURES) + "/" + naam, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
