/*
 * Draws one relic with its stat, growth chance and buttons, and runs level-up and selling. SetInfo
 * ties the widget to a table row and the player's entity, binds the buttons and creates one event
 * manager for the level and one for the count. The count handler picks the button and its cost
 * text, while the level handler writes the stat, chance and name. A long press on the level-up
 * button runs LevelUp, which changes the entity and leaves the redrawing to those handlers. The
 * locked flag is shared by both handlers.
 */
#include "ui/hero/inventory/UI_Relic_Item.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCost.h"
#include "data/DbRelic.h"
#include "data/DbRelicGrowthProbability.h"
#include "data/DbRelicLevel.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/RelicController.h"
#include "ui/hero/UpgradeFeedback.h"
#include "ui/hud/notices/NoticeParts.h"
#include "userdata/DbUserRelic.h"

namespace UIs {
namespace {

using Utils::LocalString;

engine::ui::Text* TextAt(engine::GameObject& row, const char* path) {
    engine::GameObject* go = row.FindChild(path);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

// Leaves the row as it is when the child or its image is missing.
void SetSprite(engine::GameObject& row, const char* path, const std::string& sprite) {
    engine::GameObject* go = row.FindChild(path);
    if (auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr) {
        image->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(sprite);
    }
}

// Level 0 gives 0 without a table lookup, and so does a level with no row. A relic at level 0
// therefore shows its increase as starting from 0.
std::int64_t StatAt(int level, std::int32_t id) {
    const Data::DbRelicLevel* row = level > 0 ? Data::DbRelicLevel::Get(level) : nullptr;
    return row ? row->GetStat(id) : 0;
}

}  // namespace

engine::ScreenDecl UI_Relic_Item::Declaration() {
    using engine::Child;
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Relic_Item>(Managers::Base::UIManager::kSubItemFolder, true);
    // These four are reached by path and not through the bound enums.
    decl.children = {Child<engine::ui::Text>(kMaxLevel), Child<engine::ui::Text>(kGrade),
                     Child<engine::ui::Image>(kRelic), Child<engine::ui::Image>(kGradeFrame)};
    return decl;
}

// The level table starts with a row for level 0, so its highest level, not its row count, is the top.
int UI_Relic_Item::MaxLevel() { return Controller::RelicController::TopLevel(); }

bool UI_Relic_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_Relic_Item::SetInfo(const Data::DbRelic& row) {
    Init();
    // Keeps a pointer to the caller's row, which must outlive this widget because later redraws
    // read the grade, stat type and name from it.
    relicMeta_ = &row;
    relic_ = Data::DbUserRelic::Get(row.Id);
    if (!relic_) return;
    // A relic counts as locked while it has neither a level nor a copy. This is settled before the
    // handlers run, since they can only clear the flag.
    isLocked_ = relic_->Level.Value() == 0 && relic_->Count.Value() == 0;
    Show(GameObjects::Locked, isLocked_);
    SetFixedTexts();
    SetSprite(gameObject(), kRelic, row.Resource);
    if (engine::GameObject* frame = gameObject().FindChild(kGradeFrame)) {
        if (auto* image = frame->GetComponent<engine::ui::Image>()) image->sprite = NoticeParts::GradeFrame(row.Grade);
    }
    // Hidden to begin with; the count handler shows it at the top level when copies are left over.
    Show(GameObjects::B_Sell, false);
    engine::GameObject* levelUp = Get<engine::GameObject>(GameObjects::B_LevelUp);
    Utils::Extension::BindEvent(
        levelUp, [this] { return CanLevelUp(); }, [this](auto&) { LevelUp(); }, Utils::UIEffectType::Bounce, true,
        Utils::UIEvent::LongClick);
    // Kept so that LevelUp can end a press that is still being held.
    longClickBtn_ = engine::Handle<UIBases::UI_EventHandler>(levelUp->GetComponent<UIBases::UI_EventHandler>());
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Sell), [this] { return relic_ != nullptr; },
        [this](auto&) { relic_->Sell(); });
    // Each manager watches a single field, so a change in the count does not rewrite the stat and
    // chance texts.
    Utils::EventsManager::Config level;
    level.handler = [this] { WhenRelicLevelChanged(); };
    level.updatedField = {&relic_->Level};
    levelEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(level));
    Utils::EventsManager::Config count;
    count.handler = [this] { WhenRelicCountChanged(); };
    count.updatedField = {&relic_->Count};
    countEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(count));
    // Both handlers are needed for a full first paint: below the top level the cost text comes
    // from the count handler, at the top level from the level handler.
    WhenRelicCountChanged();
    WhenRelicLevelChanged();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_Relic_Item::OnEnable() {
    UI_Base::OnEnable();
    // Both are empty until SetInfo has found the player's relic.
    if (countEventsManager_) countEventsManager_->Reconnect(true);
    if (levelEventsManager_) levelEventsManager_->Reconnect(true);
}

