// The checks before sending: the routine that appends an entry to the current
// warning list with its page resolved in the main window's table of contents,
// the entry routines of the send dialogs, the warnings rebuild and the store's
// status rules, and the checks of the sending contact, the module version, the
// VA corporate-tax data and the extension data of the current client Kad.
// Nothing here raises; every finding is an entry.
#pragma once
#include <cstdint>
#include <string>

class TWarningList;
struct TVaControles;

// The list VoegWaarschuwingToe appends to; nullptr outside a check run.
extern TWarningList* HuidigeWaarschuwingLijst;

// Makes a list the current warning list for one run and puts the previous one
// back when it ends.
class THuidigeWaarschuwingLijst {
 public:
  explicit THuidigeWaarschuwingLijst(TWarningList& lijst);
  ~THuidigeWaarschuwingLijst();
  THuidigeWaarschuwingLijst(const THuidigeWaarschuwingLijst&) = delete;
  THuidigeWaarschuwingLijst& operator=(const THuidigeWaarschuwingLijst&) = delete;

 private:
  TWarningList* vorige_;
};

// Appends an entry to the current list (nothing without one). A page address
// ("Uitstel\Vaste gegevens", "\Box 3") is looked up in the main window's table
// of contents, by caption and then by key text: when found the entry gets the
// index and no address; else index -1 and the address as written.
void VoegWaarschuwingToe(int32_t niveau, const std::string& tekst, const std::string& pagina = "",
                         const std::string& helpOnderwerp = "");

// The entry routines; each sets the current list to its argument.
void WaarschuwingenVaIb(TWarningList& lijst);     // contact, then ControleerVaIbInhoud
void WaarschuwingenVaVpb(TWarningList& lijst);    // contact, then ControleerVaVpb
void ControleerVaIbInhoud(TWarningList& lijst);   // ControleerVaIb, duplicates only while the send dialog is open
void ControleerVaVpb(TWarningList& lijst);        // the corporate-tax rows, ending with the test build
void ControleerUitstel(TWarningList& lijst);
void ControleerVerzendContact(TWarningList& lijst);
void ControleerVaIbDubbel(TWarningList& lijst);
void ControleerVaVpbDubbel(TWarningList& lijst);

// The module-version row for a version (0: the module was not started); the
// text starts with `voor` ("Voor VA verzending", "Voor verzending").
void ControleerZendraVersie(long double versie, const std::string& voor = "Voor VA verzending");
// The version of the started sending module; 0 while it is not started.
long double GestarteZendraVersie();

// ControleerVaIbInhoud and ControleerVaVpb as the VA status marks take them
// (BepaalVaStatus).
const TVaControles& VaControles();
