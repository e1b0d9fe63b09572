// The working set of the VA income-tax computation: credit and result tables,
// premium records, tax and premium parts and the payroll-tax notes. One global,
// overwritten by every run and meaningful only until the next one.
#pragma once
#include <cstdint>
#include <string>

#include "store/va/PremiesKortingen.h"
#include "store/va/VaJaarParameters.h"

// The four notes that the VA IB screen shows beside the payroll tables.
struct TLoonheffingNotities {
  std::string Dienstbetrekking;  // employment note
  std::string Uitkering;         // benefit note
  std::string Voorspelling;      // prediction note
  std::string Kolommen;          // column note
};

struct TVaIbRekenVariabelen {
  THeffingskortingTabel Kortingen;         // the assessment's credits
  THeffingskortingTabel LoonKortingen;     // scratch table of the payroll-tax lines
  TKortingUitkomst Uitkomst;               // the assessment's distribution
  TKortingUitkomst LoonUitkomst;           // scratch distribution of the payroll-tax lines
  TKortingUitkomst HercontroleUitkomst;    // recheck of the partner increase
  TKortingTotalen LoonTotalen;             // payable values of the last payroll-tax line
  TPremieGegevens Premie;                  // the client's premium record
  TPremieGegevens PremieHeelJaar;          // the same for a whole insured year
  TBox1Uitkomst Box1;
  TPremieUitkomst Premies;
  TLoonheffingNotities Notities;
  int32_t NietIngezetenModus = 0;          // 0, 1 or 3
  int32_t NietIngezetenCode = 0;           // 0, 1 or 2
};

extern TVaIbRekenVariabelen VaIbRekenVariabelen;
