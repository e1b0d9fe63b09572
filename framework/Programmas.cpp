/*
 * Starts programs, opens documents and addresses, and lets the user pick a file. StartEnWacht
 * blocks until the program has ended, while Browse returns as soon as the browser is started.
 * Failures come back as a false or empty result, or as an error code from OpenMetShell.
 */
#include "framework/Programmas.h"

#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/FileDialog.h"
#include "platform/core/Files.h"
#include "platform/core/Registry.h"
#include "platform/core/Shell.h"

namespace {

// Text for the error message only; the process itself gets the arguments as a separate list.
std::string Opdracht(const std::string& programma, const std::vector<std::string>& argumenten) {
  std::string t = programma;
  for (const auto& a : argumenten) t += " " + a;
  return t;
}

}  // namespace

// When the start fails, exitCode keeps the value the caller gave it.
bool StartEnWacht(const std::string& programma, const std::vector<std::string>& argumenten, int& exitCode) {
  platform::TProcesInfo info;
  int nr = 0;
  if (!platform::StartProces(programma, argumenten, info, nr)) {
    ToonMelding("Could not create process:\r\n" + Opdracht(programma, argumenten), platform::mtError,
                platform::mbOKOnly, 0);
    platform::Slaap(1000);
    return false;
  }
  platform::WachtOpProces(info, exitCode);
  platform::Slaap(1000);
  return true;
}

int OpenMetShell(const std::string& bestand) { return platform::OpenMetOpener(bestand, true); }

bool Browse(const std::string& url) {
  if (!IsWebAdres(url)) return false;
  try {
    platform::TRegistry reg;
    reg.RootKey = platform::TRootKey::HKEY_CLASSES_ROOT;
    std::string opdracht;
    if (reg.OpenKeyReadOnly("\\http\\shell\\open\\command")) opdracht = reg.ReadString("");
    // Takes the text between the first two quotes: "C:/x/b.exe" -url "%1" gives C:/x/b.exe. The
    // command's own arguments are dropped and the address becomes the single argument.
    size_t a = opdracht.find('"');
    size_t b = a == std::string::npos ? a : opdracht.find('"', a + 1);
    std::string programma = b == std::string::npos ? std::string() : opdracht.substr(a + 1, b - a - 1);
    platform::TProcesInfo info;
    int nr = 0;
    return platform::StartProces(programma, {url}, info, nr);
  } catch (const std::exception& e) {
    MeldFout(std::string("yxAlg32 - Browse()\r\nFout bij opstarten browser: \r\n") + e.what());
    return false;
  }
}

std::string KiesBestand(const std::string& vasteNaam, const std::string& omschrijving, const std::string& extensie,
                        int helpContext, const std::string& beginMap) {
  // The dot is removed because the filter adds its own: ".txt" becomes "txt" and the filter ends
  // in "*.txt".
  std::string ext = !extensie.empty() && extensie[0] == '.' ? extensie.substr(1) : extensie;
  platform::TOpenDialog dlg;
  dlg.Filter = vasteNaam.empty() ? omschrijving + " (*." + ext + ") |*." + ext
                                 : omschrijving + " (" + vasteNaam + ") |" + vasteNaam;
  dlg.DefaultExt = ext;
  dlg.InitialDir = beginMap;
  dlg.HideReadOnly = dlg.FileMustExist = dlg.PathMustExist = true;
  if (helpContext != 0) {
    dlg.ShowHelp = true;
    dlg.HelpContext = helpContext;
  }
  if (!dlg.Execute()) return {};
  // The filter does not stop the user from typing another name, so the choice is checked again,
  // ignoring case and folder.
  if (!vasteNaam.empty() && HoofdLetters(BestandsNaam(dlg.FileName)) != HoofdLetters(vasteNaam)) {
    ToonMelding("U kunt hier alleen het bestand " + vasteNaam + " selecteren.", platform::mtInformation,
                platform::mbOKOnly, 0);
    return {};
  }
  return dlg.FileName;
}
