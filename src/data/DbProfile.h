#pragma once

#include <cstdint>
#include <string>

#include "core/Seam.h"
#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// Whether the player owns a costume; the wallet answers it.
class ICostumeOwnership {
public:
    virtual ~ICostumeOwnership() = default;
    virtual bool HaveCostume(std::int32_t costumeId) const = 0;

protected:
    ICostumeOwnership() = default;
    ICostumeOwnership(const ICostumeOwnership&) = default;
    ICostumeOwnership& operator=(const ICostumeOwnership&) = default;
};

// The profile pictures and what unlocks each; picture 1 is the default.
class DbProfile : public DbModel<DbProfile> {
public:
    ProfileConditionType Condition{};
    std::int32_t Goal = 0;  // for Costume, the costume that unlocks the picture
    std::string Resource;

    static Utils::Seam<const ICostumeOwnership>& CostumeOwnership();

    // True for None; for Costume, whether the player owns costume Goal. Any other condition
    // throws std::runtime_error.
    bool IsConditionPassed() const;

    static std::vector<RowProblem> CheckRows(const RowList<DbProfile>& rows);
    static const platform::nrbf::RowBinding<DbProfile>& Binding();
};

}  // namespace Data
