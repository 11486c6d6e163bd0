// Draws for making exercises, the same on every platform and standard library: a
// std::mt19937 (whose output the standard fixes) seeded through std::seed_seq (also fixed),
// with the uniform choice done here rather than by a library distribution.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace exercise {

class SeededDraws {
public:
    // The draws of exercise `number` of the set `seed`; `stream` keeps apart the draws of
    // one purpose (a page's words, the order of the verbs) from those of another.
    SeededDraws(std::uint32_t seed, std::uint32_t number, std::uint32_t stream = 0);

    // A whole number in [0, count), each equally likely; 0 when count is 0.
    std::uint32_t below(std::uint32_t count);
    // True `percent` times in a hundred.
    bool chance(std::uint32_t percent) { return below(100) < percent; }
    // 0 … count-1 in an order of these draws (Fisher–Yates).
    std::vector<std::uint32_t> shuffled(std::uint32_t count);

private:
    std::mt19937 m_engine;
};

}  // namespace exercise