void UI_Relic_Item::OnDisable() {
    // The managers are disconnected but not destroyed, so OnEnable can connect them again.
    if (countEventsManager_) countEventsManager_->Dispose();
    if (levelEventsManager_) levelEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_Relic_Item::OnLanguageChanged() {
    if (!relic_) return;
    SetFixedTexts();
    // The level handler is reused because the chance, the level name and the top-level texts are
    // all built from localised strings.
    WhenRelicLevelChanged();
}

void UI_Relic_Item::SetFixedTexts() {
    if (engine::ui::Text* max = TextAt(gameObject(), kMaxLevel)) {
        max->text = Utils::FormatText(LocalString::Get(kMaxLevelText), std::to_string(MaxLevel()));
    }
    if (engine::ui::Text* grade = TextAt(gameObject(), kGrade)) grade->text = NoticeParts::GradeName(relicMeta_->Grade);
}

// Reads relic_ without a null check, so callers must have ruled that out.
bool UI_Relic_Item::IsMaxLevel() const { return relic_->Level.Value() == MaxLevel(); }

// The order matters: relic_ is tested before the count and the level are read through it. One copy
// is enough for an attempt, in line with the "/1" in the cost text.
bool UI_Relic_Item::CanLevelUp() const { return relic_ && relic_->Count.Value() > 0 && !IsMaxLevel(); }

engine::ui::Text* UI_Relic_Item::Text(Texts member) const { return Get<engine::ui::Text>(member); }

void UI_Relic_Item::Show(GameObjects member, bool shown) const {
    if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(shown);
}

// Works in one direction only. Once a level or a copy has been seen the relic stays unlocked, even
// if the count falls back to 0, until SetInfo decides afresh.
void UI_Relic_Item::CheckLocked() {
    if (relic_->Level.Value() == 0 && relic_->Count.Value() == 0) return;
    isLocked_ = false;
    Show(GameObjects::Locked, false);
}

void UI_Relic_Item::WhenRelicCountChanged() {
    if (isLocked_) CheckLocked();
    const platform::BigInteger& count = relic_->Count.Value();
    engine::ui::Image* levelUp = Get<engine::ui::Image>(Images::B_LevelUp);
    // At the top level copies can only be sold, so the sell button replaces the level-up button
    // while any remain. With none left the level-up button returns, carrying the text the level
    // handler wrote.
    if (IsMaxLevel()) {
        const bool has = count > 0;
        Show(GameObjects::B_LevelUp, !has);
        Show(GameObjects::B_Sell, has);
        if (has) {
            // The price covers the whole stock: with 7 copies and a unit cost of 200 it would be
            // 1400.
            const platform::BigInteger price = count * Data::DbCost::Get(Data::CostType::RelicSellCost)->Cost;
            Text(Texts::T_SellCost)->text = Define::AddUnit(price, 6, 0);
        }
        // The same material as for a relic with no copies, since no level-up is possible here
        // either.
        levelUp->material = Define::GetUIMaterial(true);
        return;
    }
    // Copies held, over the one copy an attempt needs.
    Text(Texts::T_Cost)->text = Define::AddUnit(count, 3, 2) + "/1";
    levelUp->material = Define::GetUIMaterial(count == 0);
    Show(GameObjects::IMG_LevelUpBadge, count > 0);
}

void UI_Relic_Item::WhenRelicLevelChanged() {
    if (isLocked_) CheckLocked();
    const int level = relic_->Level.Value();
    const Data::StatType type = relicMeta_->StatType;
    if (IsMaxLevel()) {
        // The count handler returns early at the top level without touching the cost text or the
        // badge, so both are settled here.
        Text(Texts::T_Cost)->text = LocalString::Get(kMaxCostText);
        Show(GameObjects::IMG_LevelUpBadge, false);
        Text(Texts::T_Stat)->text = StringMaker::GetFinalString(type, StatAt(level, relicMeta_->Id));
        Text(Texts::T_Probability)->text = LocalString::Get(kTopLevelText);
    } else {
        // Reading level + 1 fits here because the top level has already been handled above.
        Text(Texts::T_Stat)->text =
            StringMaker::GetIncreaseString(type, StatAt(level, relicMeta_->Id), StatAt(level + 1, relicMeta_->Id));
        const Data::DbRelicGrowthProbability* chance = Data::DbRelicGrowthProbability::Get(level + 1);
        // Whole-number division drops the remainder: a table value of 455 shows as 45, and
        // anything from 1 to 9 shows as 0. A missing row shows as 0 too.
        const int percent = chance ? chance->GetPr(relicMeta_->Id) / 10 : 0;
        Text(Texts::T_Probability)->text = Utils::FormatText(LocalString::Get(kChanceText), std::to_string(percent));
    }
    Text(Texts::T_LevelName)->text = Utils::FormatText(LocalString::Get(kLevelText), std::to_string(level)) + " " +
                                     LocalString::Get(relicMeta_->NameId);
}

void UI_Relic_Item::LevelUp() {
    const engine::GameObject* at = Get<engine::GameObject>(GameObjects::EffectPosition);
    // A failed attempt plays its own effect at the same spot, without the success sound.
    if (relic_->TryGrowth()) {
        UpgradeFeedback::PlaySound();
        UpgradeFeedback::PlayEffect(at);
    } else {
        UpgradeFeedback::PlayEffect(at, kFailedEffect);
    }
    // Tested after the attempt, which may have used the last copy or reached the top level; the
    // hold then ends instead of running on.
    if (!CanLevelUp()) {
        if (UIBases::UI_EventHandler* button = longClickBtn_.Get()) button->StopLongClick();
    }
}

}  // namespace UIs
