#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::raster {

// A few persistent threads that share out numbered pieces of one job. The calling thread works
// too, and run() returns as soon as every piece is done: it never waits for a helper that has not
// woken yet (on a busy machine a helper may be late, and then simply finds nothing left).
// Helpers keep polling for a moment after a job before they sleep, so that the next draw of a
// frame finds them awake.
class BandWorkers {
 public:
  // `threads` counts the calling thread: 1 runs everything on it.
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int threads() const { return static_cast<int>(helpers_.size()) + 1; }
  // Calls job(i) once for every i in [0, pieces).
  void run(int pieces, const std::function<void(int)>& job);

 private:
  // One call of run(): its pieces are claimed one by one and counted when done.
  struct Batch {
    const std::function<void(int)>* job = nullptr;
    int pieces = 0;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
  };

  void helperLoop();
  // Waits for a job newer than `seen`; false when the workers are stopping.
  bool waitForBatch(unsigned& seen, std::shared_ptr<Batch>& batch);
  static void work(Batch& batch);

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<Batch> batch_;
  std::atomic<unsigned> generation_{0};
  bool stopping_ = false;
  std::atomic<bool> stoppingFlag_{false};
};

}  // namespace engine::raster
