// Seeded test inputs: every run checks the same ones.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace testing_support {

// The seed of every generator in the tests.
inline constexpr std::uint32_t seed = 20261222;

// A 32-bit integer of any magnitude, small ones as likely as large ones.
inline std::int32_t any_int32(std::mt19937& random)
{
    const int bits = std::uniform_int_distribution<int>{0, 31}(random);
    const std::int64_t top = (std::int64_t{1} << bits) - 1;
    const std::int64_t low = bits == 31 ? INT32_MIN : -top;
    return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>{low, top}(random));
}

// Two such integers, as a program reads them.
inline std::string any_pair(std::mt19937& random)
{
    const std::int32_t first = any_int32(random);
    return std::to_string(first) + " " + std::to_string(any_int32(random));
}

}  // namespace testing_support
