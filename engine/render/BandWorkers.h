#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::raster {

// A few persistent threads that share out numbered pieces of one job. The calling thread works
// too, and run() returns when every piece is done.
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
  void helperLoop();
  void work();

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  int pieces_ = 0;
  std::atomic<int> next_{0};
  int busyHelpers_ = 0;
  unsigned generation_ = 0;
  bool stopping_ = false;
};

}  // namespace engine::raster
