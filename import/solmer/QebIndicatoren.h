// The flags and indicator amounts of the corporate-tax computation that tell
// which pages, detail schedules and appendices of the return are in use, and
// the reconciliations of the annual accounts with the schedules.
#pragma once

class TQebVariabelen;

// The detail-schedule flags JaNee[2], [17], [18], [23], [24], [122], [146].
void ZetSpecificatieVlaggen(TQebVariabelen& set);
// The differences with the participations and shareholders and the
// indicators GwwArray[81..100].
void VerschillenEnIndicatoren(TQebVariabelen& set);
// The innovation box computed; GwwArray[133] and JaNee[132] tell whether it
// is in use.
void InnovatieboxVlaggen(TQebVariabelen& set);
