#include "engine/render/BandWorkers.h"

#include <chrono>

namespace engine::raster {
namespace {

// How long a helper keeps looking for the next job before it sleeps: long enough to span the
// gap between two draws of a frame, short enough to cost nothing between frames.
constexpr auto kPollFor = std::chrono::microseconds(200);

}  // namespace

BandWorkers::BandWorkers(int threads) {
  for (int i = 1; i < threads; ++i) {
    helpers_.emplace_back([this] { helperLoop(); });
  }
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    stoppingFlag_.store(true);
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void BandWorkers::run(int pieces, const std::function<void(int)>& job) {
  if (helpers_.empty() || pieces <= 1) {
    for (int i = 0; i < pieces; ++i) job(i);
    return;
  }
  auto batch = std::make_shared<Batch>();
  batch->job = &job;
  batch->pieces = pieces;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch_ = batch;
    generation_.fetch_add(1);
  }
  wake_.notify_all();
  work(*batch);
  // Pieces still running on helpers finish soon: wait for them without sleeping.
  while (batch->done.load(std::memory_order_acquire) < pieces) std::this_thread::yield();
  std::lock_guard<std::mutex> lock(mutex_);
  if (batch_ == batch) batch_.reset();
}

void BandWorkers::work(Batch& batch) {
  for (int i = batch.next.fetch_add(1); i < batch.pieces; i = batch.next.fetch_add(1)) {
    (*batch.job)(i);
    batch.done.fetch_add(1, std::memory_order_release);
  }
}

bool BandWorkers::waitForBatch(unsigned& seen, std::shared_ptr<Batch>& batch) {
  const auto pollUntil = std::chrono::steady_clock::now() + kPollFor;
  while (generation_.load() == seen && !stoppingFlag_.load() && std::chrono::steady_clock::now() < pollUntil) {
    std::this_thread::yield();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [&] { return stopping_ || generation_.load() != seen; });
  if (stopping_) return false;
  seen = generation_.load();
  batch = batch_;  // null when that job was finished before this helper woke
  return true;
}

void BandWorkers::helperLoop() {
  unsigned seen = 0;
  std::shared_ptr<Batch> batch;
  while (waitForBatch(seen, batch)) {
    if (batch) work(*batch);
    batch.reset();
  }
}

}  // namespace engine::raster
