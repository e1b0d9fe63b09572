#include "platform/core/Download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/core/QtEdge.h"

namespace platform {

namespace {

// The download itself, on a Qt thread: the network layer's timers need one.
bool HaalOpInDraad(const std::string& adres, int tijdslimietMs, const std::function<bool()>& gestopt,
                   std::string& inhoud, std::string& reden) {
  QUrl url(QStr(adres), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
    reden = "Ongeldig adres " + adres;
    return false;
  }
  QNetworkAccessManager beheer;
  QNetworkRequest verzoek(url);
  verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  verzoek.setTransferTimeout(tijdslimietMs);
  std::unique_ptr<QNetworkReply> antwoord(beheer.get(verzoek));
  QEventLoop lus;
  bool gestoptDoorVraag = false;
  QObject::connect(antwoord.get(), &QNetworkReply::finished, &lus, &QEventLoop::quit);
  QTimer peiling;
  QObject::connect(&peiling, &QTimer::timeout, &lus, [&] {
    if (gestopt && gestopt()) {
      gestoptDoorVraag = true;
      lus.quit();
    }
  });
  peiling.start(20);
  QTimer limiet;
  limiet.setSingleShot(true);
  QObject::connect(&limiet, &QTimer::timeout, &lus, &QEventLoop::quit);
  limiet.start(tijdslimietMs);
  if (!antwoord->isFinished()) lus.exec();
  if (!antwoord->isFinished()) {
    antwoord->abort();
    reden = gestoptDoorVraag ? "Gestopt" : "Geen antwoord binnen " + std::to_string(tijdslimietMs / 1000) + " seconden";
    return false;
  }
  const int status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (antwoord->error() == QNetworkReply::OperationCanceledError || antwoord->error() == QNetworkReply::TimeoutError) {
    reden = "Geen antwoord binnen " + std::to_string(tijdslimietMs / 1000) + " seconden";
    return false;
  }
  if (status >= 400) {
    reden = "HTTP-fout " + std::to_string(status) + " " +
            StdStr(antwoord->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return false;
  }
  if (antwoord->error() != QNetworkReply::NoError) {
    reden = StdStr(antwoord->errorString());
    return false;
  }
  const QByteArray data = antwoord->readAll();
  inhoud.assign(data.constData(), static_cast<size_t>(data.size()));
  return true;
}

}  // namespace

bool HaalUrlOp(const std::string& adres, int tijdslimietMs, const std::function<bool()>& gestopt, std::string& inhoud,
               std::string& reden) {
  inhoud.clear();
  reden.clear();
  if (!QCoreApplication::instance()) {
    reden = "Geen applicatie-object";
    return false;
  }
  bool gelukt = false;
  std::unique_ptr<QThread> draad(
      QThread::create([&] { gelukt = HaalOpInDraad(adres, tijdslimietMs, gestopt, inhoud, reden); }));
  draad->start();
  draad->wait();
  return gelukt;
}

}  // namespace platform
