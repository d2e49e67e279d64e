#pragma once

#include <functional>

#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/GuideCheck.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class IDbUserEquipment;
}
namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// Five copies of a weapon or accessory into one of the next item of its chain: the source
// beside the target, a stepper for how many merges at once, and the merge.
class UI_EquipMerge : public UIBases::UI_Popup, public IGuideScreen, public IGuideItemPopup {
public:
    GuideScreen GuideKind() const override { return GuideScreen::EquipMerge; }
    Data::UIField<bool>* CheckField() override { return &Check(); }
    IDLE_BIND_ENUM(Texts, T_PrevName, T_PrevGrade, T_NextName, T_NextGrade, T_PrevCount, T_NextCount, T_MergeCount)
    IDLE_BIND_ENUM(GameObjects, B_Prev, B_Next, EffectPosition)
    IDLE_BIND_ENUM(Images, IMG_PrevEquip, IMG_NextEquip, IMG_PrevGrade, IMG_NextGrade, IMG_MergeArrowGauge, B_Merge,
                   B_Min, B_Minus, B_Max, B_Plus)
    IDLE_BIND_ENUM(Animators, IMG_MergeArrow)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::Animator, Animators>>;

    static constexpr int kCopiesPerMerge = 5;
    static constexpr const char* kMergeState = "synthesize";
    static constexpr const char* kDimmed = "IMG_Dimmed";

    static engine::ScreenDecl Declaration();

    // Runs when the popup closes; the opener sets it.
    std::function<void()> closedPopup;

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {
        if (closedPopup) closedPopup();
    }
    void OnDisable() override;

    void Set(bool isWeapon, Data::IDbUserEquipment& equipment);
    // Adds count to the merges chosen (isAdd) or sets them to it, within 1 and the most the copies
    // allow; 0 when they allow none.
    void ChangeCount(int count, bool isAdd);
    int GetMaxMergeCount() const;
    bool ConditionMerge() const;
    void Merge();

    Data::EquipmentType EquipmentType() const override {
        return isWeapon_ ? Data::EquipmentType::Weapon : Data::EquipmentType::Accessory;
    }
    int MergeCount() const { return mergeCount_; }
    Data::IDbUserEquipment* Source() const { return prev_; }
    Data::UIField<bool>& Check() { return check_.Field(); }

private:
    void MoveTo(Data::IDbUserEquipment* equipment);
    void ShowItem(const Data::IDbUserEquipment* item, Texts name, Texts grade, Images icon, Images frame);
    void WhenMergeShown();
    engine::ui::Text* TextOf(Texts text) const { return Get<engine::ui::Text>(text); }
    engine::ui::Image* ImageOf(Images image) const { return Get<engine::ui::Image>(image); }
    engine::Animator* Arrow() const;

    bool isWeapon_ = true;
    Data::IDbUserEquipment* prev_ = nullptr;
    Data::IDbUserEquipment* next_ = nullptr;
    int mergeCount_ = 0;
    GuideCheck check_;
};

}  // namespace UIs
