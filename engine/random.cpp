#include "tarnello/random.hpp"

#include <random>

namespace tarnello_u1 {

namespace {

// Seeded with 5489, std::mt19937's own default, until the program seeds it.
std::mt19937 generator;
std::uint64_t draws = 0;

}  // namespace

void SeedRandom(std::uint32_t seed) { generator.seed(seed); }

std::int32_t Random(std::int32_t n) {
    ++draws;
    const std::uint64_t u = generator();
    return static_cast<std::int32_t>((u * static_cast<std::uint64_t>(n)) >> 32U);
}

std::uint64_t RandomDraws() { return draws; }

}  // namespace tarnello_u1
