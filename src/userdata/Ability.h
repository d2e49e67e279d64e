#pragma once

#include <cstdint>
#include <tuple>

#include "data/Enums.h"
#include "userdata/SaveRecord.h"

namespace Data {

class DbUserAbility;

// One saved ability slot.
struct Ability {
    std::int32_t id = 0;
    bool isUsing = false;
    bool isLocked = false;
    StatType option{};
    GradeType optionGrade{};
    StatType rune{};

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Ability::id},
                          SaveKey{"isUsing", &Ability::isUsing},
                          SaveKey{"isLocked", &Ability::isLocked},
                          SaveKey{"option", &Ability::option},
                          SaveKey{"optionGrade", &Ability::optionGrade},
                          SaveKey{"rune", &Ability::rune}};
    }
    void Set(const DbUserAbility& row);
    friend bool operator==(const Ability&, const Ability&) = default;
};

}  // namespace Data
