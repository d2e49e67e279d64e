/*
 * Binds the level point columns to the LevelPoint asset and wraps the table as a DesignTable;
 * there is no step after loading, so rows stay as read.
 */
#include "data/DbLevelPoint.h"

namespace Data {

const platform::nrbf::RowBinding<DbLevelPoint>& DbLevelPoint::Binding() {
    // Id is bound as a StatType, the key of this table, so lookups take a stat and not a plain
    // number.
    static const platform::nrbf::RowBinding<DbLevelPoint> binding{"DbLevelPoint",
                                                                  "LevelPoint",
                                                                  {{"Id", &DbLevelPoint::Id},
                                                                   {"Value", &DbLevelPoint::Value},
                                                                   {"MaxLevel", &DbLevelPoint::MaxLevel},
                                                                   {"Condition", &DbLevelPoint::Condition},
                                                                   {"Goal", &DbLevelPoint::Goal},
                                                                   {"DescriptionId", &DbLevelPoint::DescriptionId}}};
    return binding;
}

DesignTable DbLevelPointEntry() {
    return RuledTable<DbLevelPoint>();
}

}  // namespace Data
