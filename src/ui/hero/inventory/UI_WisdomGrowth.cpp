/*
 * Lets the player pick owned equipment, previews the wisdom level it would reach and consumes it
 * on level-up. Selecting in an owned row adds to a row in uses_, and giving a copy back reverses
 * that; both end in SetProgress, which adds the selected experience to the stored one and has
 * WisdomPreview::Of walk the level table. uses_ is the selection itself: the preview and LevelUp
 * both count from it, so it has to be emptied once its copies are spent.
 */
#include "ui/hero/inventory/UI_WisdomGrowth.h"

#include <algorithm>
#include <functional>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbAccessory.h"
#include "data/DbSelector.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomExp.h"
#include "data/DbWisdomLevel.h"
#include "data/DbWisdomSummonCount.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/WisdomController.h"
#include "ui/hero/inventory/UI_Wisdom.h"
#include "ui/hero/inventory/UI_WisdomHave_Item.h"
#include "ui/hero/inventory/UI_WisdomUse_Item.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {
namespace {

using Controller::WisdomController;
using engine::ui::Image;
using engine::ui::Text;

// The number of rows serves as the highest level, which relies on levels being numbered from 1
// without gaps.
std::int32_t MaxLevel() { return static_cast<std::int32_t>(Data::DbWisdomLevel::Count()); }

// The row is not checked, so the level has to exist in the table; WisdomPreview::Of stops at the
// top level before asking.
std::int64_t NeedOf(std::int32_t level) { return Data::DbWisdomLevel::Get(level)->NeedExp; }

float Ratio(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1.f;
}

// A level without a row counts as zero summons.
std::int32_t SummonCount(std::int32_t level) {
    const Data::DbWisdomSummonCount* row = Data::DbWisdomSummonCount::Get(level);
    return row ? row->SummonCount : 0;
}

}  // namespace

// Indexed by the tier that SetEffectColors computes. That method caps the tier at 3, so the cap
// and the size of this table have to change together.
const std::array<std::pair<engine::Color, engine::Color>, 4> UI_WisdomGrowth::kEffectColors{{
    {{0.35f, 0.16f, 0.58f, 0.239f}, {0.33f, 0.44f, 1, 0.475f}},
    {{1, 0.5f, 0.52f, 0.239f}, {1, 0.48f, 0.45f, 0.475f}},
    {{0.89f, 0.5f, 1, 0.239f}, {0.79f, 0.45f, 1, 0.475f}},
    {{1, 0.91f, 0.5f, 0.675f}, {0.76f, 0.65f, 0.05f, 0.475f}},
}};

// Spends the total on one level after another until the rest no longer covers the next need.
// Example: level 5 with 40 experience and a total of 150, where level 6 needs 100 and level 7
// needs 200. Level 6 is paid and 50 remain, so the target is 6, the next gauge is 0.25 and the
// text reads 50/200.
WisdomPreview WisdomPreview::Of(std::int32_t level, std::int64_t exp, std::int64_t total) {
    const std::int32_t max = MaxLevel();
    WisdomPreview preview;
    if (level >= max) {
        preview.target = level;
        preview.currentFill = 1;
        preview.rest = total;
        preview.atTop = true;
        return preview;
    }
    std::int32_t i = level;
    std::int64_t rest = total;
    while (true) {
        const std::int32_t n = i + 1;
        // Every level has been paid for. Reaching level 10 of 10 with 30 to spare gives a full
        // gauge, the text 30/0 and beyondTop set; an exact fit leaves beyondTop false.
        if (n > max) {
            preview.target = max;
            preview.currentFill = 1;
            preview.rest = rest;
            preview.beyondTop = rest > 0;
            return preview;
        }
        const std::int64_t need = NeedOf(n);
        if (rest < need) {
            preview.target = i;
            // The current gauge shows the stored experience only while no new level is reached.
            // After that it drops to 0, because the old progress belongs to a level already
            // passed.
            preview.currentFill = i == level ? Ratio(exp, need) : 0;
            preview.nextFill = Ratio(rest, need);
            preview.rest = rest;
            preview.need = need;
            return preview;
        }
        rest -= need;
        i = n;
    }
}

