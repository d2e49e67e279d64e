/*
 * Merges copies of one item into the item with the next id. Set picks the pair and starts the
 * count, and later count changes go through ChangeCount, which limits the count, greys the buttons
 * and rewrites the texts. Merge changes the item at once and then starts the arrow animation. An
 * animation event calls WhenMergeShown, which plays the effect and stops the arrow.
 */
#include "ui/hero/inventory/UI_EquipMerge.h"

#include <algorithm>
#include <string>

#include "core/AnimationEventSetter.h"
#include "core/Define.h"
#include "core/Extension.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/UpgradeFeedback.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

using engine::GameObject;

namespace {

// Merge counts are shown whole: no decimals.
std::string Whole(std::int64_t count) { return Define::AddUnit(platform::BigInteger(count), 3, 0); }

}  // namespace

engine::ScreenDecl UI_EquipMerge::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_EquipMerge>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed)};
    return decl;
}

bool UI_EquipMerge::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    auto always = [] { return true; };
    // The action is copied into the click handler, because the handler outlives this call to Init.
    auto bind = [&](Images button, auto action) {
        if (engine::ui::Image* image = ImageOf(button)) {
            Utils::Extension::BindEvent(&image->gameObject(), always, [action](auto&) { action(); });
        }
    };
    // With false the number is the new count; with true it is added to the present one.
    bind(Images::B_Min, [this] { ChangeCount(1, false); });
    bind(Images::B_Minus, [this] { ChangeCount(-1, true); });
    // The maximum is worked out at the click, so it follows the copies then held.
    bind(Images::B_Max, [this] { ChangeCount(GetMaxMergeCount(), false); });
    bind(Images::B_Plus, [this] { ChangeCount(1, true); });
    if (GameObject* prev = Get<GameObject>(GameObjects::B_Prev)) {
        // prev_ is the item being merged, not its neighbour; the neighbour is what PrevHave
        // returns.
        Utils::Extension::BindEvent(prev, always, [this](auto&) { MoveTo(prev_->PrevHave()); });
    }
    if (GameObject* next = Get<GameObject>(GameObjects::B_Next)) {
        // Set passes the same true when it decides whether to show this button, so the two agree.
        Utils::Extension::BindEvent(next, always, [this](auto&) { MoveTo(prev_->NextHave(true)); });
    }
    if (engine::ui::Image* merge = ImageOf(Images::B_Merge)) {
        Utils::Extension::BindEvent(
            &merge->gameObject(), [this] { return ConditionMerge(); }, [this](auto&) { Merge(); },
            Utils::UIEffectType::Bounce, false);
    }
    if (GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, always, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    if (engine::Animator* arrow = Arrow()) {
        // The arrow stands still until Merge enables it.
        arrow->SetEnabled(false);
        arrow->gameObject().GetOrAddComponent<Features::AnimationEventSetter>()->SetAction(
            [this] { WhenMergeShown(); });
    }
    return true;
}

engine::Animator* UI_EquipMerge::Arrow() const { return Get<engine::Animator>(Animators::IMG_MergeArrow); }

void UI_EquipMerge::OnDisable() {
    // Listeners on check_ last until the popup is hidden.
    check_.DropListeners();
    UI_Popup::OnDisable();
}

void UI_EquipMerge::MoveTo(Data::IDbUserEquipment* equipment) {
    if (equipment) Set(isWeapon_, *equipment);
}

void UI_EquipMerge::Set(bool isWeapon, Data::IDbUserEquipment& equipment) {
    Init();
    isWeapon_ = isWeapon;
    prev_ = &equipment;
    mergeCount_ = 1;
    // The target is found by id, so the ids within a kind must follow the merge order. The result
    // may be null, which ShowItem, ChangeCount and ConditionMerge each test for.
    next_ = Data::DbSelector::GetUserEquipment(EquipmentType(), equipment.GetId() + 1);
    EquipmentView::SetActive(Get<GameObject>(GameObjects::B_Prev), equipment.PrevHave() != nullptr);
    EquipmentView::SetActive(Get<GameObject>(GameObjects::B_Next), equipment.NextHave(true) != nullptr);
    ShowItem(prev_, Texts::T_PrevName, Texts::T_PrevGrade, Images::IMG_PrevEquip, Images::IMG_PrevGrade);
    ShowItem(next_, Texts::T_NextName, Texts::T_NextGrade, Images::IMG_NextEquip, Images::IMG_NextGrade);
    // Adding 0 keeps the 1 set above but lowers it to 0 when there are too few copies. It also
    // draws the counts, so next_ must be set first.
    ChangeCount(0, true);
    check_.Flip();
}

