#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// Sends HTTP requests one after another on a single worker thread and hands each response
// back on the main thread, when the director calls dispatchResponses() once per frame.
// Every member is for the main thread only.
class HttpClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
  static constexpr std::chrono::milliseconds kDefaultReadTimeout{30000};
  static constexpr std::size_t kDefaultMaxBodySize = 1024 * 1024;

  static HttpClient& shared();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues the request (retained until its response has been delivered) and starts the
  // worker thread if it is not running. The time-outs and body limit in force now apply.
  void send(HttpRequest* request);

  // Delivers every finished response, in the order the requests were sent:
  // (target->*selector)(this, response). A failed request logs one line first.
  void dispatchResponses();

  // Responses finished by the worker and waiting for dispatchResponses().
  std::size_t readyCount() const;
  // Requests sent whose responses have not been delivered yet.
  std::size_t pendingCount() const;

  // Drops every undelivered request whose response would go to `target`: its callback is never
  // called and the target is released at once; a transfer in flight for it is aborted. For a
  // target that leaves before its answer could be used.
  void cancelRequestsFor(Ref* target);

  // Stops the worker (cancelling a transfer in flight), joins it and drops every undelivered
  // request without calling its target. A later send() starts a new worker.
  void shutdown();

  // Zero or less restores the default: a transfer never waits without a bound.
  void setConnectTimeout(std::chrono::milliseconds timeout);
  std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
  // How long the reply may take once the connection is made.
  void setReadTimeout(std::chrono::milliseconds timeout);
  std::chrono::milliseconds readTimeout() const { return readTimeout_; }
  // A reply body longer than this fails the request.
  void setMaxBodySize(std::size_t bytes) { maxBodySize_ = bytes; }
  std::size_t maxBodySize() const { return maxBodySize_; }

 private:
  class Worker;
  HttpClient();

  std::unique_ptr<Worker> worker_;
  std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
  std::chrono::milliseconds readTimeout_ = kDefaultReadTimeout;
  std::size_t maxBodySize_ = kDefaultMaxBodySize;
};

}  // namespace engine
