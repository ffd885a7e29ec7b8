#include "engine/render/BandWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace engine::raster {
namespace {

TEST(BandWorkers, EveryPieceOfEveryJobRunsExactlyOnce) {
  for (int threads : {1, 2, 5}) {
    BandWorkers workers(threads);
    EXPECT_EQ(workers.threads(), threads);
    // Many short jobs one after another, as the draws of a frame come: helpers that wake late
    // must neither run a piece twice nor touch a job that is over.
    for (int job = 0; job < 300; ++job) {
      const int pieces = job % 13;
      std::vector<std::atomic<int>> runs(static_cast<size_t>(pieces));
      workers.run(pieces, [&](int i) { runs[static_cast<size_t>(i)].fetch_add(1); });
      for (int i = 0; i < pieces; ++i) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << "job " << job << " piece " << i;
    }
  }
}

}  // namespace
}  // namespace engine::raster
