#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

// The queue of transfers and the thread that runs them. The requests travel through it only as
// opaque pointers: the worker thread never retains, releases or reads them.
class HttpClient::Worker {
 public:
  struct Finished {
    HttpRequest* request;
    HttpTransferResult result;
    bool cancelled = false;  // released without a delivery
  };

  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    thread_ = std::thread([this] { run(); });
  }

  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    cancel_ = true;
    wake_.notify_one();
    thread_.join();
    curl_global_cleanup();
    for (Queued& queued : queue_) queued.request->release();
    for (Finished& finished : finished_) {
      if (!finished.cancelled) finished.request->release();
    }
  }

  void push(HttpRequest* request, HttpTransferJob job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back({request, std::move(job)});
    }
    wake_.notify_one();
  }

  std::vector<Finished> takeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Finished> taken;
    taken.swap(finished_);
    return taken;
  }

  std::size_t readyCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_.size();
  }

  std::size_t pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t count = queue_.size() + (running_ && !runningCancelled_ ? 1 : 0);
    for (const Finished& finished : finished_) count += finished.cancelled ? 0 : 1;
    return count;
  }

  // Main thread: takes every request for `target` out of the queue and the finished list and
  // hands them back for release; a transfer for it in flight is aborted and dropped when it ends.
  std::vector<HttpRequest*> cancelFor(const Ref* target) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<HttpRequest*> dropped;
    for (auto it = queue_.begin(); it != queue_.end();) {
      if (it->request->target() == target) {
        dropped.push_back(it->request);
        it = queue_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = finished_.begin(); it != finished_.end();) {
      if (!it->cancelled && it->request->target() == target) {
        dropped.push_back(it->request);
        it = finished_.erase(it);
      } else {
        ++it;
      }
    }
    if (running_ && !runningCancelled_ && running_->target() == target) {
      runningCancelled_ = true;
      cancel_ = true;
      dropped.push_back(running_);
    }
    return dropped;
  }

 private:
  struct Queued {
    HttpRequest* request;
    HttpTransferJob job;
  };

  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      Queued next = std::move(queue_.front());
      queue_.pop_front();
      running_ = next.request;
      runningCancelled_ = false;
      cancel_ = false;
      lock.unlock();
      HttpTransferResult result = performHttpTransfer(next.job, cancel_);
      lock.lock();
      running_ = nullptr;
      if (stopping_) {
        // Released by the destructor on the main thread (a cancelled one was already handed back).
        if (!runningCancelled_) queue_.push_front(std::move(next));
        return;
      }
      finished_.push_back({next.request, std::move(result), runningCancelled_});
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Queued> queue_;
  std::vector<Finished> finished_;
  HttpRequest* running_ = nullptr;  // compared only, never touched, on the worker thread
  bool runningCancelled_ = false;
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

HttpClient& HttpClient::shared() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::send(HttpRequest* request) {
  if (!request) {
    log("http: send() called without a request");
    return;
  }
  HttpTransferJob job;
  job.url = request->url();
  job.post = request->type() == HttpRequest::Type::Post;
  job.data = request->data();
  job.headers = request->headers();
  job.connectTimeout = connectTimeout_;
  job.readTimeout = readTimeout_;
  job.maxBodySize = maxBodySize_;

  if (!worker_) worker_ = std::make_unique<Worker>();
  request->retain();
  worker_->push(request, std::move(job));
}

void HttpClient::dispatchResponses() {
  if (!worker_) return;
  std::vector<Worker::Finished> finished = worker_->takeFinished();
  for (Worker::Finished& item : finished) {
    if (item.cancelled) continue;  // its reference went back to the main thread when it was cancelled
    HttpRequest* request = item.request;
    auto* response = new HttpResponse(request);
    request->release();  // the response holds it now
    response->setSucceed(item.result.succeed);
    response->setResponseCode(item.result.responseCode);
    response->setResponseData(std::move(item.result.body));
    response->setErrorBuffer(item.result.error);
    if (!response->succeed()) {
      log("http: %s \"%s\" failed: %s", request->type() == HttpRequest::Type::Post ? "POST" : "GET",
          request->url().c_str(), response->errorBuffer().c_str());
    }
    if (request->target() && request->selector()) {
      (request->target()->*request->selector())(this, response);
    }
    response->release();
  }
}

std::size_t HttpClient::readyCount() const { return worker_ ? worker_->readyCount() : 0; }

std::size_t HttpClient::pendingCount() const { return worker_ ? worker_->pendingCount() : 0; }

void HttpClient::cancelRequestsFor(Ref* target) {
  if (!worker_ || !target) return;
  for (HttpRequest* request : worker_->cancelFor(target)) {
    // The target goes at once even if the request itself waits for an aborted transfer to end.
    request->setResponseCallback(nullptr, nullptr);
    request->release();
  }
}

void HttpClient::shutdown() { worker_.reset(); }

void HttpClient::setConnectTimeout(std::chrono::milliseconds timeout) {
  connectTimeout_ = timeout.count() > 0 ? timeout : kDefaultConnectTimeout;
}

void HttpClient::setReadTimeout(std::chrono::milliseconds timeout) {
  readTimeout_ = timeout.count() > 0 ? timeout : kDefaultReadTimeout;
}

}  // namespace engine
