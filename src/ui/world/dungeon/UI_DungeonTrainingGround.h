#pragma once

#include "ui/world/dungeon/UI_DungeonGround.h"

namespace UIs {

// The training ground's entrance: the week's best level and damage, the time to the weekly reset.
class UI_DungeonTrainingGround final : public UI_DungeonGround {
public:
    static engine::ScreenDecl Declaration() { return DeclareGround<UI_DungeonTrainingGround>(); }

protected:
    Texts RecordText() const override { return Texts::T_PrevRecord; }
    std::string Record() const override;
    std::vector<Utils::WatchedField> RecordFields() override;
    void OpenRewardInfo() override;
};

}  // namespace UIs
