// The substitute sending module's program file: plays the module's side of
// the status lists from the command line, so that a message placed by the
// system can be "sent" with a chosen status and date and read back.
//
//   ZendraVeltra.exe [-p <program area>] <command>
//     verzend [status [ddmmyyyy]]   waiting messages to Processing and Sended (status 2)
//     bevestig [status [ddmmyyyy]]  sent messages still on their way get the status (8)
//     toon <list>                   the records of Waiting, Processing, Sended, Accepted or Archive
//     bediening                     reads commands from standard input, one a line:
//                                   neem <list>, geef <list> and the commands above; stop
//
// The program area defaults to the folder of this program. Without a command
// it prints its usage (exit code 2).
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zendra/ZendraKern.h"

namespace {

std::string EigenMap() {
  char pad[PATH_MAX] = {};
  ssize_t n = ::readlink("/proc/self/exe", pad, sizeof pad - 1);
  if (n <= 0) return "./";
  std::string p(pad, static_cast<size_t>(n));
  return p.substr(0, p.find_last_of('/') + 1);
}

int Getal(const std::vector<std::string>& a, size_t i, int standaard) {
  return i < a.size() ? std::atoi(a[i].c_str()) : standaard;
}

std::string Tekst(const std::vector<std::string>& a, size_t i, const std::string& standaard) {
  return i < a.size() ? a[i] : standaard;
}

// Runs one command; its answer is one line (or, for "toon", one line a record).
bool Voer(const zendra::Instellingen& inst, const std::vector<std::string>& a,
          std::map<std::string, std::unique_ptr<zendra::Lijst>>& vast, std::ostream& uit) {
  const std::string opdracht = a.empty() ? "" : a[0];
  std::string fout;
  if (opdracht == "verzend" || opdracht == "bevestig") {
    int status = Getal(a, 1, opdracht == "verzend" ? 2 : 8);
    std::string datum = Tekst(a, 2, zendra::Vandaag());
    int n = opdracht == "verzend" ? zendra::Verzend(inst, status, datum, fout) : zendra::Bevestig(inst, status, datum, fout);
    if (n < 0) {
      uit << "fout " << fout << std::endl;
      return false;
    }
    uit << opdracht << " " << n << std::endl;
    return true;
  }
  if (opdracht == "toon") {
    const std::string pad = zendra::LijstPad(inst, Tekst(a, 1, "Waiting"));
    if (pad.empty()) {
      uit << "fout onbekende lijst: " << a[1] << std::endl;
      return false;
    }
    zendra::Lijst lijst(pad);
    if (!lijst.Lees()) {
      uit << "fout lijst niet leesbaar" << std::endl;
      return false;
    }
    for (const zendra::Record& r : lijst.records)
      uit << zendra::Tekst(r, zendra::velden::BerichtID) << " " << static_cast<int>(r[zendra::velden::Status.offset])
          << " " << zendra::Tekst(r, zendra::velden::Verwerkdatum) << "\n";
    uit << "einde " << lijst.records.size() << std::endl;
    return true;
  }
  if (opdracht == "neem" || opdracht == "geef") {
    std::string pad = zendra::LijstPad(inst, Tekst(a, 1, ""));
    if (pad.empty()) {
      uit << "fout onbekende lijst" << std::endl;
      return false;
    }
    if (opdracht == "neem") {
      auto lijst = std::make_unique<zendra::Lijst>(pad);
      if (!lijst->Neem(1, 0)) {
        uit << "bezet" << std::endl;
        return false;
      }
      vast[pad] = std::move(lijst);
    } else {
      vast.erase(pad);  // releases the lock
    }
    uit << "ok" << std::endl;
    return true;
  }
  uit << "fout onbekende opdracht: " << opdracht << std::endl;
  return false;
}

constexpr const char* kGebruik =
    "Gebruik: ZendraVeltra.exe [-p <programmamap>] <opdracht>\n"
    "  verzend [status [ddmmjjjj]]   wachtende berichten naar Processing en Sended (status 2)\n"
    "  bevestig [status [ddmmjjjj]]  verzonden berichten die onderweg zijn krijgen de status (8)\n"
    "  toon <lijst>                  de records van Waiting, Processing, Sended, Accepted of Archive\n"
    "  bediening                     opdrachten van standaardinvoer, een per regel:\n"
    "                                neem <lijst>, geef <lijst>, de opdrachten hierboven; stop\n"
    "De programmamap is standaard de map van dit programma; haar ZENDRA.INI noemt in\n"
    "[Bapi] Bapi_DIR het opslaggebied gegevens.\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  std::string programmaMap = EigenMap();
  if (a.size() >= 2 && a[0] == "-p") {
    programmaMap = a[1];
    a.erase(a.begin(), a.begin() + 2);
  }
  if (a.empty()) {
    std::cerr << kGebruik;
    return 2;
  }
  zendra::Instellingen inst;
  std::string fout;
  if (!zendra::LeesInstellingen(programmaMap, inst, fout) || !zendra::MaakMappen(inst, fout)) {
    std::cerr << "Zendra: " << fout << std::endl;
    return 2;
  }
  std::map<std::string, std::unique_ptr<zendra::Lijst>> vast;
  if (a[0] != "bediening") return Voer(inst, a, vast, std::cout) ? 0 : 1;
  std::string regel;
  while (std::getline(std::cin, regel)) {
    std::istringstream woorden(regel);
    std::vector<std::string> opdracht;
    for (std::string w; woorden >> w;) opdracht.push_back(w);
    if (opdracht.empty()) continue;
    if (opdracht[0] == "stop") break;
    Voer(inst, opdracht, vast, std::cout);
  }
  return 0;
}
