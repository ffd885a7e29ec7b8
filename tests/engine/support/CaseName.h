#pragma once

#include <string>

#include <gtest/gtest.h>

namespace engine::testing {

// Names parameterised cases after their `name` field.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace engine::testing
