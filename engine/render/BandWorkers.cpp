#include "engine/render/BandWorkers.h"

namespace engine::raster {

BandWorkers::BandWorkers(int threads) {
  for (int i = 1; i < threads; ++i) {
    helpers_.emplace_back([this] { helperLoop(); });
  }
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void BandWorkers::run(int pieces, const std::function<void(int)>& job) {
  if (helpers_.empty() || pieces <= 1) {
    for (int i = 0; i < pieces; ++i) job(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    pieces_ = pieces;
    next_.store(0);
    busyHelpers_ = static_cast<int>(helpers_.size());
    ++generation_;
  }
  wake_.notify_all();
  work();
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return busyHelpers_ == 0; });
  job_ = nullptr;
}

void BandWorkers::work() {
  for (int i = next_.fetch_add(1); i < pieces_; i = next_.fetch_add(1)) {
    (*job_)(i);
  }
}

void BandWorkers::helperLoop() {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    work();
    std::lock_guard<std::mutex> lock(mutex_);
    if (--busyHelpers_ == 0) done_.notify_one();
  }
}

}  // namespace engine::raster
