// The substitute module's program file in its own process, as the module's
// side of the status lists: one-shot commands, or the "bediening" mode driven
// one command line at a time, each waiting for its answer.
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

class TZendraProces {
 public:
  // The program of the program area, started in "bediening" mode.
  explicit TZendraProces(const std::string& programmaMap) {
    signal(SIGPIPE, SIG_IGN);
    int naar[2], van[2];
    if (pipe2(naar, O_CLOEXEC) != 0 || pipe2(van, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, naar[0], 0);
    posix_spawn_file_actions_adddup2(&acties, van[1], 1);
    std::string pad = programmaMap + "ZendraVeltra.exe";
    std::vector<std::string> args = {pad, "-p", programmaMap, "bediening"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, pad.c_str(), &acties, nullptr, argv.data(), environ) != 0) throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&acties);
    close(naar[0]);
    close(van[1]);
    in_ = fdopen(naar[1], "w");
    uit_ = fdopen(van[0], "r");
  }
  ~TZendraProces() {
    if (pid_ > 0) {
      fputs("stop\n", in_);
      fflush(in_);
      Wacht();
    }
    if (in_) fclose(in_);
    if (uit_) fclose(uit_);
  }
  TZendraProces(const TZendraProces&) = delete;
  TZendraProces& operator=(const TZendraProces&) = delete;

  std::string Doe(const std::string& opdracht) {
    fputs((opdracht + "\n").c_str(), in_);
    fflush(in_);
    return Regel(uit_);
  }
  // The next line of a command that answers with more than one.
  std::string Volgende() { return Regel(uit_); }
  // Ends the process without any clean-up, as a crash would.
  void Dood() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    Wacht();
  }

  // Runs one command to its end; its first output line, or "exit <code>".
  static std::string Eenmalig(const std::string& programmaMap, const std::vector<std::string>& opdracht) {
    std::string pad = programmaMap + "ZendraVeltra.exe";
    std::string regel = pad + " -p '" + programmaMap + "'";
    for (const std::string& w : opdracht) regel += " " + w;
    FILE* p = popen(regel.c_str(), "r");
    if (!p) return "<popen>";
    std::string eerste = Regel(p);
    int status = pclose(p);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? eerste : "exit " + std::to_string(WEXITSTATUS(status));
  }

 private:
  static std::string Regel(FILE* f) {
    char buf[512];
    if (!fgets(buf, sizeof buf, f)) return "<einde>";
    std::string s(buf);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }
  void Wacht() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* uit_ = nullptr;
};
