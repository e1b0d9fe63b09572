// The application object: the message loop, the title, and the one place where
// an exception escaping an event, message or timer handler is caught and handed
// to the application's error report.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class TApplication {
 public:
  // Creates the platform's application; argc/argv must outlive it.
  void Initialize(int& argc, char** argv);
  bool Geinitialiseerd() const;

  void SetTitle(const std::string& titel);
  const std::string& Title() const { return titel_; }

  // Runs the message loop until the last window closes; returns the exit code.
  int Run();
  // Lets the message loop handle what is pending (long loops call this).
  void ProcessMessages();
  void Terminate();

  // Called with every exception that escapes a handler. Without one, the
  // exception's text is written to stderr.
  std::function<void(const std::exception&)> OnException;
  void HandleException(const std::exception& e);
  void HandleUnknownException();

  ~TApplication();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string titel_;
};

TApplication& Application();

}  // namespace platform
