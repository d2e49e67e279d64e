#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"

namespace Data {

// The VIP benefit by grade.
class DbVIP : public DbModel<DbVIP> {
public:
    std::int32_t TicketCount = 0;  // diamonds paid daily to a holder of the benefit
    std::int32_t Grade = 0;
    std::string Resources;
    std::int32_t NextId = 0;

    static const platform::nrbf::RowBinding<DbVIP>& Binding();
};

}  // namespace Data
