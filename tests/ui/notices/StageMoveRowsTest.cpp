/*
 * Checks the mapping between rows of a stage list and stages, in both directions, from tables of
 * cases and without any screen. Rows run downwards: the next stage first if one remains, then the
 * first stage of every group of ten already reached, ending at 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/hud/notices/StageMoveRows.h"

namespace {

using UIs::StageMoveRows;

struct RowsCase {
    const char* name;
    int maxStage;
    int stageCount;
    std::vector<int> stages;  // by row
};

TEST(StageMoveRowsTest, EachRowStandsForTheNextStageOrTheFirstStageOfAGroupReached) {
    // With a best of 30, the next stage 31 also begins a group, but one not yet reached, so it is
    // listed once and 21 follows.
    const std::vector<RowsCase> cases{
        {"a new player", 0, 100, {1}},
        {"inside a group", 25, 100, {26, 21, 11, 1}},
        {"at the end of a group", 30, 100, {31, 21, 11, 1}},
        {"one short of the top", 99, 100, {100, 91, 81, 71, 61, 51, 41, 31, 21, 11, 1}},
        {"every stage cleared", 100, 100, {91, 81, 71, 61, 51, 41, 31, 21, 11, 1}},
        {"a ladder not ending on a ten", 95, 95, {91, 81, 71, 61, 51, 41, 31, 21, 11, 1}},
    };
    for (const RowsCase& c : cases) {
        const StageMoveRows rows{c.maxStage, c.stageCount};
        std::vector<int> stages;
        for (int row = 0; row < rows.Count(); ++row) stages.push_back(rows.StageOf(row));
        EXPECT_EQ(stages, c.stages) << c.name;
    }
}

struct OpenCase {
    int maxStage;
    int stageCount;
    int currentStage;
    int row;
};

TEST(StageMoveRowsTest, TheListOpensOnTheNextStageOrOnTheCurrentStagesGroup) {
    // A best of 25 gives the rows 26, 21, 11 and 1. Stage 15 lies in the group that begins at 11,
    // so the list opens on row 2.
    for (const OpenCase c :
         {OpenCase{25, 100, 26, 0}, OpenCase{25, 100, 15, 2}, OpenCase{25, 100, 21, 1}, OpenCase{25, 100, 1, 3},
          OpenCase{0, 100, 1, 0}, OpenCase{100, 100, 100, 0}, OpenCase{100, 100, 1, 9}}) {
        const StageMoveRows rows{c.maxStage, c.stageCount};
        EXPECT_EQ(rows.RowOf(c.currentStage), c.row) << "best " << c.maxStage << ", on " << c.currentStage;
        // The row found may never stand for a stage beyond the current one.
        EXPECT_LE(rows.StageOf(rows.RowOf(c.currentStage)), c.currentStage);
    }
}

TEST(StageMoveRowsTest, OnlyTheFirstRowWhileStagesRemainIsTheNextStagesRow) {
    EXPECT_TRUE((StageMoveRows{25, 100}.IsNextStageRow(0)));
    EXPECT_FALSE((StageMoveRows{25, 100}.IsNextStageRow(1)));
    // With every stage cleared the first row is the top group's first stage: a move there keeps
    // the player on it rather than turning automatic progress on.
    EXPECT_FALSE((StageMoveRows{100, 100}.IsNextStageRow(0)));
}

}  // namespace
