// A local HTTP server for the tests of downloads: it answers every request
// with the answer set last (a status and a body, with or without its length),
// or never answers at all.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TProefServer {
 public:
  struct TAntwoord {
    int status = 200;
    std::string body;
    bool nooit = false;  // keeps the connection open without an answer
    bool zonderLengte = false;  // no Content-Length: the body ends with the connection
  };

  TProefServer() {
    sok_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int ja = 1;
    ::setsockopt(sok_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(sok_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(sok_, 8);
    socklen_t l = sizeof a;
    ::getsockname(sok_, reinterpret_cast<sockaddr*>(&a), &l);
    poort_ = ntohs(a.sin_port);
    draad_ = std::thread([this] { Lus(); });
  }
  ~TProefServer() {
    stop_ = true;
    draad_.join();
    ::close(sok_);
  }
  std::string Host() const { return "127.0.0.1:" + std::to_string(poort_); }
  void Zet(TAntwoord a) {
    std::lock_guard<std::mutex> s(slot_);
    antwoord_ = std::move(a);
  }
  std::vector<std::string> Paden() {
    std::lock_guard<std::mutex> s(slot_);
    return paden_;
  }

 private:
  void Lus() {
    while (!stop_) {
      pollfd p{sok_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(sok_, nullptr, nullptr);
      if (c < 0) continue;
      std::string verzoek;
      char buf[1024];
      while (verzoek.find("\r\n\r\n") == std::string::npos && !stop_) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 20) <= 0) continue;
        ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        verzoek.append(buf, static_cast<size_t>(n));
      }
      TAntwoord a;
      {
        std::lock_guard<std::mutex> s(slot_);
        a = antwoord_;
        size_t b = verzoek.find(' '), e = b == std::string::npos ? b : verzoek.find(' ', b + 1);
        if (e != std::string::npos) paden_.push_back(verzoek.substr(b + 1, e - b - 1));
      }
      if (a.nooit) {
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } else {
        std::string kop = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Type: application/rss+xml\r\n" +
                          (a.zonderLengte ? "" : "Content-Length: " + std::to_string(a.body.size()) + "\r\n") +
                          "Connection: close\r\n\r\n";
        std::string alles = kop + a.body;
        size_t weg = 0;
        while (weg < alles.size()) {
          // A client that stops reading closes its end: no SIGPIPE for the test.
          ssize_t n = ::send(c, alles.data() + weg, alles.size() - weg, MSG_NOSIGNAL);
          if (n <= 0) break;
          weg += static_cast<size_t>(n);
        }
      }
      ::close(c);
    }
  }

  int sok_ = -1;
  int poort_ = 0;
  std::atomic<bool> stop_{false};
  std::thread draad_;
  std::mutex slot_;
  TAntwoord antwoord_;
  std::vector<std::string> paden_;
};
