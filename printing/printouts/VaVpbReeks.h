// The batch of corporate-tax estimate forms over the client file, started by
// group printing: a record range, a client-kind filter and the tax-office
// filter of the client list (GekozenInspectie), one document per form.
#pragma once
#include <cstdint>

#include "platform/core/ShortString.h"

// First and last record number of the batch (list rows, 1-based); 0 is no limit.
extern int32_t EersteBiljet;
extern int32_t LaatsteBiljet;
// The kind filter: "v" companies (their forms print), "o" entrepreneurs,
// empty or "p" everyone but entrepreneurs and companies.
extern platform::ShortString<1> BiljetSoort;

// Runs the batch as one job on the output the caller chose (with its page
// header, the address page off and the send-report flag off). Clients of the
// chosen kind and tax office each raise DocumentNummer; companies get their
// form. Without any: "Geen schattingformulieren gevonden die aan selectie
// voldoen". Records that cannot be read are skipped.
void PrintVaVpbReeks();
