// TQebReader: the reader of a corporate-tax return file. The stream sets its
// file and program versions before header and body; the schedule readers test
// BestandVersie to know which fields a file holds.
#pragma once
#include "framework/core/KorReader.h"

class TQebReader : public TKorReader {
 public:
  using TKorReader::TKorReader;
};
