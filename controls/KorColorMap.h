// The colour map of the main window's menu and tool bar, driven by the colour
// scheme's letter: "Z" gives the dark map, any other letter the standard map.
#pragma once
#include <string>

#include "platform/ActnMan.h"

class TKorColorMap : public platform::TCustomActionBarColorMap {
 public:
  explicit TKorColorMap(platform::TComponent* owner) : platform::TCustomActionBarColorMap(owner) {}
  const std::string& Kleurschema() const { return schema_; }
  // Stores the letter and recomputes all colours.
  void SetKleurschema(const std::string& letter);
  void UpdateColors() override;

 private:
  std::string schema_ = "W";
};
