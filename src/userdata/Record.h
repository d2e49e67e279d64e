/*
 * Defines the saved forms of quests, collections and titles, and the record that groups their
 * lists. Each element type names its fields once in Keys(), and that table drives the JSON, the
 * copy from a live row and the row built for a load. A field left out of Keys() is neither saved
 * nor restored.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "userdata/DbUserCollection.h"
#include "userdata/DbUserQuest.h"
#include "userdata/DbUserTitle.h"
#include "userdata/SaveField.h"

namespace Data {

// Progress and claim state of one quest. A save without one of the keys reads it as 0 or false.
struct Quest {
    std::int32_t id = 0;
    std::int32_t cnt = 0;
    bool isRewarded = false;

    // The id has no column here, because the row takes it at construction and gives it back
    // through Id().
    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Quest::id}, SaveField{"cnt", &Quest::cnt, &DbUserQuest::Count},
                          SaveField{"isRewarded", &Quest::isRewarded, &DbUserQuest::IsRewarded}};
    }
    void Set(const DbUserQuest& row) { CopyFromRow(*this, row); }
    // A record with id 7 and cnt 3 becomes DbUserQuest(7) with 3 loaded into Count, without
    // announcing a change.
    std::unique_ptr<DbUserQuest> ToRow() const { return RowFromRecord<DbUserQuest>(*this); }
    friend bool operator==(const Quest&, const Quest&) = default;
};

struct Collection {
    std::int32_t id = 0;
    bool isRewarded = false;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Collection::id},
                          SaveField{"isRewarded", &Collection::isRewarded, &DbUserCollection::IsRewarded}};
    }
    void Set(const DbUserCollection& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserCollection> ToRow() const { return RowFromRecord<DbUserCollection>(*this); }
    friend bool operator==(const Collection&, const Collection&) = default;
};

// For one title, doCnt mirrors the row's DoCount and lv its Level.
struct Title {
    std::int32_t id = 0;
    std::int32_t doCnt = 0;
    std::int32_t lv = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Title::id}, SaveField{"doCnt", &Title::doCnt, &DbUserTitle::DoCount},
                          SaveField{"lv", &Title::lv, &DbUserTitle::Level}};
    }
    void Set(const DbUserTitle& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserTitle> ToRow() const { return RowFromRecord<DbUserTitle>(*this); }
    friend bool operator==(const Title&, const Title&) = default;
};

// The records part of the snapshot: collections, quests and titles.
struct Record {
    // An absent list, as when the save lacks the key, differs from an empty one in comparisons.
    std::optional<std::vector<Collection>> collections;
    std::optional<std::vector<Quest>> quests;
    std::optional<std::vector<Title>> titles;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"collections", &Record::collections}, SaveKey{"quests", &Record::quests},
                          SaveKey{"titles", &Record::titles}};
    }
    friend bool operator==(const Record&, const Record&) = default;
};

}  // namespace Data
