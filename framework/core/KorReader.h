// TKorReader: the reader of the return data model, the counterpart of
// TKorWriter. It reads the platform's filer values and carries the version of
// the file being read and of the reading program, which the return streams set
// before header and body and the schedule readers test.
#pragma once
#include <cstdint>

#include "platform/core/Reader.h"

class TKorReader : public platform::TReader {
 public:
  TKorReader(platform::TStream& stroom, int bufferGrootte) : platform::TReader(stroom, bufferGrootte) {}

  int32_t BestandVersie = 0;
  int32_t ProgrammaVersie = 0;
};
