#include "data/DbStat.h"

#include "core/EnumNames.h"
#include "data/NotDefinedExceptions.h"
#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbStat>& DbStat::Binding() {
    static const platform::nrbf::RowBinding<DbStat> binding{"DbStat",
                                                            "Stat",
                                                            {{"Id", &DbStat::Id},
                                                             {"NameId", &DbStat::NameId},
                                                             {"StaticNameId", &DbStat::StaticNameId},
                                                             {"ShowMultiply", &DbStat::ShowMultiply},
                                                             {"IsPercent", &DbStat::IsPercent}}};
    return binding;
}

namespace {

class StatRowFormats final : public IStatFormats {
public:
    StatFormat GetStatFormat(StatType type) const override {
        const DbStat* row = DbStat::Get(type);
        if (!row) throw Exceptions::NotDefinedValueException(Utils::EnumToString(type));
        return {row->NameId, row->ShowMultiply};
    }
};

}  // namespace

DesignTable DbStatEntry() {
    return EveryMemberTable<DbStat>();
}

const IStatFormats& DbStat::Formats() {
    static const StatRowFormats formats;
    return formats;
}

}  // namespace Data
