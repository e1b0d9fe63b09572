// The printer's text channel: plain text lines to the default printer in one
// font; a form feed (character 12) starts a new page. Tests catch the text
// instead of printing it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TPrinterTekstKanaal {
 public:
  // Raises platform::Exception when there is no default printer.
  TPrinterTekstKanaal(const std::string& lettertype, int punten);
  ~TPrinterTekstKanaal();
  TPrinterTekstKanaal(const TPrinterTekstKanaal&) = delete;
  TPrinterTekstKanaal& operator=(const TPrinterTekstKanaal&) = delete;

  void Schrijf(std::string_view tekst);
  // Prints what was written; raises platform::Exception when printing fails.
  void Sluit();

 private:
  std::string lettertype_;
  int punten_;
  std::string tekst_;
  bool gesloten_ = false;
};

// True when the system has a default printer.
bool HeeftStandaardPrinter();

namespace PrinterTest {
// While on, channels do not print but append their text (with its line ends
// and form feeds) to a buffer.
void Vang(bool aan);
const std::string& Gevangen();
void Wis();
}  // namespace PrinterTest

}  // namespace platform
