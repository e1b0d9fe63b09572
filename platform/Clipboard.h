// The clipboard's text. Read with CR LF between lines, as the original gave it;
// written with the platform's line breaks.
#pragma once
#include <string>

namespace platform {

class TClipboard {
 public:
  // The text on the clipboard (Windows-1252); empty when there is none.
  std::string AsText() const;
  void SetAsText(const std::string& tekst);
  bool HasText() const;
  void Clear();
};

TClipboard& Clipboard();

}  // namespace platform
