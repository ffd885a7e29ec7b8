#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP-ish server on 127.0.0.1 for tests. It serves one connection at a time on its own
// thread: it reads the request (head and Content-Length body), then either writes a fixed
// reply byte for byte and closes, or keeps the connection open and never answers, or writes a
// reply head and then a body that never ends.
class LoopbackServer {
 public:
  static std::unique_ptr<LoopbackServer> replying(std::string rawReply);
  static std::unique_ptr<LoopbackServer> silent();
  // `head`, then `chunk` again and again, `pause` apart, until the client goes or the server stops.
  static std::unique_ptr<LoopbackServer> endless(std::string head, std::string chunk, int pauseMilliseconds);

  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path = "/") const;
  // Every request received so far, head and body as sent.
  std::vector<std::string> requests() const;

 private:
  LoopbackServer(bool answers, std::string reply, std::string endlessChunk = {}, int endlessPause = 0);
  void serve();
  void writeEndlessBody(int connection);
  bool readRequest(int connection, std::string& request);
  void writeReply(int connection);
  bool waitReadable(int fd);

  bool answers_;
  std::string reply_;
  std::string endlessChunk_;  // empty: the reply ends
  int endlessPause_ = 0;
  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  std::vector<int> heldOpen_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// "HTTP/1.1 <status> <reason>" with Content-Length and Connection: close, then the body.
std::string httpReply(int status, const std::string& body);

// A loopback port that was just free: connecting to it is refused.
int closedPort();