engine::ScreenDecl UI_WisdomGrowth::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_WisdomGrowth>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kHaves), engine::Child<engine::GameObject>(kDimmed),
                     engine::Child<engine::GameObject>(kDeselect), engine::Child<engine::GameObject>(kSelectAll)};
    return decl;
}

std::vector<const Data::IDbEquipment*> UI_WisdomGrowth::FeedableItems() {
    std::vector<const Data::IDbEquipment*> items;
    // Compares the grade's numeric value, so the enum has to rise with the grade.
    const auto feedable = [](const auto& row) { return static_cast<int>(row.FullGrade) >= kLowestFullGrade; };
    Data::DbWeapon::ForEach(feedable, [&](const Data::DbWeapon& row) { items.push_back(&row); });
    Data::DbAccessory::ForEach(feedable, [&](const Data::DbAccessory& row) { items.push_back(&row); });
    return items;
}

// The cast comes before the product, so a large count is multiplied in 64 bits. A grade without a
// row is worth nothing.
std::int64_t UI_WisdomGrowth::ExpOf(const Data::IDbEquipment& item, std::int32_t count) {
    const Data::DbWisdomExp* row = Data::DbWisdomExp::Get(item.GetFullGrade());
    return row ? static_cast<std::int64_t>(row->Exp) * count : 0;
}

// Level 12 with target 15 gives the formatted 12 followed by a coloured 15; with target 12 the
// coloured part is left out.
std::string UI_WisdomGrowth::LevelText(std::int32_t level, std::int32_t target) {
    std::string text = Utils::FormatText(Utils::LocalString::Get(kLevelText), std::to_string(level));
    if (target > level) text += kIncrease + std::to_string(target) + kIncreaseEnd;
    return text;
}

// Builds three lines: attack, health and summon count. Both levels have to exist in the table, as
// their rows are read without a check.
std::string UI_WisdomGrowth::StatText(std::int32_t level, std::int32_t target) {
    using Data::StatType;
    const Data::DbWisdomLevel& now = *Data::DbWisdomLevel::Get(level);
    const std::string summonFormat = Utils::LocalString::Get(kSummonCountText);
    if (target <= level) {
        return StringMaker::GetFinalString(StatType::WisdomAttackBonus, now.Attack) + "\n" +
               StringMaker::GetFinalString(StatType::WisdomHpBonus, now.Hp) + "\n" +
               Utils::FormatText(summonFormat, std::to_string(SummonCount(level)));
    }
    const Data::DbWisdomLevel& then = *Data::DbWisdomLevel::Get(target);
    return StringMaker::GetIncreaseString(StatType::WisdomAttackBonus, now.Attack, then.Attack) + "\n" +
           StringMaker::GetIncreaseString(StatType::WisdomHpBonus, now.Hp, then.Hp) + "\n" +
           Utils::FormatText(summonFormat, std::to_string(SummonCount(level))) + kIncrease +
           std::to_string(SummonCount(target)) + kIncreaseEnd;
}

bool UI_WisdomGrowth::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    engine::GameObject* parent = gameObject().FindChild(kHaves);
    for (const Data::IDbEquipment* item : FeedableItems()) {
        auto* row = Managers::Manager::UI()->MakeSubItem<UI_WisdomHave_Item>(parent);
        if (!row) continue;
        // Each owned row reports its selections through this callback, which holds this; the popup
        // has to outlive the rows' use of it.
        row->Set(*item, [this](const Data::IDbEquipment& selected, std::int32_t count) {
            WhenEquipmentSelected(selected, count);
        });
        haves_.emplace_back(row);
    }
    BindButtons();
    SetProgress(false);
    SetEquipment();
    return true;
}

