#pragma once

#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Image.h"
#include "userdata/DbUserEquip.h"
#include "ui/hud/guide/GuideScreens.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Canvas;
}

namespace UIs {

class UI_SkillInventorySelected;

// Every slot of the five skill presets, for a watcher of what is equipped.
std::vector<Utils::WatchedField> SkillPresetSlots();

// The skill popup's bar of the four slots of the shown preset, the five preset buttons and the
// boss-preset button. The panel's equip button puts it in Edit, where the next slot tapped takes
// the shown skill; in Show a tapped slot shows its skill in the panel.
class UI_EquipSkill : public UIBases::UI_Base, public IGuideScreen, public IGuideSlotBar {
public:
    GuideScreen GuideKind() const override { return GuideScreen::EquipSkill; }
    enum class Mode { Edit = 0, Show = 1 };

    static constexpr int kSlots = Data::DbUserEquip::kSkillSlotCount;
    static constexpr int kPresets = Data::DbUserEquip::kSkillPresetCount;
    // Shown when the shown preset becomes the boss preset.
    static constexpr int kBossPresetToast = 200025;

    IDLE_BIND_ENUM(Objects, SkillSelection1, SkillSelection2, SkillSelection3, SkillSelection4, IMG_SkillCover,
                   EquipSkills, ActiveSkill1, ActiveSkill2, ActiveSkill3, ActiveSkill4, B_SkillPreset1, B_SkillPreset2,
                   B_SkillPreset3, B_SkillPreset4, B_SkillPreset5)
    IDLE_BIND_ENUM(Images, IMG_Skill1, IMG_Skill2, IMG_Skill3, IMG_Skill4, B_BossPreset)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>>;
    static engine::ScreenDecl Declaration();

    void Awake() override;
    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // The popup's order + 1: the bar draws above the popup.
    void SetOrder(int order);
    // The panel's equip button: the next slot tapped takes the shown skill.
    void OpenEquipChange();
    void CloseEquipChange();
    void SelectEquip(int idx);
    void ChangeBossPreset();

    Mode CurMode() const { return curMode_; }
    bool IsChoosingSlot() const override { return curMode_ == Mode::Edit; }

private:
    engine::GameObject* Object(Objects first, int offset) const;
    void BindSlots();
    void ShowEditMarks(bool shown) const;
    void WhenEquipChanged();
    void WhenSelectionChanged();
    int ShownPreset() const;

    std::unique_ptr<Utils::EventsManager> equipEventsManager_;
    std::unique_ptr<Utils::EventsManager> selectionEventManager_;
    engine::Handle<UI_SkillInventorySelected> selected_;
    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::ui::Canvas> canvas_;
    int parentOrder_ = 0;
    Mode curMode_ = Mode::Show;
};

}  // namespace UIs
