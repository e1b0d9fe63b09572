// The world-income worksheet of the current client Kad (applicant, partner and
// both together; Dutch part, foreign part and world total per line) and the
// items B1321 to B1340 that the non-resident's premiums are computed from.
#pragma once

void VulWereldinkomen();
