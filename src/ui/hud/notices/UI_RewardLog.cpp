/*
 * Turns pick-ups into short lines that appear one after another on a small, reused set of line
 * objects. Add gives each entry a delay, ShowLater waits it out, and MakeLine writes the entry on
 * the line NextLine hands back. The log and its lines subscribe to the same field kind: the log
 * takes its line limit from a change, and a line learns whether it may fade.
 */
#include "ui/hud/notices/UI_RewardLog.h"

#include <algorithm>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/NotDefinedExceptions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/DesignRow.h"

namespace UIs {
namespace {

using Data::FieldType;
using Managers::Base::UIManager;

// The share of the slide-in spent fading in.
constexpr float kFadeInShare = 0.3f;

bool IsGrowthDungeon(FieldType field) {
    return field == FieldType::WeaponGrowth || field == FieldType::AccessoryGrowth;
}

engine::Scheduler& Scheduler() { return engine::Engine::Current().scheduler(); }

}  // namespace

engine::ScreenDecl UI_RewardLog_Item::Declaration() {
    return UIBases::DeclareScreen<UI_RewardLog_Item>(UIManager::kSubItemFolder);
}

bool UI_RewardLog_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    engine::AnimationEvents::Register("WhenDisappeared", &UI_RewardLog_Item::WhenDisappeared);
    animator_ = gameObject().GetOrAddComponent<engine::Animator>();
    // Start passes to Disappear at the clip's end, and only with CanDisappear set; otherwise the
    // line does not take this way out and stays visible.
    animator_->AddTransition(
        {.from = kStart, .to = kDisappear, .trigger = {}, .condition = kCanDisappear, .atEnd = true});
    group_ = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
    group_->blocksRaycasts = false;
    return true;
}

// Keeps a pointer to curField, so the caller's object must outlive this line's use of it. The
// current kind is applied at once, without waiting for a change.
void UI_RewardLog_Item::Follow(const Data::ControllerField<FieldType>& curField) {
    Init();
    curField_ = &curField;
    fieldChanged_ = curField.ValueChanged.Subscribe([this] { ChangeCanDisappear(); });
    ChangeCanDisappear();
}

void UI_RewardLog_Item::ChangeCanDisappear() {
    const FieldType field = curField_ ? curField_->Value() : FieldType::Stage;
    UI_RewardLog::MaxCountOf(field);  // throws for a kind the log does not know
    canDisappear_ = !IsGrowthDungeon(field);
    // A line already on screen jumps to End when a growth dungeon begins, which cuts short a fade
    // in progress.
    if (!canDisappear_) animator_->Play(kEnd);
}

void UI_RewardLog_Item::Set(Data::CurrencyType currency, std::int64_t amount, std::int32_t id) {
    Init();
    const auto& row = Controller::DesignRow<Data::DbCurrency>(currency);
    Get<engine::ui::Image>(Images::IMG_ItemIcon)->sprite = row.GetResource(id);
    Get<engine::ui::Text>(Texts::T_GetItemInfo)->text =
        Utils::FormatText(kLineFormat, Utils::LocalString::Get(row.GetNameId(id)), engine::FormatNumber(amount, 0));
    // Puts the newest entry first among its siblings. The log's own indexes do not move, so
    // display order and order of making differ.
    gameObject().SetAsFirstSibling();
    gameObject().SetActive(true);
    animator_->Play(kStart);
    // The way out of Start waits for the clip's end, so the flag is still in time when set after
    // Play.
    animator_->SetBool(kCanDisappear, canDisappear_);
}

// Only hides the object; the log keeps it in items_ and can fill it again.
void UI_RewardLog_Item::WhenDisappeared() { gameObject().SetActive(false); }

// Derives the opacity from the clip's progress. In Start, progress 0.15 gives 0.15 / 0.3 = 0.5,
// and from 0.3 on the line is opaque; in Disappear, progress 0.25 gives 0.75. Progress is capped
// at 1 so the fade cannot go below zero, and other states leave the opacity alone.
void UI_RewardLog_Item::LateUpdate() {
    if (!animator_ || !group_) return;
    const float time = std::min(animator_->normalizedTime(), 1.f);
    const std::string& state = animator_->currentState();
    if (state == kStart) {
        group_->alpha = std::min(time / kFadeInShare, 1.f);
    } else if (state == kDisappear) {
        group_->alpha = 1 - time;
    }
}

