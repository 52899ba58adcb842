// Seeded test inputs that cover every magnitude of a 32-bit integer, small
// ones as likely as large ones.
#pragma once

#include <cstdint>
#include <random>

namespace testing_support {

inline std::int32_t any_int32(std::mt19937& random)
{
    const int bits = std::uniform_int_distribution<int>{0, 31}(random);
    const std::int64_t top = (std::int64_t{1} << bits) - 1;
    const std::int64_t low = bits == 31 ? INT32_MIN : -top;
    return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>{low, top}(random));
}

}  // namespace testing_support
