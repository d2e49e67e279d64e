#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "userdata/SaveRecord.h"

namespace Data {

class DbUserCollection;
class DbUserQuest;
class DbUserTitle;

struct Quest {
    std::int32_t id = 0;
    std::int32_t cnt = 0;
    bool isRewarded = false;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Quest::id}, SaveKey{"cnt", &Quest::cnt},
                          SaveKey{"isRewarded", &Quest::isRewarded}};
    }
    void Set(const DbUserQuest& row);
    friend bool operator==(const Quest&, const Quest&) = default;
};

struct Collection {
    std::int32_t id = 0;
    bool isRewarded = false;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Collection::id}, SaveKey{"isRewarded", &Collection::isRewarded}};
    }
    void Set(const DbUserCollection& row);
    friend bool operator==(const Collection&, const Collection&) = default;
};

struct Title {
    std::int32_t id = 0;
    std::int32_t doCnt = 0;
    std::int32_t lv = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &Title::id}, SaveKey{"doCnt", &Title::doCnt}, SaveKey{"lv", &Title::lv}};
    }
    void Set(const DbUserTitle& row);
    friend bool operator==(const Title&, const Title&) = default;
};

// The records part of the snapshot: collections, quests and titles.
struct Record {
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
