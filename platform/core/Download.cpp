/*
 * Fetches one address by running a Qt event loop on a short-lived thread while the caller waits.
 * HaalUrlOp empties the results, starts the thread and blocks; HaalOpInDraad fills in the body or
 * the reason through references. During the loop the reply's signals and two timers collect bytes,
 * set flags or end the loop. The outcome is judged afterwards by a row of tests, whose order
 * decides which reason is reported.
 */
#include "platform/core/Download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdint>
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
  // Redirects are followed, except from https to http.
  verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // This limit counts silence in the transfer, while `limiet` below bounds the whole download, so
  // an answer that keeps trickling in is ended too.
  verzoek.setTransferTimeout(tijdslimietMs);
  std::unique_ptr<QNetworkReply> antwoord(beheer.get(verzoek));
  QEventLoop lus;
  bool gestoptDoorVraag = false;
  // A declared length over the bound is refused at the headers; without one
  // the reading stops once the bound is passed.
  bool teGroot = false;
  const auto weiger = [&] {
    if (teGroot) return;
    // Set before abort(), which makes the reply emit its signals and can re-enter these handlers.
    teGroot = true;
    antwoord->abort();
    lus.quit();
  };
  QObject::connect(antwoord.get(), &QNetworkReply::metaDataChanged, &lus, [&] {
    const QVariant lengte = antwoord->header(QNetworkRequest::ContentLengthHeader);
    if (lengte.isValid() && lengte.toLongLong() > MaxDownloadBytes) weiger();
  });
  QObject::connect(antwoord.get(), &QNetworkReply::readyRead, &lus, [&] {
    if (teGroot) return;
    const QByteArray deel = antwoord->readAll();
    // Tested before appending, so `inhoud` stays within the bound: exactly 4194304 bytes pass, one
    // more is refused.
    if (static_cast<int64_t>(inhoud.size()) + deel.size() > MaxDownloadBytes) return weiger();
    inhoud.append(deel.constData(), static_cast<size_t>(deel.size()));
  });
  QObject::connect(antwoord.get(), &QNetworkReply::finished, &lus, &QEventLoop::quit);
  QTimer peiling;
  QObject::connect(&peiling, &QTimer::timeout, &lus, [&] {
    // Asked on the download thread, not the caller's, so `gestopt` must be callable from there.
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
  // A quit() given before exec() is lost, so a reply that is already finished or refused must not
  // enter the loop.
  if (!antwoord->isFinished() && !teGroot) lus.exec();
  if (teGroot) {
    inhoud.clear();
    reden = "Download groter dan " + std::to_string(MaxDownloadBytes / (1024 * 1024)) + " MB";
    return false;
  }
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
  // Qt reports these statuses as errors too; testing them first gives the reason its number and
  // phrase. Without an HTTP answer the status is 0 and the next test decides.
  if (status >= 400) {
    reden = "HTTP-fout " + std::to_string(status) + " " +
            StdStr(antwoord->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return false;
  }
  if (antwoord->error() != QNetworkReply::NoError) {
    reden = StdStr(antwoord->errorString());
    return false;
  }
  const QByteArray rest = antwoord->readAll();
  if (static_cast<int64_t>(inhoud.size()) + rest.size() > MaxDownloadBytes) {
    inhoud.clear();
    reden = "Download groter dan " + std::to_string(MaxDownloadBytes / (1024 * 1024)) + " MB";
    return false;
  }
  inhoud.append(rest.constData(), static_cast<size_t>(rest.size()));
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
  // A download that failed halfway has already appended part of the body.
  if (!gelukt) inhoud.clear();
  return gelukt;
}

}  // namespace platform
