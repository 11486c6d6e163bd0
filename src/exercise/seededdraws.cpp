// Uniform draws by rejection: the engine's 32-bit outputs above the last whole multiple of
// `count` are drawn again, so that no value is favoured.
#include "seededdraws.h"

namespace exercise {

namespace {

std::mt19937 seeded(std::uint32_t seed, std::uint32_t number, std::uint32_t stream)
{
    std::seed_seq sequence{seed, number, stream};
    return std::mt19937(sequence);
}

}  // namespace

SeededDraws::SeededDraws(std::uint32_t seed, std::uint32_t number, std::uint32_t stream)
    : m_engine(seeded(seed, number, stream))
{
}

std::vector<std::uint32_t> SeededDraws::shuffled(std::uint32_t count)
{
    std::vector<std::uint32_t> order(count);
    for (std::uint32_t i = 0; i < count; ++i)
        order[i] = i;
    for (std::uint32_t i = count; i > 1; --i)
        std::swap(order[i - 1], order[below(i)]);
    return order;
}

std::uint32_t SeededDraws::below(std::uint32_t count)
{
    if (count == 0)
        return 0;
    const std::uint64_t range = std::uint64_t(1) << 32;
    const std::uint64_t limit = range - range % count;
    std::uint64_t value;
    do
        value = std::uint64_t(m_engine()) & 0xFFFFFFFFu;
    while (value >= limit);
    return std::uint32_t(value % count);
}

}  // namespace exercise
