// A second workstation in its own process (the lock helper), driven by one
// command line at a time; each command waits for the helper's answer.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

extern char** environ;

class TWerkstation {
 public:
  explicit TWerkstation(const std::string& map) {
    signal(SIGPIPE, SIG_IGN);
    int naar[2], van[2];
    if (pipe2(naar, O_CLOEXEC) != 0 || pipe2(van, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, naar[0], 0);
    posix_spawn_file_actions_adddup2(&acties, van[1], 1);
    std::string pad = LOCKHULP_PAD;
    char* args[] = {pad.data(), const_cast<char*>(map.c_str()), nullptr};
    if (posix_spawn(&pid_, pad.c_str(), &acties, nullptr, args, environ) != 0) throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&acties);
    close(naar[0]);
    close(van[1]);
    in_ = fdopen(naar[1], "w");
    uit_ = fdopen(van[0], "r");
  }
  ~TWerkstation() {
    if (pid_ > 0) {
      Stuur("stop");
      Wacht();
    }
    if (in_) fclose(in_);
    if (uit_) fclose(uit_);
  }
  TWerkstation(const TWerkstation&) = delete;
  TWerkstation& operator=(const TWerkstation&) = delete;

  // Sends a command without waiting; Antwoord reads its answer.
  void Stuur(const std::string& opdracht) {
    fputs((opdracht + "\n").c_str(), in_);
    fflush(in_);
  }
  std::string Antwoord() {
    char regel[256];
    if (!fgets(regel, sizeof regel, uit_)) return "<einde>";
    std::string s(regel);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }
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
