/*
 * Binds the columns of the per-kind stage settings and registers the table for the design checks;
 * rows are keyed by StageType, so Id holds an enumeration value and not a running number.
 */
#include "data/DbStageBase.h"

namespace Data {

const platform::nrbf::RowBinding<DbStageBase>& DbStageBase::Binding() {
    static const platform::nrbf::RowBinding<DbStageBase> binding{"DbStageBase",
                                                                 "StageBase",
                                                                 {{"Id", &DbStageBase::Id},
                                                                  {"TimeLimit", &DbStageBase::TimeLimit},
                                                                  {"IsCenterSpawn", &DbStageBase::IsCenterSpawn}}};
    return binding;
}

DesignTable DbStageBaseEntry() {
    return RuledTable<DbStageBase>();
}

}  // namespace Data
