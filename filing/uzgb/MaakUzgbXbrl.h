// Building the van declaration of the current client Kad and placing it in the
// sending module's outbox with its send report and message record.
#pragma once

// The declarant, the message id (stored in Kad at once), the instance, the
// RTF send report, the message record and ZetInZendra. On success Kad gets
// the raised run number, status 2 and today as its sent date, and the
// document is marked changed; true. A failure is reported once as "Fout in
// MaakUZGBxbrl: " with the reason (a build that failed with the builder's
// messages) and leaves run number, status and date as
// they were; false. The send-report mode is off again on every way out.
bool MaakUZGBxbrl();
