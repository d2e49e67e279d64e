#include "data/DbRelicLevel.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbRelicLevel>& DbRelicLevel::Binding() {
    static const platform::nrbf::RowBinding<DbRelicLevel> binding{
        "DbRelicLevel", "RelicLevel", {{"Id", &DbRelicLevel::Id}, {"Stat", &DbRelicLevel::Stat}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbRelicLevel> registration;
}  // namespace

}  // namespace Data
