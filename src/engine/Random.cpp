/*
 * Keeps the one generator that all calls of Random share; seeding replaces its state.
 */
#include "engine/Random.h"

namespace engine {
namespace {

Random48 generator;

}  // namespace

void SeedRandom(std::int64_t seconds) {
    generator = Random48(static_cast<std::uint32_t>(seconds));
}

int Random(int n) {
    return n > 0 ? generator.Next() % n : 0;
}

}  // namespace engine
