/*
 * Runs a small HTTP server on its own thread, so client code can be tested against fixed, absent
 * or endless replies. The constructor opens the listener and a stop pipe, then starts serve, which
 * handles one connection at a time: read the request, record it, then answer or hold the
 * connection. Blocking waits also watch the pipe, so the destructor can end the thread from any of
 * them. The request list is shared with the test's thread and guarded by the mutex.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

int listenOnLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket() failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so parallel tests don't collide; getsockname below
  // reads back which one it chose.
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    throw std::runtime_error("bind() or listen() on 127.0.0.1 failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

std::size_t contentLength(const std::string& head) {
  std::string lower;
  for (char c : head) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // Header names ignore case, hence the lowered copy. The leading line break ties the match to the
  // start of a line, so "X-Content-Length:" isn't taken for it.
  const std::size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  // 17 is the length of the search text, 2 for the line break and 15 for "content-length:";
  // strtoul skips the space after it.
  return std::strtoul(lower.c_str() + at + 17, nullptr, 10);
}

const char* reasonFor(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Other codes still need some reason text, so 503 gives "HTTP/1.1 503 Status".
    default: return "Status";
  }
}

}  // namespace

std::unique_ptr<LoopbackServer> LoopbackServer::replying(std::string rawReply) {
  return std::unique_ptr<LoopbackServer>(new LoopbackServer(true, std::move(rawReply)));
}

std::unique_ptr<LoopbackServer> LoopbackServer::silent() {
  return std::unique_ptr<LoopbackServer>(new LoopbackServer(false, {}));
}

std::unique_ptr<LoopbackServer> LoopbackServer::endless(std::string head, std::string chunk, int pauseMilliseconds) {
  return std::unique_ptr<LoopbackServer>(new LoopbackServer(true, std::move(head), std::move(chunk), pauseMilliseconds));
}

LoopbackServer::LoopbackServer(bool answers, std::string reply, std::string endlessChunk, int endlessPause)
    : answers_(answers), reply_(std::move(reply)), endlessChunk_(std::move(endlessChunk)), endlessPause_(endlessPause) {
  listener_ = listenOnLoopback(port_);
  if (::pipe(stopPipe_) != 0) throw std::runtime_error("pipe() failed");
  // Started last, because serve uses the listener and the pipe at once.
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  // Nothing reads this byte out of the pipe, so it stays readable and stops each later wait as
  // well as the current one.
  const char stop = 1;
  (void)!::write(stopPipe_[1], &stop, 1);
  // The thread must be finished before the descriptors close. After the join heldOpen_ also
  // belongs to this thread alone, which is why it needs no lock.
  thread_.join();
  for (int fd : heldOpen_) ::close(fd);
  ::close(listener_);
  ::close(stopPipe_[0]);
  ::close(stopPipe_[1]);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// True when fd has something to read; false when the server is being stopped.
bool LoopbackServer::waitReadable(int fd) {
  pollfd watched[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  for (;;) {
    // A poll interrupted by a signal is simply tried again.
    if (::poll(watched, 2, -1) < 0) continue;
    // Checked before fd, so a stop wins even when more data is waiting.
    if (watched[1].revents) return false;
    if (watched[0].revents) return true;
  }
}

void LoopbackServer::serve() {
  while (waitReadable(listener_)) {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    std::string request;
    const bool complete = readRequest(connection, request);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recorded before the reply goes out, so a client that has its reply will find its request
      // in requests(). Requests cut short are recorded too.
      requests_.push_back(request);
    }
    if (complete && !answers_) {
      // Kept open until the destructor, so the client sees neither a reply nor a close.
      heldOpen_.push_back(connection);
      continue;
    }
    if (complete) writeReply(connection);
    if (complete && !endlessChunk_.empty()) writeEndlessBody(connection);
    ::close(connection);
  }
}

bool LoopbackServer::readRequest(int connection, std::string& request) {
  std::size_t headEnd = std::string::npos;
  std::size_t wanted = 0;
  char buffer[4096];
  for (;;) {
    // The 4 covers the blank line's "\r\n\r\n". "GET / HTTP/1.1" with no headers has headEnd 14
    // and wanted 0, so 18 bytes complete it.
    if (headEnd != std::string::npos && request.size() >= headEnd + 4 + wanted) return true;
    if (!waitReadable(connection)) return false;
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    request.append(buffer, static_cast<std::size_t>(got));
    if (headEnd == std::string::npos) {
      headEnd = request.find("\r\n\r\n");
      // Computed once, when the head is complete. The 2 extra characters keep the line break that
      // ends the last header.
      if (headEnd != std::string::npos) wanted = contentLength(request.substr(0, headEnd + 2));
    }
  }
}

void LoopbackServer::writeReply(int connection) {
  std::size_t sent = 0;
  while (sent < reply_.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return; otherwise SIGPIPE could end the test process.
    const ssize_t wrote = ::send(connection, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;  // the client gave up
    sent += static_cast<std::size_t>(wrote);
  }
  // Closing the write side marks the end of the reply; an endless body still has to be written
  // after the head.
  if (endlessChunk_.empty()) ::shutdown(connection, SHUT_WR);
}

void LoopbackServer::writeEndlessBody(int connection) {
  pollfd watched[2] = {{connection, POLLOUT, 0}, {stopPipe_[0], POLLIN, 0}};
  for (;;) {
    const int ready = ::poll(watched, 2, endlessPause_);
    if (ready < 0) continue;
    if (watched[1].revents) return;
    // A timeout with a pause set just means the client isn't taking data yet, so keep waiting for
    // room.
    if (ready == 0 && endlessPause_ > 0) continue;
    if (watched[0].revents & (POLLERR | POLLHUP)) return;
    if (watched[0].revents & POLLOUT) {
      if (::send(connection, endlessChunk_.data(), endlessChunk_.size(), MSG_NOSIGNAL) <= 0) return;
      if (endlessPause_ > 0) {
        // Wait out the pause (or the stop) before the next chunk.
        pollfd stop = {stopPipe_[0], POLLIN, 0};
        // A positive result means the stop byte has arrived; 0 means the pause has passed.
        if (::poll(&stop, 1, endlessPause_) > 0) return;
      }
    }
  }
}

std::string httpReply(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reasonFor(status) + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" +
         body;
}

int closedPort() {
  // The port is bound, noted and released straight away, so nothing of this process listens there.
  int port = 0;
  ::close(listenOnLoopback(port));
  return port;
}
