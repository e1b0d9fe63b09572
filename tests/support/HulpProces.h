// A helper program in its own process, driven by one command line at a time on
// its standard input; each answer is one line on its standard output. Tests
// use it as a second workstation or as the other side of a shared file.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

class THulpProces {
 public:
  // Starts argv[0] with the arguments; "stop" is sent when it is destroyed.
  explicit THulpProces(std::vector<std::string> argv) {
    signal(SIGPIPE, SIG_IGN);
    int naar[2], van[2];
    if (pipe2(naar, O_CLOEXEC) != 0 || pipe2(van, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, naar[0], 0);
    posix_spawn_file_actions_adddup2(&acties, van[1], 1);
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    int r = posix_spawn(&pid_, argv.at(0).c_str(), &acties, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    close(naar[0]);
    close(van[1]);
    if (r != 0) {
      close(naar[1]);
      close(van[0]);
      throw std::runtime_error("spawn " + argv[0]);
    }
    in_ = fdopen(naar[1], "w");
    uit_ = fdopen(van[0], "r");
  }
  ~THulpProces() {
    if (pid_ > 0) {
      Stuur("stop");
      Wacht();
    }
    if (in_) fclose(in_);
    if (uit_) fclose(uit_);
  }
  THulpProces(const THulpProces&) = delete;
  THulpProces& operator=(const THulpProces&) = delete;

  // Sends a command without waiting; Antwoord reads the next answer line.
  void Stuur(const std::string& opdracht) {
    fputs((opdracht + "\n").c_str(), in_);
    fflush(in_);
  }
  std::string Antwoord() { return Regel(uit_); }
  std::string Doe(const std::string& opdracht) {
    Stuur(opdracht);
    return Antwoord();
  }
  // Ends the process without any clean-up, as a crash would.
  void Dood() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    Wacht();
  }

  // One line of the stream without its line end; "<einde>" at the end.
  static std::string Regel(FILE* f) {
    char buf[512];
    if (!fgets(buf, sizeof buf, f)) return "<einde>";
    std::string s(buf);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }

 private:
  void Wacht() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* uit_ = nullptr;
};

}  // namespace testsupport
