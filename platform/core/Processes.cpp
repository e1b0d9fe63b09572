/*
 * Children started here stay in one static list until they are waited for. Each start first
 * collects the status of children that have ended meanwhile, so a later wait can take it from the
 * list.
 */
#include "platform/core/Processes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/Files.h"

extern char** environ;

namespace platform {
namespace {

// Started processes nobody has waited for yet, with the status of those that
// have ended meanwhile.
struct TLopend {
  int pid;
  bool klaar;
  int status;
};
std::vector<TLopend>& Lopend() {
  static std::vector<TLopend> pids;
  return pids;
}

void RuimOp() {
  // The kernel hands out a child's status only once, so it is kept in the entry for WachtOpProces.
  // WNOHANG keeps this from blocking on children that still run.
  for (auto& p : Lopend())
    if (!p.klaar && ::waitpid(p.pid, &p.status, WNOHANG) == p.pid) p.klaar = true;
}

}  // namespace

bool StartProces(const std::string& programma, const std::vector<std::string>& argumenten,
                 TProcesInfo& info, int& foutNummer) {
  RuimOp();
  if (programma.empty()) {
    foutNummer = ENOENT;
    return false;
  }
  std::vector<std::string> native;
  native.push_back(NativePad(programma));
  for (const auto& a : argumenten) native.push_back(NativePad(a));
  // These pointers refer to the strings in native, so that vector must be complete before the
  // first address is taken.
  std::vector<char*> argv;
  for (auto& a : native) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  int r = ::posix_spawnp(&pid, native[0].c_str(), nullptr, nullptr, argv.data(), environ);
  if (r != 0) {
    foutNummer = r;
    return false;
  }
  info.pid = pid;
  Lopend().push_back({pid, false, 0});
  return true;
}

bool WachtOpProces(TProcesInfo& info, int& exitCode) {
  auto& pids = Lopend();
  auto it = std::find_if(pids.begin(), pids.end(), [&](const TLopend& p) { return p.pid == info.pid; });
  if (it == pids.end()) return false;
  TLopend p = *it;
  pids.erase(it);
  if (!p.klaar) {
    pid_t r;
    do {
      r = ::waitpid(p.pid, &p.status, 0);
    } while (r < 0 && errno == EINTR);
    if (r != p.pid) return false;
  }
  // A child that called exit(3) gives 3; one killed by signal 9 gives 128 + 9 = 137.
  exitCode = WIFEXITED(p.status) ? WEXITSTATUS(p.status) : 128 + WTERMSIG(p.status);
  return true;
}

int EigenProcesNummer() { return static_cast<int>(getpid()); }

}  // namespace platform
