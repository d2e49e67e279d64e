#pragma once

namespace UIs {

// One entry per row: a row works its stage out from its index.
struct StageMoveItem {};

// Which stage each row of the stage-move list stands for: while stages remain, row 0 is the next
// stage and the others the first stages of the groups of ten reached, from the top group down;
// with every stage cleared, the groups' first stages alone.
struct StageMoveRows {
    int maxStage = 0;    // the highest cleared stage
    int stageCount = 0;  // the ladder's last stage

    bool StagesRemain() const { return maxStage < stageCount; }
    int Count() const;
    int StageOf(int row) const;
    // The row of the next stage when the player is on it, else the row of the stage's group.
    int RowOf(int currentStage) const;
    // Row 0 while stages remain; with every stage cleared no row is the next stage's.
    bool IsNextStageRow(int row) const { return row == 0 && StagesRemain(); }
};

}  // namespace UIs
