#include "platform/Application.h"

#include <QApplication>
#include <cstdio>

#include "platform/QtEdge.h"

namespace platform {
namespace {

// Catches what escapes a handler, like the original application object did.
class KorQApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* ontvanger, QEvent* e) override {
    try {
      return QApplication::notify(ontvanger, e);
    } catch (const std::exception& ex) {
      Application().HandleException(ex);
    } catch (...) {
      Application().HandleUnknownException();
    }
    return false;
  }
};

}  // namespace

struct TApplication::Impl {
  std::unique_ptr<QApplication> app;
};

TApplication::~TApplication() = default;

void TApplication::Initialize(int& argc, char** argv) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  if (!QApplication::instance()) impl_->app = std::make_unique<KorQApplication>(argc, argv);
}

bool TApplication::Geinitialiseerd() const { return QApplication::instance() != nullptr; }

void TApplication::SetTitle(const std::string& titel) {
  titel_ = titel;
  if (QApplication::instance()) QApplication::setApplicationDisplayName(QStr(titel));
}

int TApplication::Run() { return QApplication::exec(); }

void TApplication::ProcessMessages() {
  if (QApplication::instance()) QApplication::processEvents();
}

void TApplication::Terminate() { QApplication::quit(); }

void TApplication::HandleException(const std::exception& e) {
  if (OnException) {
    try {
      OnException(e);
      return;
    } catch (...) {
    }
  }
  std::fprintf(stderr, "%s\n", e.what());
}

void TApplication::HandleUnknownException() {
  HandleException(std::runtime_error("Onbekende fout"));
}

TApplication& Application() {
  static TApplication app;
  return app;
}

}  // namespace platform