void UI_EquipMerge::ShowItem(const Data::IDbUserEquipment* item, Texts name, Texts grade, Images icon, Images frame) {
    if (!item) return;
    const Data::IDbEquipment& meta = *item->GetMeta();
    EquipmentView::SetText(TextOf(name), EquipmentView::Name(meta));
    EquipmentView::SetText(TextOf(grade), EquipmentView::GradeName(meta.GetGrade()));
    EquipmentView::ShowIcon(ImageOf(icon), meta);
    EquipmentView::ShowGradeFrame(ImageOf(frame), meta.GetGrade());
}

// Whole-number division drops the remainder: if a merge took 5 copies, 12 copies would allow 2
// merges and leave 2 over.
int UI_EquipMerge::GetMaxMergeCount() const { return prev_ ? prev_->GetCount() / kCopiesPerMerge : 0; }

void UI_EquipMerge::ChangeCount(int count, bool isAdd) {
    if (isAdd) count += mergeCount_;
    const int max = GetMaxMergeCount();
    // With a count of 3 and a maximum of 4, adding 1 gives 4 and adding 1 again stays at 4. A
    // maximum of 0 is handled apart, because std::clamp requires its lower bound not to exceed the
    // upper.
    mergeCount_ = max == 0 ? 0 : std::clamp(count, 1, max);
    EquipmentView::Grey(ImageOf(Images::B_Min), mergeCount_ < 2);
    EquipmentView::Grey(ImageOf(Images::B_Minus), mergeCount_ < 2);
    EquipmentView::Grey(ImageOf(Images::B_Max), mergeCount_ >= max);
    EquipmentView::Grey(ImageOf(Images::B_Plus), mergeCount_ >= max);
    EquipmentView::Grey(ImageOf(Images::B_Merge), mergeCount_ <= 0);
    // Shows the copies held, then those the merge would take: with 12 held, 5 per merge and a
    // count of 2 it reads 12(-10). The count is widened to 64 bits before multiplying so the
    // product does not overflow an int.
    EquipmentView::SetText(TextOf(Texts::T_PrevCount), Whole(prev_ ? prev_->GetCount() : 0) + "(-" +
                                                           Whole(std::int64_t{mergeCount_} * kCopiesPerMerge) + ")");
    EquipmentView::SetText(TextOf(Texts::T_NextCount),
                           Whole(next_ ? next_->GetCount() : 0) + "(+" + Whole(mergeCount_) + ")");
    EquipmentView::SetText(TextOf(Texts::T_MergeCount), engine::FormatNumber(std::int64_t{mergeCount_}, 0));
}

bool UI_EquipMerge::ConditionMerge() const {
    // No target, no merge: the last item of a chain has nothing to become.
    return mergeCount_ > 0 && prev_ && next_ && prev_->CanMerge(mergeCount_);
}

void UI_EquipMerge::Merge() {
    // Tested again here, since the method can also be called without the button's condition.
    if (!ConditionMerge()) return;
    UpgradeFeedback::PlaySound();
    prev_->MergeIt(mergeCount_);
    // Runs after MergeIt so that the maximum and both counts come from the reduced stock. The
    // count returns to 1, or to 0 when no further merge is possible.
    ChangeCount(1, false);
    if (engine::Animator* arrow = Arrow()) {
        // The animator is disabled between merges, so it has to be enabled before it can play.
        arrow->SetEnabled(true);
        arrow->Play(kMergeState, 0);
    }
}

void UI_EquipMerge::WhenMergeShown() {
    UpgradeFeedback::PlayEffect(Get<GameObject>(GameObjects::EffectPosition));
    // Empties the gauge and then stops the animator, leaving the arrow ready for the next merge.
    if (engine::ui::Image* gauge = ImageOf(Images::IMG_MergeArrowGauge)) gauge->SetFillAmount(0);
    if (engine::Animator* arrow = Arrow()) arrow->SetEnabled(false);
}

}  // namespace UIs
