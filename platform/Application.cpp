/*
 * Wraps one QApplication in a shared object that starts it, runs its message loop and reports
 * exceptions. Application() hands out that object, and VerzekerApplicatie creates the Qt
 * application on demand for callers that come before Initialize. PlaatsAanroep turns a function
 * into an event for a receiver on the application's thread and counts it in openAanroepen, which
 * ProcessAlleBerichten reads to know when the queue is empty. What escapes a handler ends in
 * HandleException, either through Veilig or through the notify override.
 */
#include "platform/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QThread>
#include <QTranslator>
#include <atomic>
#include <cstdio>
#include <vector>

#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {
namespace {

// Catches what escapes a handler, like the original application object did.
class KorQApplication : public QApplication {
 public:
  using QApplication::QApplication;
  // Qt does not support exceptions passing through its event loop, so they stop here. The event
  // then counts as not handled.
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

// A queued call: delivered to the application object on its thread.
const QEvent::Type AanroepType = static_cast<QEvent::Type>(QEvent::registerEventType());
// Calls posted but not yet started. It is atomic because PlaatsAanroep may run on a worker thread
// while the receiver counts down on the application's thread.
std::atomic<int> openAanroepen{0};

class AanroepEvent : public QEvent {
 public:
  explicit AanroepEvent(std::function<void()> f) : QEvent(AanroepType), aanroep(std::move(f)) {}
  std::function<void()> aanroep;
};

class AanroepOntvanger : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() != AanroepType) return QObject::event(e);
    auto* a = static_cast<AanroepEvent*>(e);
    // Counted down before the call runs: if the call itself uses ProcessAlleBerichten, the count
    // has already gone from 1 to 0 and that inner loop can end.
    --openAanroepen;
    Veilig([&] { a->aanroep(); });
    return true;
  }
};

// Needs an existing application object. The receiver is made once and moved to the application's
// thread, so its events are delivered there whichever thread asks first.
AanroepOntvanger* Ontvanger() {
  static AanroepOntvanger* o = [] {
    auto* x = new AanroepOntvanger;
    x->moveToThread(QCoreApplication::instance()->thread());
    return x;
  }();
  return o;
}

// Stand-by arguments for VerzekerApplicatie. QApplication keeps a reference to argc and uses argv
// for its whole life, so these must be static and not locals.
int statischeArgc = 1;
char statischeNaam[] = "quilor2022";
char* statischeArgv[] = {statischeNaam, nullptr};

}  // namespace

struct TApplication::Impl {
  std::unique_ptr<QApplication> app;
};

// At the end of the process the Qt application is left to the system: the
// order in which static objects go is not the order Qt needs.
TApplication::~TApplication() {
  if (impl_) (void)impl_->app.release();
}

std::vector<std::string> TApplication::Argumenten() const {
  std::vector<std::string> args;
  const QStringList lijst = QCoreApplication::arguments();
  for (qsizetype i = 1; i < lijst.size(); ++i) args.push_back(StdStr(lijst[i]));
  return args;
}

// Does nothing to a Qt application that already exists, so a second call is harmless. The style,
// the activation handlers and a title set earlier are applied only when the application is made
// here.
void TApplication::Initialize(int& argc, char** argv) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  if (!QApplication::instance()) {
    impl_->app = std::make_unique<KorQApplication>(argc, argv);
    QApplication::setStyle(MaakKorStijl());
    ZetLeesbaarGrijs();
    QObject::connect(impl_->app.get(), &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState s) {
      if (s == Qt::ApplicationActive && OnActivate) Veilig([&] { OnActivate(nullptr); });
      if (s == Qt::ApplicationInactive && OnDeactivate) Veilig([&] { OnDeactivate(nullptr); });
    });
    if (!titel_.empty()) QApplication::setApplicationDisplayName(QStr(titel_));
    // Makes the receiver now, before a worker thread can post its first call.
    Ontvanger();
  }
}

bool TApplication::Geinitialiseerd() const { return QApplication::instance() != nullptr; }

