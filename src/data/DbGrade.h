#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// The design data of each item grade.
class DbGrade : public DbModel<DbGrade, GradeType> {
public:
    std::int32_t NameId = 0;  // text id of the grade's name

    static const platform::nrbf::RowBinding<DbGrade>& Binding();
};

}  // namespace Data
