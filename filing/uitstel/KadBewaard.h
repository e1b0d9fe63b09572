// A pass over client records works in Kad, the buffer that the locked reads
// and the status rules use; the guard gives Kad back its record afterwards.
#pragma once
#include "store/record/KadRecord.h"

class TKadBewaard {
 public:
  TKadBewaard() : bewaard_(Kad) {}
  ~TKadBewaard() { Kad = bewaard_; }
  TKadBewaard(const TKadBewaard&) = delete;
  TKadBewaard& operator=(const TKadBewaard&) = delete;

 private:
  TKadRecord bewaard_;
};
