/*
 * Binds the grade rows to their two columns and describes the table through EveryMemberTable,
 * without rules of its own.
 */
#include "data/DbGrade.h"

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbGrade>& DbGrade::Binding() {
    static const platform::nrbf::RowBinding<DbGrade> binding{
        "DbGrade", "Grade", {{"Id", &DbGrade::Id}, {"NameId", &DbGrade::NameId}}};
    return binding;
}

DesignTable DbGradeEntry() {
    return EveryMemberTable<DbGrade>();
}

}  // namespace Data