void UI_WisdomGrowth::BindButtons() {
    const auto bind = [](engine::GameObject* button, std::function<void()> action,
                         Utils::UIEffectType effect = Utils::UIEffectType::Bounce) {
        if (!button) return;
        Utils::Extension::BindEvent(
            button, [] { return true; }, [action = std::move(action)](auto&) { action(); }, effect,
            effect != Utils::UIEffectType::None);
    };
    bind(
        gameObject().FindChild(kDimmed), [this] { ClosePopupUI(); }, Utils::UIEffectType::None);
    // B_LevelUp is bound as an Image because SetProgress changes its material. The button stays
    // clickable at the top level, where LevelUp answers with a toast.
    if (Image* levelUp = Get<Image>(Images::B_LevelUp)) bind(&levelUp->gameObject(), [this] { LevelUp(); });
    bind(gameObject().FindChild(kDeselect), [this] { DeselectAll(); });
    bind(gameObject().FindChild(kSelectAll), [this] { SelectAll(); });
}

void UI_WisdomGrowth::OnEnable() {
    UI_Popup::OnEnable();
    if (!isInit_) return;
    // A selection left from the last time the popup was open is dropped before the preview is
    // drawn, or it would still be counted.
    ClearUses();
    SetProgress(false);
    SetEquipment();
}

// Compares addresses, not ids, which works because the items are pointers to the table rows
// collected by FeedableItems. A weapon and an accessory with equal ids therefore stay apart.
UI_WisdomHave_Item* UI_WisdomGrowth::HaveOf(const Data::IDbEquipment& item) const {
    for (const auto& have : haves_) {
        if (have && have->Item() == &item) return have.Get();
    }
    return nullptr;
}

UI_WisdomUse_Item* UI_WisdomGrowth::UseOf(const Data::IDbEquipment& item) const {
    for (const auto& use : uses_) {
        if (use && use->Item() == &item) return use.Get();
    }
    return nullptr;
}

// An item has at most one row in uses_: a further selection raises its count, and only the first
// one creates a row.
void UI_WisdomGrowth::WhenEquipmentSelected(const Data::IDbEquipment& item, std::int32_t count) {
    if (UI_WisdomUse_Item* use = UseOf(item)) {
        use->Add(count);
    } else if (auto* made = Managers::Manager::UI()->MakeSubItem<UI_WisdomUse_Item>(
                   Get<engine::GameObject>(GameObjects::V_Uses))) {
        uses_.emplace_back(made);
        made->Set(item, count, [this](const Data::IDbEquipment& given) { WhenEquipmentDeselected(given); });
    }
    // Passing true allows the toast about surplus experience, which would be out of place when
    // copies are given back.
    SetProgress(true);
}

void UI_WisdomGrowth::WhenEquipmentDeselected(const Data::IDbEquipment& item) {
    // The copy goes back to the owned row first; the selection row is removed only once its own
    // count has come down to zero.
    if (UI_WisdomHave_Item* have = HaveOf(item)) have->Return();
    UI_WisdomUse_Item* use = UseOf(item);
    if (use && use->GetCount() == 0) {
        // The handle leaves the list before the object is destroyed, so SetProgress below does not
        // meet the dying row.
        std::erase_if(uses_, [use](const auto& handle) { return handle.Get() == use; });
        Managers::Manager::Resource()->Destroy(&use->gameObject());
    }
    SetProgress(false);
}

// Touches neither uses_ nor the preview itself; those change through WhenEquipmentSelected.
void UI_WisdomGrowth::SelectAll() {
    for (const auto& have : haves_) {
        if (have) have->SelectAll();
    }
}

void UI_WisdomGrowth::DeselectAll() {
    // The owned rows are reset as well as the selection, so that both sides agree on what is still
    // available.
    for (const auto& have : haves_) {
        if (have) have->ResetCount();
    }
    ClearUses();
    SetProgress(false);
}

