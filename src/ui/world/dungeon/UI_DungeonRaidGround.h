#pragma once

#include "ui/world/dungeon/UI_DungeonGround.h"

namespace UIs {

// The guild raid's entrance: the highest raid stage, the time to the daily reset. It has no
// reward list. The field starts a raid run by itself after entering, so the count-down only counts.
class UI_DungeonRaidGround final : public UI_DungeonGround {
public:
    static engine::ScreenDecl Declaration() { return DeclareGround<UI_DungeonRaidGround>(); }

protected:
    Texts RecordText() const override { return Texts::T_Record; }
    std::string Record() const override;
    std::vector<Utils::WatchedField> RecordFields() override;
    void OpenRewardInfo() override;
    Data::FieldType RunField() const override { return Data::FieldType::RaidDungeon; }
    std::function<void()> CountDone() const override { return nullptr; }
};

}  // namespace UIs
