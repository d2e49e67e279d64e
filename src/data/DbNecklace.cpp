#include "data/DbNecklace.h"

#include "data/DbRowIndex.h"
#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklace>& DbNecklace::Binding() {
    static const platform::nrbf::RowBinding<DbNecklace> binding{"DbNecklace",
                                                                "Necklace",
                                                                {{"Id", &DbNecklace::Id},
                                                                 {"NameId", &DbNecklace::NameId},
                                                                 {"Grade", &DbNecklace::Grade},
                                                                 {"EquipStat", &DbNecklace::EquipStat},
                                                                 {"Resource", &DbNecklace::Resource},
                                                                 {"PrevId", &DbNecklace::PrevId},
                                                                 {"NextId", &DbNecklace::NextId},
                                                                 {"EquipIdx", &DbNecklace::EquipIdx},
                                                                 {"OwnIdx", &DbNecklace::OwnIdx}}};
    return binding;
}

void DbNecklace::Load() {
    DbModel::Load();
    GradeToNecklaces = GroupByGrade<DbNecklace>();
}

namespace {
const DesignTableRegistration<DbNecklace> registration;
}  // namespace

}  // namespace Data
