// The progress display of long passes over the client file: a progress
// window for files of more than 150 records, or, for a pass run from a dialog,
// the dialog's own title bar.
#pragma once
#include <string>

// What the progress routines use of the windows: the progress window that the
// client-file data window owns, and the dialog registered as active over the
// main window. The main window puts it in OpslagHaken().VoortgangVensters;
// without it nothing is shown.
class TVoortgangVensters {
 public:
  virtual ~TVoortgangVensters() = default;
  virtual bool ErIsActieveDialoog() = 0;
  virtual std::string ActieveDialoogTitel() = 0;
  virtual void ZetActieveDialoogTitel(const std::string& titel) = 0;
  virtual void ToonVoortgangVenster(const std::string& titel) = 0;
  virtual void VerbergVoortgangVenster() = 0;
};

// The active dialog's caption, remembered by ToonVoortgang.
extern std::string VoortgangBewaardeTekst;

// Files of 150 records or fewer show no progress window.
constexpr int32_t VoortgangDrempel = 150;

void ToonVoortgang(bool gebruikStatus, const std::string& tekst, const std::string& reserve = {});
void ZetVoortgangTekst(const std::string& tekst);
void VerbergVoortgang(bool gebruikStatus);
