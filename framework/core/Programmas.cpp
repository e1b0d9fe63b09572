/*
 * Starts programs and finds the program for a document, turning the platform layer's numeric
 * results into a bool and, for a failed lookup, a reported message. The address check stands
 * apart: it only inspects text and starts nothing.
 */
#include "framework/core/Programmas.h"

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Shell.h"

namespace {

// Reasons of the shell's result codes.
struct TShellFout {
  int code;
  const char* tekst;
};
const TShellFout kShellFouten[] = {
    {0, "Te weinig geheugen of bronnen beschikbaar"},
    {8, "Te weinig geheugen of bronnen beschikbaar"},
    {2, "Bestand niet gevonden"},
    {3, "Opslaggebied niet gevonden"},
    {5, "Toegang tot het bestand geweigerd"},
    {11, "ongeldige EXE-file"},
    {26, "Inbreuk op gedeelde bestanden of apparaten bij openen programma"},
    {31, "Er is geen programmma verbonden met bestand"},
};

}  // namespace

bool StartProgramma(const std::string& programma, const std::vector<std::string>& argumenten,
                    platform::TProcesInfo& info, int* foutNummer) {
  int nr = 0;
  const bool gestart = platform::StartProces(programma, argumenten, info, nr);
  // Written on success too, so the return value, not this number, tells whether the start failed.
  if (foutNummer) *foutNummer = nr;
  return gestart;
}

std::string ShellFoutTekst(int code) {
  for (const auto& f : kShellFouten)
    if (f.code == code) return f.tekst;
  return "Fout bij opstarten programma";
}

bool GeefBijbehorendProgramma(const std::string& bestand, std::string& programma) {
  int code = platform::ZoekBijbehorendProgramma(bestand, programma);
  // Shell convention: results above 32 mean success, 32 and lower are error codes.
  if (code > 32) return true;
  MeldFout("Fout bij openen " + bestand + ":  \r\n" + ShellFoutTekst(code));
  return false;
}

bool IsWebAdres(const std::string& adres) {
  const std::string klein = KleineLetters(adres.substr(0, 8));
  size_t host = 0;
  if (klein.rfind("https://", 0) == 0) host = 8;
  else if (klein.rfind("http://", 0) == 0) host = 7;
  else return false;
  if (adres.size() <= host || adres[host] == '/') return false;
  // The unsigned cast keeps bytes from 128 up out of the control range.
  for (char c : adres)
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return false;
  return true;
}
