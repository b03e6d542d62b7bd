#pragma once

#include <cstdint>

namespace tarnello_u1 {

// The one process-wide MT19937. Seeding restarts it with the standard initialisation from one
// 32-bit seed; only the equation generator draws from it.
void SeedRandom(std::uint32_t seed);

// R(n): a uniform integer 0 <= R(n) < n, floor(u * n / 2^32) of the next 32-bit output u.
// n must be at least 1.
std::int32_t Random(std::int32_t n);

// How many draws the generator has made since the program started; for benchmarks and tests.
std::uint64_t RandomDraws();

}  // namespace tarnello_u1
