/*
 * Checks which application ids isApplicationId accepts and that storeUrlFor builds a market link
 * from exactly those ids, giving an empty string for the rest.
 */
#include "screens/StoreLink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pads "a." with b, so length 5 gives a.bbb; below 2 the unsigned subtraction would wrap.
std::string idOfLength(std::size_t length) {
  std::string id = "a.";
  id.append(length - id.size(), 'b');
  return id;
}

TEST(StoreLinkTest, OnlyWellFormedApplicationIdsAreAccepted) {
  struct Case {
    std::string package;
    bool accepted;
  };
  // The id with a zero byte is built with its length of 7, or it would end at com.a and be
  // accepted.
  const Case cases[] = {
      {"com.trobix.game", true},
      {"a.b", true},
      {"Com.Trobix_2.Game_", true},
      {idOfLength(kMaxApplicationIdLength), true},
      {idOfLength(kMaxApplicationIdLength + 1), false},
      {"", false},
      {"com", false},
      {".com.a", false},
      {"com.a.", false},
      {"com..a", false},
      {"1com.a", false},
      {"com.1a", false},
      {"_com.a", false},
      {"com._a", false},
      {"com.a-b", false},
      {"com.a b", false},
      {"com.a/b", false},
      {"com.a&referrer=x", false},
      {"com.a?x", false},
      {"com.a#x", false},
      {"com.a%20", false},
      {"com.a\n", false},
      {"com.\xc3\xa4", false},
      {std::string("com.a\0b", 7), false},
      {"javascript:alert(1)", false},
      {"com.a\",\"x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.package);
    EXPECT_EQ(isApplicationId(c.package), c.accepted);
    EXPECT_EQ(storeUrlFor(c.package), c.accepted ? "market://details?id=" + c.package : std::string());
  }
}

}  // namespace
