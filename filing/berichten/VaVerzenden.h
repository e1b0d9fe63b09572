// Making the VA income-tax, VA corporate-tax and allowance messages of the
// current client Kad and placing each in the sending module's outbox with its
// message record and send report. The new message id is stored in Kad before
// the build; the counter, status and send date only after the placement, so a
// failed attempt is retried with the same id.
#pragma once
#include <cstdint>
#include <string>

class TXBuilderCust;

// The VA IB change request (return kind 7) with the given builder; the
// builder's Meldingen report a failed build. False when the BSN is invalid
// ("BSN ... onjuist") or the build failed. Raises platform::Exception
// "Bericht niet in Zendra geplaatst" when the module refused the message.
bool MaakVaIbXbrl(TXBuilderCust& builder);
bool MaakVaIbXbrl();

// The VA VPB change request (return kind 8); every error is reported here
// ("Fout in MaakVpbVaXbrl: ") and gives false.
bool MaakVpbVaXbrl();

// One allowance message of the chosen kind (ToeslagBerichtKeuze) about the
// person with that BSN (empty: the client's own); errors are reported here
// ("Fout in MaakToeslagXBRL:") and give false. The counter is not advanced.
bool MaakToeslagXBRL(const std::string& fiscaalNummer);

// The income message (kind 14) of the person (0 applicant, 1 - 5 co-resident,
// 9 partner); a failure is reported and the run goes on.
void MaakInkomenBericht(int32_t persoon, const std::string& fiscaalNummer);

// All messages of the allowance ToeslagSoort, after recomputing the
// allowances. On success the status letters are set and the counter is
// advanced once; a failing message that stops the run leaves both as they
// were (messages placed before it stay in the outbox).
bool MaakToeslagBerichten();
