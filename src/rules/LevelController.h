#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DbField.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {
class DbSummonLevel;
class DbSVIP;
class DbVVIP;
}  // namespace Data

namespace Controller {

// A summon kind without level rewards.
class NotDefinedSummonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The hero's experience and levels, the level-point balance, the summon levels with their
// rewards, the book unit's level and the VIP grade from the VIP points. Works on the user's level
// row; the next level's row always follows the level, so nothing is cached.
class LevelController {
public:
    using BigInteger = platform::BigInteger;
    using SummonType = Data::SummonType;

    // The grade past the last row of the grade table.
    static constexpr std::int32_t kMaxVipGrade = 10;
    static constexpr std::int32_t kSummonRewardTextId = 210211;

    static LevelController& I();

    // Experience of one ladder kill, with the SVIP bonus; granted and logged.
    BigInteger GetMonsterKillReward();
    bool CanLevelUp() const;
    // 1 at the maximum level, where nothing is left to gain.
    float ExpPerNeed() const;
    // At most one level per call.
    void LevelUp();

    // Level - unspent level points.
    std::int32_t GetTotalLevelPointUse() const;
    // GetTotalLevelPointUse - the levels bought; what the unspent points lack (negative: surplus).
    std::int32_t GetLevelPointDiff() const;

    // Throw std::invalid_argument for a kind without that track.
    std::int32_t GetSummonLevel(SummonType type) const;
    std::int32_t GetSummonReward(SummonType type) const;
    const BigInteger& GetSummonExp(SummonType type) const;
    const Data::DbSummonLevel& GetNextSummonLevelMeta(SummonType type) const;
    const Data::DbSummonLevel& GetNextSummonRewardMeta(SummonType type) const;
    std::int32_t GetSummonLevelForMeta(SummonType type) const;
    // Adds the experience and takes every level it covers, writing level and experience once each.
    void AddSummonExp(SummonType type, std::int32_t exp);
    bool CanGetSummonReward(SummonType type) const;
    bool CanAnyGetSummonReward() const;
    void GetSummonLevelReward(SummonType type);

    void BibleLevelUp();
    // The book unit's HP: its level row's Hp raised by the equipped pets' bonuses.
    std::int64_t GetBibleHp() const;

    // 0 to kMaxVipGrade; a grade's goal must be exceeded to pass it.
    std::int32_t GetCurrentVipGrade() const;
    // The benefit rows of a grade: the row with the grade, else the nearest grade's row;
    // MissingDesignRowException when the table is empty.
    static const Data::DbSVIP& SVipRow(std::int32_t grade);
    static const Data::DbVVIP& VVipRow(std::int32_t grade);
    // Start-up data check that every reachable grade finds its benefit rows: both tables have rows
    // and the grade table's grades stay within what the grade rule can turn into 0 to 10.
    static std::vector<std::string> CheckVipBenefitRows();

private:
    struct Track {
        Data::DbField<std::int32_t>* level;
        Data::DbField<std::int32_t>* reward;
        Data::DbField<BigInteger>* exp;
        std::int32_t Data::DbSummonLevel::*need;
    };
    static Track TrackOf(SummonType type);
};

}  // namespace Controller
