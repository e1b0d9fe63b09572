// The fixture of the VA printouts' tests: a fresh engine with the start-up
// column layout, the office of the fixtures, an empty client, the working date
// 15-03-2022, the send dialog's options at their start values, an empty client
// file in a fresh folder, and the messages recorded. Text output (kind 3) is
// read back as pages without their trailing blank lines.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestPrinter.h"
#include "store/record/KadRecord.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

class VaAfdrukTest : public UitstelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The routine run as one job of text output (or run as it is, when it runs
  // its own job); the file's text in UTF-8,
  // each page's lines without their trailing blank lines, a page end as the
  // line "<<pagina>>".
  std::string TekstVan(const std::function<void()>& routine, bool eigenJob = false);
  // The expected text of a fixture file (UTF-8, LF line ends).
  static std::string Verwacht(const std::string& naam);

  // The lines of the text (UTF-8) in Windows-1252 from the line that starts
  // with `van` (trimmed) up to the line before the one that starts with `tot`
  // (or the end), runs of two or more spaces written as " | ", each line
  // trimmed; page breaks with their top margin and header left out.
  static std::vector<std::string> Deel(const std::string& tekst, const std::string& van, const std::string& tot);

  std::unique_ptr<TTerugkoppelingRecorder> melder_;
  platform::TTestPrinter printer_;
  platform::TPrinter* oudePrinter_ = nullptr;
};

// A company with a calendar year, tax office 130 Hoorn, in Kad.
void BedrijfKalenderjaar();
// The private client of the fixtures (married all year, a child) in Kad.
void Particulier();
