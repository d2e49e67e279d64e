#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The profile pictures and what unlocks each; picture 1 is the default.
class DbProfile : public DbModel<DbProfile> {
public:
    ProfileConditionType Condition{};
    std::int32_t Goal = 0;  // for Costume, the costume that unlocks the picture
    std::string Resource;

    // Whether the player owns a costume, by id; the currency rules fill it at start.
    using CostumeOwnership = std::function<bool(std::int32_t costumeId)>;
    static void SetCostumeOwnership(CostumeOwnership haveCostume);

    // True for None; for Costume, whether the player owns costume Goal. Any other condition
    // throws std::runtime_error.
    bool IsConditionPassed() const;

    static std::vector<RowProblem> CheckRows(const RowList<DbProfile>& rows);
    static const platform::nrbf::RowBinding<DbProfile>& Binding();

private:
    static inline CostumeOwnership haveCostume_;
};

}  // namespace Data
