// TXMeldingen: the builder's list of build messages, each with its severity
// (0 a value is missing or suspicious, 1 a build error).
#pragma once
#include <string>
#include <vector>

#include "platform/core/StringList.h"

class TXMeldingen : public platform::TStringList {
 public:
  // Adds the text unless it is already there with the same or a lower severity.
  void AddMessage(int ernst, const std::string& tekst);
  int Ernst(int index) const { return ernst_.at(static_cast<size_t>(index)); }

  int Add(const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  std::vector<int> ernst_;
};
