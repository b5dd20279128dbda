/*
 * Checks three readers of decimal text that differ in strictness. LeadingInteger skips blanks,
 * takes one sign and stops at the first character that is not a digit, giving 0 if there was none;
 * Atoi gives the same kind of result held within int; PlainUnsigned accepts nothing but digits and
 * otherwise returns no value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/number_text.h"

namespace zq4 {
namespace {

TEST(LeadingInteger, ReadsLikeAtoi) {
  using namespace std::string_view_literals;
  // Huge numbers stop at plus or minus 1'000'000'000'000 instead of wrapping. The sv suffix keeps
  // the zero byte inside its text, which ends the number there.
  struct Case {
    std::string_view text;
    std::int64_t value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"42", 42},
      {"  \t\n\v\f\r7", 7},
      {"+15", 15},
      {"-15", -15},
      {"- 15", 0},  // the sign must touch the digits
      {"+-1", 0},
      {"12abc", 12},
      {"1 2", 1},
      {"007", 7},
      {"\xA0"
       "5",
       0},  // a byte above 127 is never a blank
      {"3\0"
       "4"sv,
       3},
      {"99999999999999999999", 1'000'000'000'000},
      {"-99999999999999999999", -1'000'000'000'000},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingInteger, AtoiStaysInsideInt) {
  // One past either limit, such as 2147483648, gives the limit itself.
  struct Case {
    std::string_view text;
    int value;
  } cases[] = {
      {"2147483647", INT_MAX},  {"2147483648", INT_MAX},  {"99999999999", INT_MAX},
      {"-2147483648", INT_MIN}, {"-2147483649", INT_MIN}, {" -12x", -12},
  };
  for (const auto& c : cases) EXPECT_EQ(Atoi(c.text), c.value) << '"' << c.text << '"';
}

TEST(PlainUnsigned, OnlyDigitsUpToNine) {
  using namespace std::string_view_literals;
  // Nine digits always fit an int; a tenth is refused whatever its value.
  struct Case {
    std::string_view text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"7", 7},
      {"239", 239},
      {"007", 7},
      {"999999999", 999999999},
      {"", std::nullopt},
      {"1234567890", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"+5", std::nullopt},
      {"-5", std::nullopt},
      {"5x", std::nullopt},
      {"1\0"sv, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainUnsigned(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace zq4
