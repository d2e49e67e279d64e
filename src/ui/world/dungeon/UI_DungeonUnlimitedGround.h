#pragma once

#include "ui/world/dungeon/UI_DungeonGround.h"

namespace UIs {

// The unlimited ground's entrance: the highest stage climbed, the time to the daily reset.
class UI_DungeonUnlimitedGround final : public UI_DungeonGround {
public:
    static engine::ScreenDecl Declaration() { return DeclareGround<UI_DungeonUnlimitedGround>(); }

protected:
    Texts RecordText() const override { return Texts::T_Record; }
    std::string Record() const override;
    std::vector<Utils::WatchedField> RecordFields() override;
    void OpenRewardInfo() override;
};

}  // namespace UIs