engine::ScreenDecl UI_RewardLog::Declaration() { return UIBases::DeclareScreen<UI_RewardLog>(UIManager::kSceneFolder); }

bool UI_RewardLog::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    parent_ = Get<engine::GameObject>(Objects::RewardLogs);
    if (const Managers::Game::FieldManager* field = Managers::Manager::Field()) Follow(field->CurFieldModel());
    return true;
}

void UI_RewardLog::Follow(const Data::ControllerField<FieldType>& curField) {
    Init();
    curField_ = &curField;
    fieldChanged_ = curField.ValueChanged.Subscribe([this] { SetMaxCount(); });
    for (const auto& line : items_) {
        if (line) line->Follow(curField);
    }
}

int UI_RewardLog::MaxCountOf(FieldType field) {
    // A negative value turns into a huge index here, so the one comparison rejects both ends of
    // the range.
    const auto index = static_cast<std::size_t>(field);
    if (index >= kMaxCounts.size()) throw Exceptions::NotDefinedFieldException(field);
    return kMaxCounts[index];
}

void UI_RewardLog::SetMaxCount() { maxCount_ = MaxCountOf(curField_ ? curField_->Value() : FieldType::Stage); }

UI_RewardLog_Item* UI_RewardLog::Line(std::size_t index) const {
    return index < items_.size() ? items_[index].Get() : nullptr;
}

// Entries that arrive while a popup is open are dropped, not kept for later. Otherwise stack_
// counts the entries of the last 0.05 s: three added together wait 0.05, 0.10 and 0.15 s. From the
// twentieth on the count stands at 20, so further entries are still shown but share a delay of 1
// s.
void UI_RewardLog::Add(Data::CurrencyType currency, std::int64_t amount, std::int32_t id) {
    UIManager* ui = Managers::Manager::UI();
    if (ui && ui->PopupCount() > 0) return;
    if (stack_ < kMaxStack) {
        ++stack_;
        Scheduler().Start(Unstack(), {}, Life());
    }
    Scheduler().Start(ShowLater(static_cast<float>(stack_) * kStagger, currency, amount, id), {}, Life());
}

engine::Routine UI_RewardLog::Unstack() {
    co_await engine::WaitForSeconds{kStagger};
    --stack_;
}

engine::Routine UI_RewardLog::ShowLater(float delay, Data::CurrencyType currency, std::int64_t amount,
                                        std::int32_t id) {
    co_await engine::WaitForSeconds{delay};
    MakeLine(currency, amount, id);
}

void UI_RewardLog::MakeLine(Data::CurrencyType currency, std::int64_t amount, std::int32_t id) {
    UI_RewardLog_Item* line = NextLine();
    if (!line) return;
    line->gameObject().SetActive(false);
    line->Set(currency, amount, id);
}

UI_RewardLog_Item* UI_RewardLog::NextLine() {
    if (items_.size() < static_cast<std::size_t>(maxCount_)) {
        UI_RewardLog_Item* made = Managers::Manager::UI()->MakeSubItem<UI_RewardLog_Item>(parent_.Get());
        if (!made) return nullptr;
        // Done before MakeLine calls Set, so the first showing already knows whether it may fade;
        // with no field followed, the line keeps its default and fades.
        if (curField_) made->Follow(*curField_);
        items_.emplace_back(made);
        useIdx_ = items_.size() - 1;
        return made;
    }
    // A kind with no lines of its own reuses line 0 once there is one; before that the entry is dropped.
    if (items_.empty()) return nullptr;
    useIdx_ = useIdx_ + 1 >= static_cast<std::size_t>(maxCount_) ? 0 : useIdx_ + 1;
    // Gives null if that line's object is gone, and MakeLine then drops the entry.
    return items_[useIdx_].Get();
}

}  // namespace UIs