void UI_WisdomGrowth::ClearUses() {
    for (const auto& use : uses_) {
        if (use) Managers::Manager::Resource()->Destroy(&use->gameObject());
    }
    uses_.clear();
}

// Takes the selected copies from the user's equipment and adds their experience in one sum. At the
// top level it stops before anything is consumed.
void UI_WisdomGrowth::LevelUp() {
    if (WisdomController::Data().Level.Value() >= MaxLevel()) {
        ShowToast(kAtTopToast);
        return;
    }
    std::int64_t exp = 0;
    for (const auto& use : uses_) {
        if (!use) continue;
        const Data::IDbEquipment& item = *use->Item();
        // Copies earn experience only where the user's record exists, so nothing is credited
        // without being taken.
        if (auto* owned = Data::DbSelector::GetUserEquipment(item.GetEquipmentType(), item.GetId())) {
            owned->AddToWisdom(use->GetCount());
            exp += ExpOf(item, use->GetCount());
        }
    }
    if (auto* effect = Get<engine::ParticleSystem>(Particles::LevelUpEffect)) effect->Restart(true);
    WisdomController::I().AddExp(exp);
    // Has to come before SetProgress, which would otherwise add the spent copies again on top of
    // the experience just credited.
    ClearUses();
    SetProgress(false);
}

void UI_WisdomGrowth::SetProgress(bool isAdded) {
    const Data::DbUserWisdom& wisdom = WisdomController::Data();
    const std::int32_t level = wisdom.Level.Value();
    // The total starts from the stored experience, so with an empty selection both gauges show the
    // same fill below the top level.
    std::int64_t total = wisdom.Exp.Value();
    for (const auto& use : uses_) {
        if (use) total += ExpOf(*use->Item(), use->GetCount());
    }
    if (Image* levelUp = Get<Image>(Images::B_LevelUp)) levelUp->material = Define::GetUIMaterial(level >= MaxLevel());
    const WisdomPreview preview = WisdomPreview::Of(level, wisdom.Exp.Value(), total);
    if (Image* current = Get<Image>(Images::IMG_ProgressCur)) current->SetFillAmount(preview.currentFill);
    if (Image* next = Get<Image>(Images::IMG_ProgressNext)) next->SetFillAmount(preview.nextFill);
    if (Text* progress = Get<Text>(Texts::T_Progress)) progress->text = preview.ProgressText();
    SetStat(preview.atTop ? level : preview.target);
    if (isAdded && preview.beyondTop) ShowToast(kBeyondTopToast);
    SetEffectColors();
}

void UI_WisdomGrowth::SetStat(std::int32_t target) {
    const std::int32_t level = WisdomController::Data().Level.Value();
    if (Text* levelText = Get<Text>(Texts::T_Level)) levelText->text = LevelText(level, target);
    if (Text* stat = Get<Text>(Texts::T_Stat)) stat->text = StatText(level, target);
}

void UI_WisdomGrowth::SetEffectColors() {
    // Integer division makes the tiers: level 49 gives 0, level 50 gives 1, and from level 150 on
    // the result stays at 3.
    const std::int32_t tier = std::min(3, WisdomController::Data().Level.Value() / kLevelsPerTier);
    const auto& [first, second] = kEffectColors.at(static_cast<std::size_t>(tier));
    if (auto* effect = Get<engine::ParticleSystem>(Particles::Effect1)) effect->startColor = first;
    if (auto* effect = Get<engine::ParticleSystem>(Particles::Effect2)) effect->startColor = second;
}

void UI_WisdomGrowth::SetEquipment() {
    if (auto* sprite = Get<engine::SpriteRenderer>(Sprites::Sprite_Wisdom)) {
        sprite->sprite = UI_Wisdom::EquippedWeaponSprite();
        // Without a weapon the renderer is switched off, as the wisdom tab does with its own
        // pictures.
        sprite->SetEnabled(sprite->sprite != nullptr);
    }
}

}  // namespace UIs
