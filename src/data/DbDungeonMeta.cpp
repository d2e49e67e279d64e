/*
 * Binds the design row of each kind of run and checks that the ticket it names exists as a ticket
 * currency. Rows are keyed by FieldType, and the check reads DbCurrency, so it is meaningful only
 * once that table is loaded.
 */
#include "data/DbDungeonMeta.h"

#include "data/DbCurrency.h"
#include "data/DesignRules.h"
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

std::vector<std::string> DbDungeonMeta::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbDungeonMeta& row) {
        // None marks a run without tickets, so there is no currency row to look for.
        if (row.Use == CurrencyType::None) return;
        const DbCurrency* ticket = DbCurrency::Get(row.Use);
        // A missing currency row and one of another category give the same message. The null test
        // must stay first, as the category is read through the pointer.
        if (!ticket || ticket->Category != CurrencyCategoryType::Ticket) {
            problems.push_back(RowName(row) + ": Use " + Utils::EnumToString(row.Use) +
                               " needs a DbCurrency row of category Ticket");
        }
    });
    return problems;
}

DesignTable DbDungeonMetaEntry() {
    return RuledTable<DbDungeonMeta>();
}

}  // namespace Data
