/*
 * Checks that stored autodial bytes become digit text and that this text gets its dashes by
 * length, with 7 and 11 digits grouped and 8 left plain.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/editors/phone_number.h"

namespace zq4 {

TEST(PhoneNumber, DigitsStopAtEndMarkerAndUseLowNibble) {
  std::vector<std::uint8_t> m(16, 0xFF);
  // 0x1A gives A from its low half. The value 15 is the digit F, so only the whole byte 0xFF ends
  // the number.
  m[0] = 5, m[1] = 0x1A, m[2] = 14, m[3] = 15;
  EXPECT_EQ(AutodialDigits(m), "5AEF");
  std::vector<std::uint8_t> full(16, 1);
  EXPECT_EQ(AutodialDigits(full), std::string(16, '1'));
}

TEST(PhoneNumber, Layouts) {
  struct Case {
    const char* digits;
    const char* shown;
  } cases[] = {{"5551234", "555-1234"},
               {"18005551234", "1-800-555-1234"},
               {"55512345", "55512345"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(FormatPhoneNumber(c.digits), c.shown) << c.digits;
}

}  // namespace zq4
