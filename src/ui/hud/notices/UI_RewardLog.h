#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/UI_Base.h"
#include "core/UI_Scene.h"
#include "data/ControllerField.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One pick-up line of the reward log: it slides in and, outside the growth dungeons, fades away.
class UI_RewardLog_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_ItemIcon)
    IDLE_BIND_ENUM(Texts, T_GetItemInfo)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static constexpr const char* kCanDisappear = "CanDisappear";
    static constexpr const char* kStart = "Start";
    static constexpr const char* kDisappear = "Disappear";
    static constexpr const char* kEnd = "End";
    // "{0}(+{1})": the name, then the amount with group separators.
    static constexpr const char* kLineFormat = "{0}(+{1})";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // Follows the field kind: the growth dungeons keep their one line on screen.
    void Follow(const Data::ControllerField<Data::FieldType>& curField);
    void Set(Data::CurrencyType currency, std::int64_t amount, std::int32_t id);
    void ChangeCanDisappear();

    bool CanDisappear() const { return canDisappear_; }
    // The clip events of the line's animator.
    void WhenDisappeared();

    void LateUpdate() override;

private:
    bool canDisappear_ = true;
    engine::Animator* animator_ = nullptr;
    engine::ui::CanvasGroup* group_ = nullptr;
    const Data::ControllerField<Data::FieldType>* curField_ = nullptr;
    engine::Subscription fieldChanged_;
};

// The scrolling line of pick-ups on the field's HUD: each entry of a burst comes 0.05 s after the
// one before, the field kind sets how many lines there are, and nothing is logged under a popup.
class UI_RewardLog : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Objects, RewardLogs)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>>;

    static constexpr float kStagger = 0.05f;
    static constexpr int kMaxStack = 20;
    static constexpr int kFirstMaxCount = 4;
    // Lines per field kind, by the kind's value.
    static constexpr std::array<int, 10> kMaxCounts{4, 0, 0, 0, 0, 1, 1, 4, 4, 0};

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // Watches this field kind from now on, instead of the battle field's.
    void Follow(const Data::ControllerField<Data::FieldType>& curField);
    void Add(Data::CurrencyType currency, std::int64_t amount, std::int32_t id);
    void SetMaxCount();

    int MaxCount() const { return maxCount_; }
    std::size_t LineCount() const { return items_.size(); }
    // The line at its index in order of making; none when it is gone.
    UI_RewardLog_Item* Line(std::size_t index) const;
    // Lines for the field kind; NotDefinedFieldException outside the ten kinds.
    static int MaxCountOf(Data::FieldType field);

private:
    engine::Routine Unstack();
    engine::Routine ShowLater(float delay, Data::CurrencyType currency, std::int64_t amount, std::int32_t id);
    void MakeLine(Data::CurrencyType currency, std::int64_t amount, std::int32_t id);
    UI_RewardLog_Item* NextLine();

    engine::Handle<engine::GameObject> parent_;
    std::vector<engine::Handle<UI_RewardLog_Item>> items_;
    std::size_t useIdx_ = 0;
    int maxCount_ = kFirstMaxCount;
    int stack_ = 0;
    const Data::ControllerField<Data::FieldType>* curField_ = nullptr;
    engine::Subscription fieldChanged_;
};

}  // namespace UIs
