/*
 * Turns shared random draws into a summon grade or a list index.
 */
#include "rules/GradeDraw.h"

#include "data/WeightedPick.h"
#include "engine/Random.h"

namespace Controller {

std::optional<Data::GradeType> DrawGrade(const std::array<std::int32_t, kSummonGrades.size()>& chances) {
    const std::int32_t drawn = engine::Random::Shared().Range(0, kSummonScale);
    // With chances 600,000 and 300,000, a draw of 650,000 passes the first sum and stops at
    // 900,000: index 1, Magic.
    const auto picked = Data::PickByRunningSum(chances, drawn, [](std::int32_t chance) { return chance; });
    if (!picked) return std::nullopt;
    return kSummonGrades[*picked];
}

std::size_t PickIndex(std::size_t size) {
    return static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(size)));
}

}  // namespace Controller
