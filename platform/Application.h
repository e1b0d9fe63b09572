// The application object: the message loop, the title, and the one place where
// an exception escaping an event, message or timer handler is caught and handed
// to the application's error report.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Classes.h"

namespace platform {

class TCustomForm;

class TApplication {
 public:
  // Creates the platform's application; argc/argv must outlive it.
  void Initialize(int& argc, char** argv);
  bool Geinitialiseerd() const;
  // Installs Qt's own translations (the file dialogs' texts and the like) of
  // the language `taal` ("nl"; empty: the system's language) from `map`
  // (empty: Qt's translations folder). False when there are none.
  bool LaadQtVertalingen(const std::string& taal = {}, const std::string& map = {});

  void SetTitle(const std::string& titel);
  const std::string& Title() const { return titel_; }

  // Runs the message loop until Terminate (closing the main form terminates);
  // shows the main form first. Returns the exit code.
  int Run();
  // Lets the message loop handle what is pending (long loops call this).
  void ProcessMessages();
  // Handles posted messages, queued calls and events until none is left.
  void ProcessAlleBerichten();
  // Waits that many milliseconds while the message loop runs (a pause that
  // leaves the program responsive).
  void WachtMetBerichten(int milliseconden);
  void Terminate();
  bool Terminated() const { return beeindigd_; }

  // The command-line arguments after the program's own name.
  std::vector<std::string> Argumenten() const;

  TCustomForm* MainForm() const { return hoofdForm_; }
  void SetMainForm(TCustomForm* form) { hoofdForm_ = form; }

  // The application became active or inactive (another program took over).
  TNotifyEvent OnActivate, OnDeactivate;
  // Milliseconds before a hint shows, and how long it stays.
  int HintPause = 500;
  int HintHidePause = 2500;

  // Called with every exception that escapes a handler. Without one, the
  // exception's text is shown in an error dialog (an EAbort is silent).
  std::function<void(const std::exception&)> OnException;
  void HandleException(const std::exception& e);
  void HandleUnknownException();

  ~TApplication();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string titel_;
  bool beeindigd_ = false;
  TCustomForm* hoofdForm_ = nullptr;
};

TApplication& Application();

// The one error boundary: runs f and hands whatever escapes it to the
// application's error report. Every event, message, timer and queued call of
// the platform runs through it.
template <class F>
void Veilig(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Application().HandleException(e);
  } catch (...) {
    Application().HandleUnknownException();
  }
}

// Hands a call from any thread to the user-interface thread; it runs there when
// the message loop runs, inside the error boundary. The application must exist
// before a worker thread calls this.
void QueueNaarHoofdThread(std::function<void()> aanroep);

}  // namespace platform
