#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// A wisdom collection: complete when every owned item of its kind and grade has been awakened at
// least Awakening times; pays RewardExp wisdom experience once.
class DbWisdomCollection : public DbModel<DbWisdomCollection> {
public:
    Data::EquipmentType EquipmentType{};
    GradeType Grade{};
    std::int32_t Awakening = 0;
    std::int32_t RewardExp = 0;

    static const platform::nrbf::RowBinding<DbWisdomCollection>& Binding();
};

}  // namespace Data
