#include "data/DbDungeonMeta.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbDungeonMeta>& DbDungeonMeta::Binding() {
    static const platform::nrbf::RowBinding<DbDungeonMeta> binding{"DbDungeonMeta",
                                                                   "Dungeon",
                                                                   {{"Id", &DbDungeonMeta::Id},
                                                                    {"NameId", &DbDungeonMeta::NameId},
                                                                    {"Use", &DbDungeonMeta::Use},
                                                                    {"Resource", &DbDungeonMeta::Resource}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbDungeonMeta> registration;
}  // namespace

}  // namespace Data
