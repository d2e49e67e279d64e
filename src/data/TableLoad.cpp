#include "data/TableLoad.h"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "data/DbCost.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonMeta.h"
#include "data/DbGrade.h"
#include "data/DbLock.h"
#include "data/DbPlay.h"
#include "data/DbStat.h"

namespace Data {
namespace {

template <class T>
void LoadTable() {
    T().Load();
}

// Readers look these rows up by member and use them unchecked, so a missing one would fail later,
// far from its cause.
template <class T>
std::vector<std::string> EveryMemberHasRow() {
    using Key = std::remove_cvref_t<decltype(std::declval<T&>().Id)>;
    std::vector<std::string> problems;
    for (const auto& member : Utils::EnumMembers<Key>()) {
        if (!T::Have(member.value)) {
            problems.push_back("no row for " + EnumTypeName<Key>() + " " + std::string(member.name));
        }
    }
    return problems;
}

template <class T>
DesignTable Entry(std::vector<std::string> (*check)() = nullptr) {
    return {T::Binding().Schema().className, &LoadTable<T>, check};
}

// A table keyed by an enumeration whose every member the game reads.
template <class T>
DesignTable EveryMemberEntry() {
    return Entry<T>(&EveryMemberHasRow<T>);
}

const std::vector<DesignTable>& Tables() {
    static const std::vector<DesignTable> tables{
        EveryMemberEntry<DbCost>(),
        EveryMemberEntry<DbCurrency>(),
        EveryMemberEntry<DbDungeonMeta>(),
        EveryMemberEntry<DbGrade>(),
        EveryMemberEntry<DbLock>(),
        EveryMemberEntry<DbPlay>(),
        EveryMemberEntry<DbStat>(),
    };
    return tables;
}

}  // namespace

std::span<const DesignTable> DesignTables() { return Tables(); }

void LoadDesignTables() {
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            throw std::runtime_error(table.name + ": " + error.what());
        }
    }
}

std::vector<std::string> CheckDesignTables() {
    std::vector<std::string> problems;
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            problems.push_back(table.name + ": " + error.what());
            continue;
        }
        if (!table.check) continue;
        for (const std::string& problem : table.check()) problems.push_back(table.name + ": " + problem);
    }
    return problems;
}

}  // namespace Data
