#pragma once

#include <memory>
#include <string_view>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class DbDungeonMeta;
}

namespace UIs {

// What every dungeon entrance shares: which dungeon, the tickets held, the skill preset chosen for
// it with its five preset buttons, and the Enter and sweep buttons. What those two buttons do,
// and when a sweep is allowed, is each entrance's own. Opened through
// UIManager.OpenDungeonEntrance, which then calls SetFieldType.
class UI_DungeonEntrance : public UIBases::UI_Popup, public IGuideDungeonEntrance {
public:
    static constexpr int kPresetCount = 5;
    static constexpr int kSkillSlots = 4;
    static constexpr const char* kDimmed = "IMG_Dimmed";
    // Followed by 1 to kPresetCount.
    static constexpr const char* kPresetButton = "B_SkillPreset";

    IDLE_BIND_ENUM(Texts, T_TicketCount, T_Title, T_MaxLevel, T_Reward, T_Power, T_RewardCount, T_VVIPRewardCount,
                   T_BookHp, T_ResetTime, T_PrevRecord, T_Power_dummy, T_Record)
    IDLE_BIND_ENUM(Images, IMG_Skill1, IMG_Skill2, IMG_Skill3, IMG_Skill4, IMG_DungeonIcon, B_Clear, B_Enter,
                   IMG_Ticket1, IMG_Ticket2, IMG_Reward, IMG_PowerBG)
    using BaseBindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    // Where the templates keep the preset buttons.
    static constexpr const char* kPresetParent = "Panel/Presets/";

    // The declaration of an entrance: its template's backdrop and five preset buttons.
    static engine::ScreenDecl WithEntranceChildren(engine::ScreenDecl decl);
    // "10" of the ticket line "3/10": the charging maximum in its shortest text.
    static std::string TicketLine(int tickets);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetFieldType(Data::FieldType fieldType, bool isForceRefresh);
    virtual void EnterStage(engine::ui::PointerEventData& eventData) = 0;
    virtual void ClearStage() = 0;
    // The dungeon's tickets are above 0.
    virtual bool CanClear() const;

    // Presets outside 0 to 4 are ignored.
    void ChangeSkillPreset(int presetIdx);
    Data::FieldType CurDungeon() const override { return fieldType_; }
    int GetPresetIdx() const { return preset_.Value(); }
    Data::UIField<int>& Preset() { return preset_; }
    const Data::DbDungeonMeta* DungeonMeta() const { return dungeonMeta_; }
    int TicketCount() const;

protected:
    // The full list of a subclass's controls starts with the base's.
    template <class... B>
    using EntranceBindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>, B...>;

    void SetSkillPreset();
    engine::ui::Text* TextOf(Texts text) const { return Get<engine::ui::Text>(text); }
    engine::ui::Image* ImageOf(Images image) const { return Get<engine::ui::Image>(image); }
    void SetSprite(Images image, std::string_view sprite) const;

    Data::FieldType fieldType_ = Data::FieldType::SkillGrowth;
    const Data::DbDungeonMeta* dungeonMeta_ = nullptr;

private:
    // Both buttons: a dungeon without tickets, or a ticket held.
    bool Condition() const;
    void WhenTicketChanged();

    Data::UIField<int> preset_{0};
    std::unique_ptr<Utils::EventsManager> ticketEventHandler_;
};

}  // namespace UIs
