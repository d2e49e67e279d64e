/*
 * Checks how the season pass row follows the calendar: which season is current, when points,
 * claimed rows and quests are cleared, and when quest progress restarts for a new day. Tests put a
 * player into a state through Set, then pass a moment and a count of days to HandleDayDiff or
 * ForceHandleDayDiff and read the row again. The row remembers when its quests were last zeroed,
 * and both that time and the day count decide whether a daily restart happens. Season and quest
 * tables must be loaded before the row is asked about a date.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "RulesRecorder.h"
#include "UserDataTest.h"
#include "data/DbSeasonPass.h"
#include "data/DbSeasonPassQuest.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/ListInPlace.h"

namespace {

using Data::DbUserSeasonPass;
using Data::QuestType;
using platform::DateTime;
using UserDataTest::Utc;

// The start is text in year.month.day form, and the end follows from adding the days to it.
Data::DbSeasonPass Season(int id, const char* start, int days) {
    Data::DbSeasonPass row;
    row.Id = id;
    row.StartDate = start;
    row.Duration = days;
    return row;
}

Data::DbSeasonPassQuest SeasonQuest(QuestType type, int goal) {
    Data::DbSeasonPassQuest row;
    row.Id = type;
    row.Goal = goal;
    row.Point = 10;
    return row;
}

// The row holds its progress behind pointers to observable values. Copying the numbers out lets a
// test compare the whole set at once.
std::map<QuestType, int> Entries(const DbUserSeasonPass& row) {
    std::map<QuestType, int> entries;
    for (const auto& [type, progress] : row.Quest) entries[type] = progress->Value();
    return entries;
}

class DbUserSeasonPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Season 3 runs 1 June through 15 June at midnight, season 4 from 1 July for 30 days.
        UserDataTest::LoadTable<Data::DbSeasonPass>({Season(3, "2024.6.1", 14), Season(4, "2024.7.1", 30)});
        UserDataTest::LoadTable<Data::DbSeasonPassQuest>(
            {SeasonQuest(QuestType::MonsterKillCount, 100), SeasonQuest(QuestType::AdWatch, 3)});
        DbUserSeasonPass().Set(std::nullopt);
    }

    static DbUserSeasonPass& Row() { return *DbUserSeasonPass::Get(0); }

    // A player in season 3 with points, two claimed rows and quest progress, last zeroed on `zeroed`.
    static void SavedInSeason(DateTime zeroed) {
        DbUserSeasonPass::Rows saved;
        // The arguments are row id, season, claimed rows, points, quest progress and the time of
        // the last zeroing. The -1 for AdWatch differs from 0, so a restart shows on that entry
        // too.
        saved.push_back(std::make_unique<DbUserSeasonPass>(
            0, 3, std::vector<int>{1, 2}, 250,
            std::map<QuestType, int>{{QuestType::MonsterKillCount, 40}, {QuestType::AdWatch, -1}}, zeroed));
        DbUserSeasonPass().Set(std::move(saved));
    }

    UserDataTest::RulesRecorder rules_;
};

// 20 May lies before both seasons, so no entries are created and no season start is reported.
TEST_F(DbUserSeasonPassTest, NewPlayerOutsideASeasonCountsNothing) {
    EXPECT_EQ(Row().CurrentId.Value(), 0);
    EXPECT_EQ(Row().Point.Value(), 0);
    EXPECT_TRUE(Row().Rewarded.Value().empty());
    Row().HandleDayDiff(Utc(2024, 5, 20), 1);
    EXPECT_TRUE(Row().Quest.empty());
    EXPECT_EQ(rules_.Count("SeasonPassInit"), 0);
}

// The address of the claimed list is kept to show that the same list object is emptied, so code
// holding a reference to it sees the change.
TEST_F(DbUserSeasonPassTest, ANewSeasonStartsFromNothing) {
    SavedInSeason(Utc(2024, 6, 14));
    const std::vector<int>* list = &Row().Rewarded.Value();
    Row().HandleDayDiff(Utc(2024, 7, 1), 1);
    EXPECT_EQ(Row().CurrentId.Value(), 4);
    EXPECT_EQ(Row().Point.Value(), 0);
    EXPECT_TRUE(Row().Rewarded.Value().empty());
    EXPECT_EQ(&Row().Rewarded.Value(), list) << "emptied in place";
    EXPECT_EQ(Entries(Row()), (std::map<QuestType, int>{{QuestType::MonsterKillCount, 0}, {QuestType::AdWatch, 0}}));
    EXPECT_EQ(rules_.Count("SeasonPassInit"), 1);
}

// Season 3 is still open at 15 June 00:00:00 and closed one second later. Season 4 starts on 1
// July, and 30 days on is 31 July at midnight, still inside. Clearing the row for each case keeps
// one season from carrying into the next.
TEST_F(DbUserSeasonPassTest, TheSeasonWindowIncludesBothEnds) {
    struct Case {
        DateTime now;
        int season;
    };
    for (const Case& c : {Case{Utc(2024, 5, 31, 23, 59, 59), 0}, Case{Utc(2024, 6, 1), 3}, Case{Utc(2024, 6, 15), 3},
                          Case{Utc(2024, 6, 15, 0, 0, 1), 0}, Case{Utc(2024, 7, 31), 4}}) {
        DbUserSeasonPass().Set(std::nullopt);
        Row().ForceHandleDayDiff(c.now, 0);
        EXPECT_EQ(Row().CurrentId.Value(), c.season) << c.now.ToIsoString();
        EXPECT_EQ(Row().Quest.size(), c.season == 0 ? 0u : 2u) << c.now.ToIsoString();
    }
}

// 20 June falls between the two seasons. Everything from season 3 is cleared, but as no season
// begins, SeasonPassInit is not called.
TEST_F(DbUserSeasonPassTest, AnEndedSeasonLeavesNoQuests) {
    SavedInSeason(Utc(2024, 6, 14));
    Row().HandleDayDiff(Utc(2024, 6, 20), 1);
    EXPECT_EQ(Row().CurrentId.Value(), 0);
    EXPECT_EQ(Row().Point.Value(), 0);
    EXPECT_TRUE(Row().Rewarded.Value().empty());
    EXPECT_TRUE(Row().Quest.empty());
    EXPECT_EQ(rules_.Count("SeasonPassInit"), 0);
}

// The first call on 10 June zeroes the quests and moves the remembered time to that day. The later
// calls still pass 1 but find the day already handled, so the 30 survives until 11 June. Points
// and claimed rows belong to the season and outlast the day change.
TEST_F(DbUserSeasonPassTest, ANewDayReopensTheQuestsOnce) {
    SavedInSeason(Utc(2024, 6, 9, 18));
    // The day count runs from the last server write, so it stays 1 for every save of the day.
    Row().HandleDayDiff(Utc(2024, 6, 10, 0, 5), 1);
    EXPECT_EQ(Entries(Row()), (std::map<QuestType, int>{{QuestType::MonsterKillCount, 0}, {QuestType::AdWatch, 0}}));
    EXPECT_EQ(Row().Point.Value(), 250);
    EXPECT_EQ(Row().Rewarded.Value(), (std::vector<int>{1, 2}));

    Row().Quest.at(QuestType::MonsterKillCount)->SetValue(30);
    Row().HandleDayDiff(Utc(2024, 6, 10, 9), 1);
    Row().HandleDayDiff(Utc(2024, 6, 10, 23, 59), 1);
    EXPECT_EQ(Row().Quest.at(QuestType::MonsterKillCount)->Value(), 30) << "later saves of the same day";

    Row().HandleDayDiff(Utc(2024, 6, 11, 0, 1), 2);
    EXPECT_EQ(Row().Quest.at(QuestType::MonsterKillCount)->Value(), 0);
}

// The quests were last zeroed on 9 June and it is now 10 June, yet a day count of 0 keeps them,
// even in the forced call. The same moment with a count of 1 zeroes them.
TEST_F(DbUserSeasonPassTest, ALoginOnTheDayOfTheLastSaveKeepsTheQuests) {
    SavedInSeason(Utc(2024, 6, 9, 18));
    Row().ForceHandleDayDiff(Utc(2024, 6, 10, 8), 0);
    EXPECT_EQ(Entries(Row()), (std::map<QuestType, int>{{QuestType::MonsterKillCount, 40}, {QuestType::AdWatch, -1}}));
    Row().HandleDayDiff(Utc(2024, 6, 10, 8), 0);
    EXPECT_EQ(Row().Quest.at(QuestType::AdWatch)->Value(), -1);

    Row().ForceHandleDayDiff(Utc(2024, 6, 10, 8), 1);
    EXPECT_EQ(Row().Quest.at(QuestType::AdWatch)->Value(), 0) << "a day passed since the last save";
}

// Each zeroed entry announces itself once, and the row passes both on, hence 1 and 2.
TEST_F(DbUserSeasonPassTest, ZeroingAnnouncesEachEntryAndInitQuestReplacesThem) {
    SavedInSeason(Utc(2024, 6, 9));
    UserDataTest::WriteCounter kills(Row().Quest.at(QuestType::MonsterKillCount)->ValueChanged);
    UserDataTest::WriteCounter row(Row().AnyValueChanged);
    Row().HandleDayDiff(Utc(2024, 6, 10), 1);
    EXPECT_EQ(kills.count(), 1);
    EXPECT_EQ(row.count(), 2);

    // Zeroing writes into the existing entries, whereas InitQuest puts new objects in their place.
    // Anything subscribed to an old entry has to subscribe again.
    const auto* before = Row().Quest.at(QuestType::AdWatch).get();
    // InPlace gives access to the list itself, so the 9 is appended without assigning a new list.
    // InitQuest must leave these claims alone.
    Data::InPlace(Row().Rewarded).push_back(9);
    Row().InitQuest();
    EXPECT_NE(Row().Quest.at(QuestType::AdWatch).get(), before);
    EXPECT_EQ(Row().Rewarded.Value(), (std::vector<int>{1, 2, 9}));
}

}  // namespace