bool TApplication::LaadQtVertalingen(const std::string& taal, const std::string& map) {
  VerzekerApplicatie();
  const QLocale locale = taal.empty() ? QLocale::system() : QLocale(QStr(taal));
  const QString folder = map.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : QStr(map);
  // The application is the parent and so owns an installed translator; one that fails to load is
  // deleted at once. For "nl" the name searched for is of the form qtbase_nl.
  auto* vertaling = new QTranslator(QApplication::instance());
  if (!vertaling->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    delete vertaling;
    return false;
  }
  QApplication::installTranslator(vertaling);
  return true;
}

void TApplication::SetTitle(const std::string& titel) {
  titel_ = titel;
  if (QApplication::instance()) QApplication::setApplicationDisplayName(QStr(titel));
}

int TApplication::Run() {
  VerzekerApplicatie();
  if (hoofdForm_ && !hoofdForm_->Visible()) Veilig([&] { hoofdForm_->Show(); });
  // Showing the main form may already have called Terminate. A quit before exec has no effect on
  // the loop started later, so the flag is tested here.
  if (beeindigd_) return 0;
  return QApplication::exec();
}

void TApplication::ProcessMessages() {
  VerzekerApplicatie();
  QApplication::processEvents();
}

void TApplication::ProcessAlleBerichten() {
  VerzekerApplicatie();
  // Messages posted while handling others are handled too; a bound keeps a
  // message that posts itself forever from hanging the caller.
  for (int ronde = 0; ronde < 10000; ++ronde) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    if (OpenBerichten() == 0 && openAanroepen == 0) {
      // A second pass before stopping: handling these events can post new messages or calls, and
      // then another round follows.
      QApplication::processEvents();
      if (OpenBerichten() == 0 && openAanroepen == 0) return;
    }
  }
}

void TApplication::WachtMetBerichten(int milliseconden) {
  VerzekerApplicatie();
  QEventLoop lus;
  // A negative time counts as 0. The timer is tied to lus, so it cannot fire on the loop object
  // after this method has returned.
  QTimer::singleShot(milliseconden < 0 ? 0 : milliseconden, &lus, &QEventLoop::quit);
  lus.exec();
}

void TApplication::Terminate() {
  beeindigd_ = true;
  if (QApplication::instance()) {
    QApplication::quit();
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
  }
}

// Reports in steps: an EAbort is dropped, then OnException is tried, and if that is not set or
// throws itself, the dialog follows. A failing dialog leaves the text on stderr, so a reporting
// error does not escape to the caller.
void TApplication::HandleException(const std::exception& e) {
  if (dynamic_cast<const EAbort*>(&e)) return;
  if (OnException) {
    try {
      OnException(e);
      return;
    } catch (...) {
    }
  }
  std::string tekst = e.what();
  // Adds a full stop when the last byte sorts after '.': "Onbekende fout" ends in 't' (116 against
  // 46) and gets one, while a text ending in '.' or ')' stays as it is. The cast keeps accented
  // bytes above 127 from counting as negative.
  if (!tekst.empty() && static_cast<unsigned char>(tekst.back()) > '.') tekst += '.';
  try {
    MessageDlg(tekst, mtError, mbOKOnly, 0);
  } catch (...) {
    std::fprintf(stderr, "%s\n", e.what());
  }
}

void TApplication::HandleUnknownException() {
  HandleException(std::runtime_error("Onbekende fout"));
}

TApplication& Application() {
  static TApplication app;
  return app;
}

void VerzekerApplicatie() {
  if (!QApplication::instance()) Application().Initialize(statischeArgc, statischeArgv);
}

void PlaatsAanroep(std::function<void()> aanroep) {
  VerzekerApplicatie();
  // Counted before posting, since the receiver may handle the event at once on another thread and
  // count down first. postEvent takes ownership of the event.
  ++openAanroepen;
  QCoreApplication::postEvent(Ontvanger(), new AanroepEvent(std::move(aanroep)));
}

void QueueNaarHoofdThread(std::function<void()> aanroep) { PlaatsAanroep(std::move(aanroep)); }

}  // namespace platform
