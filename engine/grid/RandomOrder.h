#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A random arrangement of `count` items, drawn from `next` (engine::random, or a seeded
// generator for a repeatable arrangement): order[k] is the item that comes k-th.
std::vector<size_t> randomOrder(size_t count, const std::function<uint32_t()>& next);

// The places of the items in an order: ranks[item] = k where order[k] == item.
std::vector<size_t> ranksOf(const std::vector<size_t>& order);

}  // namespace engine
