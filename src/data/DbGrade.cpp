#include "data/DbGrade.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbGrade>& DbGrade::Binding() {
    static const platform::nrbf::RowBinding<DbGrade> binding{
        "DbGrade", "Grade", {{"Id", &DbGrade::Id}, {"NameId", &DbGrade::NameId}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbGrade> registration;
}  // namespace

}  // namespace Data
