/*
 * Shuffles item numbers and inverts such an arrangement into places.
 */
#include "engine/grid/RandomOrder.h"

#include <numeric>
#include <utility>

namespace engine {

std::vector<size_t> randomOrder(size_t count, const std::function<uint32_t()>& next) {
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), size_t{0});
  if (!next) return order;
  // Each pass settles slot i - 1 from the slots not yet settled, itself included.
  for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[next() % i]);
  return order;
}

// The order {2, 0, 1} gives the ranks {1, 2, 0}.
std::vector<size_t> ranksOf(const std::vector<size_t>& order) {
  std::vector<size_t> ranks(order.size(), 0);
  for (size_t rank = 0; rank < order.size(); ++rank) {
    if (order[rank] < ranks.size()) ranks[order[rank]] = rank;
  }
  return ranks;
}

}  // namespace engine
