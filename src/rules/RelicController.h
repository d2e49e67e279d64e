#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "data/DbRelic.h"
#include "data/Enums.h"
#include "data/IDbSummonProbability.h"
#include "engine/Event.h"
#include "rules/GradeDraw.h"

namespace Controller {

// The relic summon. A relic at the top level leaves the pool, and the chance of a grade with no
// relic left to give moves to the lowest grade that still has one; once every relic is at the
// top level all of them return for good, with the table's chances.
class RelicController : public Utils::Singleton<RelicController>, public Data::IDbSummonProbability {
public:
    RelicController() = default;

    // Field start: the pools and chances from the relic levels.
    void Init();
    // The relics drawn, in draw order; each one's copies are added once per summon.
    std::vector<const Data::DbRelic*> AddRandom(std::int32_t count);
    // The chance now of the grade with this value, per million.
    std::int32_t GetPr(std::int32_t idx) const override;
    static std::int32_t GetTotalLevelCount();
    // The highest relic level, the same for every relic.
    static std::int32_t TopLevel();

    Data::GradeType Least() const { return least_; }
    const std::vector<std::int32_t>& Pool(Data::GradeType grade) const { return pools_[Index(grade)]; }

private:
    static constexpr std::size_t kGrades = kSummonGrades.size();

    static std::size_t Index(Data::GradeType grade) { return static_cast<std::size_t>(grade); }

    void InitiateSummonInfo();
    bool HaveAny() const;
    void WhenAllIsMaxLevel();
    void SetLowestGrade();
    void CalculateSummonPrForAll();
    void ReCalculateSummonInfo(std::int32_t relicId);
    // The grade a draw lands on that has relics: an emptied grade gives way to the lowest with any.
    const std::vector<std::int32_t>* PoolFor(Data::GradeType drawn) const;

    std::array<std::int32_t, kGrades> biased_{};
    std::array<std::vector<std::int32_t>, kGrades> pools_;
    Data::GradeType least_ = Data::GradeType::Mythic;
    std::vector<engine::Subscription> levelWatches_;
};

}  // namespace Controller
