/*
 * Runs the entrance of the stage-by-stage dungeons. Init loads the stage lists of three dungeon
 * kinds once, and SetFieldType picks the list for the opened dungeon, selects the stage to clear
 * next and scrolls to it. SetStage is the centre of the screen: the opening and a tap on a row
 * both go through it, and it redraws rating, sweep button, book and rewards. CurStage holds the
 * selection; the rows subscribe to it and move their own marks, while Enter and sweep read it when
 * pressed.
 */
#include "ui/world/dungeon/UI_DungeonStage.h"

#include <algorithm>
#include <string>

#include "core/Define.h"
#include "core/DynamicScrollRect.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonLevels.h"
#include "data/DbDungeonMeta.h"
#include "data/DbSelector.h"
#include "data/IDbDungeonReward.h"
#include "data/IDbStage.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/TotalStatController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/world/dungeon/UI_DungeonClear.h"

namespace UIs {
namespace {

using Data::FieldType;
using platform::BigInteger;

// Keeps the table's own row order, on which scrolling depends: SetFieldType expects stage n at
// index n - 1.
template <class Levels>
std::vector<DungeonStageItem> LevelsOf() {
    std::vector<DungeonStageItem> items;
    Levels::ForEach([&](const Levels& row) { items.push_back({row.Id}); });
    return items;
}

// Gives null when the currency has no row or there is no resource manager; the reward cell then
// gets a null sprite.
const engine::Sprite* CurrencySprite(Data::CurrencyType type) {
    const Data::DbCurrency* row = Data::DbCurrency::Get(type);
    auto* resources = Managers::Manager::Resource();
    return row && resources ? resources->Load<engine::Sprite>(row->Resource, true) : nullptr;
}

}  // namespace

engine::ScreenDecl UI_DungeonStage::Declaration() {
    return WithEntranceChildren(UIBases::DeclareScreen<UI_DungeonStage>(Managers::Base::UIManager::kPopupFolder));
}

int UI_DungeonStage::GetDifficulty(const BigInteger& myPower, const BigInteger& stagePower) {
    // The design tables promise a positive power; a row without one must not divide by zero.
    if (stagePower <= BigInteger(0)) return kEasy;
    // A stage of 1000 against a player of 850 gives 150 * 100 / 1000 = 15, which is hard; a player
    // of 1100 gives -10, still easy. Multiplying first matters: in whole numbers 150 / 1000 would
    // already be 0.
    const BigInteger d = (stagePower - myPower) * BigInteger(100) / stagePower;
    if (d <= BigInteger(-10)) return kEasy;
    if (d <= BigInteger(10)) return kNormal;
    if (d <= BigInteger(30)) return kHard;
    return kHell;
}

// The keys belong to the ids that GetDifficulty returns; easy is also the answer for an unknown
// id.
std::string_view UI_DungeonStage::GetDifficultySpriteKey(int diffId) {
    switch (diffId) {
        case kNormal: return "dc_normal";
        case kHard: return "dc_hard";
        case kHell: return "dc_hell";
        default: return "dc_easy";
    }
}

bool UI_DungeonStage::Init() {
    if (!UI_DungeonEntrance::Init()) return false;
    using Own = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>,
                                     UIBases::Binds<Features::DynamicScrollRect, Scrolls>>;
    BindAll(Own{});
    // The lists have to be filled before Initiate below, which is handed one of them.
    stageData_[FieldType::Awakening] = LevelsOf<Data::DbAwakeningDungeonLevel>();
    stageData_[FieldType::SkillGrowth] = LevelsOf<Data::DbSkillGrowthDungeonLevel>();
    stageData_[FieldType::Pet] = LevelsOf<Data::DbPetDungeonLevel>();
    // Zero stands for no selection yet; SetFieldType puts a real stage here through SetStage.
    CurStage.SetValue(0);
    stages_.spacing = 0;
    stages_.Initiate(Get<Features::DynamicScrollRect>(Scrolls::V_Stage), StageList(fieldType_), 0, kRowTemplate, true);
    return true;
}

// A kind that Init did not load gets an empty list, because the map's operator[] inserts one.
// References to the other lists stay valid, as std::map does not move its elements.
std::vector<DungeonStageItem>& UI_DungeonStage::StageList(FieldType fieldType) { return stageData_[fieldType]; }

void UI_DungeonStage::SetFieldType(FieldType fieldType, bool isForceRefresh) {
    // Saved before the base call, since the comparison below needs the dungeon shown until now.
    const FieldType previous = fieldType_;
    UI_DungeonEntrance::SetFieldType(fieldType, isForceRefresh);
    // The list was first laid out for the kind current at its set-up.
    if (previous != fieldType || isForceRefresh) stages_.ChangeList(StageList(fieldType), 0, false);
    // Needs the base call above: both the stage reached and the cap are looked up by fieldType_.
    SetStage(NextStage());
    // Stages count from 1 and list positions from 0, so stage 7 scrolls to index 6. CurStage is
    // used rather than NextStage because it is already capped to the table.
    stages_.MoveToIndex(CurStage.Value() - 1, kScrollSeconds);
    // A row sets its lock in UpdateScrollObject and not on a selection change, so the list is
    // refreshed even when the dungeon kind stayed the same.
    stages_.ForceUpdateList();
}

// The stage to clear next. It is not capped and can lie past the table's last stage.
int UI_DungeonStage::NextStage() const { return Controller::LevelController::I().GetCurStage(fieldType_); }

// Compared with the uncapped next stage so that the last one can be swept too: in a table of 100
// stages, stage 100 qualifies once the next stage is 101.
bool UI_DungeonStage::CanClear() const { return UI_DungeonEntrance::CanClear() && CurStage.Value() < NextStage(); }

// Starts the selected stage, which need not be the next one to clear. CurStage is read before this
// popup is closed.
void UI_DungeonStage::EnterStage(engine::ui::PointerEventData&) {
    Managers::Manager::Field()->EnterDungeon(fieldType_, CurStage.Value());
    Managers::Manager::UI()->CloseAllPopupUI(true);
}

void UI_DungeonStage::ClearStage() {
    // The toast answers a tap with a ticket in hand on a stage not yet cleared. With no ticket the
    // sweep popup opens regardless of the stage.
    if (TicketCount() > 0 && !CanClear()) {
        ShowToast(kNotClearedToast);
        return;
    }
    if (auto* sweep = Managers::Manager::UI()->ShowPopupUI<UI_DungeonClear>())
        sweep->Set(*dungeonMeta_, CurStage.Value());
}

void UI_DungeonStage::SetStage(int stage) {
    // Capped at the top only, so callers must pass a stage of at least 1. The new value reaches
    // the rows through CurStage.ValueChanged, and all the lines below read it, so it is set first.
    CurStage.SetValue(std::min(stage, Data::DbSelector::GetMaxStage(fieldType_)));
    // Leaves tickets out, unlike CanClear(): a first-clear reward stays marked as received when
    // the player has run out of tickets, while the sweep button below does depend on them.
    const bool canClear = CurStage.Value() < NextStage();
    const Data::IDbStage* row = Data::DbSelector::GetStage(fieldType_, CurStage.Value());
    // A missing stage row counts as power 0, which GetDifficulty rates easy. The id returned is
    // both the text id and the key to the sprite.
    const int id = GetDifficulty(Controller::TotalStatController::Power.Value(), row ? row->GetPower() : BigInteger(0));
    if (engine::ui::Text* power = TextOf(Texts::T_Power)) power->text = Utils::LocalString::Get(id);
    SetSprite(Images::IMG_PowerBG, GetDifficultySpriteKey(id));
    if (engine::ui::Image* clear = ImageOf(Images::B_Clear)) clear->material = Define::GetUIMaterial(!CanClear());
    const bool pet = fieldType_ == FieldType::Pet;
    if (engine::GameObject* book = Get<engine::GameObject>(Objects::BookHp)) book->SetActive(pet);
    if (engine::ui::Text* hp = TextOf(Texts::T_BookHp); hp && pet) {
        hp->text = std::to_string(Controller::LevelController::I().GetBibleHp());
    }
    SetRewards(canClear);
}

// Creates cells on demand and keeps them for later stages: asking for index 3 with two cells
// present makes two more. Returns null when a cell cannot be made.
UI_DungeonStageReward_Item* UI_DungeonStage::RewardCell(std::size_t index) {
    while (rewards_.size() <= index) {
        auto* cell = Managers::Manager::UI()->MakeSubItem<UI_DungeonStageReward_Item>(
            Get<engine::GameObject>(Objects::RewardParent));
        if (!cell) return nullptr;
        rewards_.emplace_back(cell);
    }
    return rewards_[index].Get();
}

void UI_DungeonStage::SetRewards(bool canClear) {
    Data::IDbDungeonReward* reward = Data::DbSelector::GetReward(fieldType_, CurStage.Value());
    std::size_t shown = 0;
    // Fills the next free cell; shown counts the cells used and so marks where the leftovers
    // begin.
    auto place = [&](bool isFirst, Data::CurrencyType type, const std::string& count, bool isReceived) {
        if (UI_DungeonStageReward_Item* cell = RewardCell(shown++)) {
            cell->Set(isFirst, CurrencySprite(type), count, isReceived);
        }
    };
    engine::ui::Text* drawCount = TextOf(Texts::T_RewardCount);
    // Emptied first, because a stage with fixed rewards or none writes no draw count and would
    // keep the previous stage's.
    if (drawCount) drawCount->text.clear();
    if (reward) {
        const std::vector<Data::DbReward> first = reward->GetFirstClearReward();
        if (reward->IsRewardStatic()) {
            std::vector<Data::DbReward> lines = first;
            const std::vector<Data::DbReward>& regular = reward->GetRewards();
            lines.insert(lines.end(), regular.begin(), regular.end());
            // First-clear rewards come first, so the position tells them apart: with one of them
            // and two regular rewards, only index 0 gets the first-clear look. canClear goes to
            // all lines, and the cell itself ignores it for regular ones.
            for (std::size_t i = 0; i < lines.size(); ++i) {
                place(i < first.size(), lines[i].currencyType, Define::AddUnit(BigInteger(lines[i].count), 3, 2),
                      canClear);
            }
        } else {
            for (const Data::DbReward& line : first)
                place(true, line.currencyType, std::to_string(line.count), canClear);
            // Random rewards show their chance in place of an amount, and are never marked as
            // received.
            for (const auto& chance : reward->GetProbabilities()) {
                place(false, chance.category, std::to_string(chance.probability) + "%", false);
            }
            if (drawCount) {
                drawCount->text = Utils::FormatText(Utils::LocalString::Get(kDrawCountText),
                                                    std::to_string(reward->GetRewardCounts()));
            }
        }
    }
    // Hides the cells a longer reward list left behind: after five rewards, a stage with three
    // turns off cells 3 and 4. Set turns them on again.
    for (std::size_t i = shown; i < rewards_.size(); ++i) {
        if (UI_DungeonStageReward_Item* cell = rewards_[i].Get()) cell->gameObject().SetActive(false);
    }
    if (engine::ui::Text* vvip = TextOf(Texts::T_VVIPRewardCount)) {
        vvip->text = Controller::CurrencyController::I().Have(Data::CurrencyType::VVipBenefit)
                         ? Utils::LocalString::Get(kVVipText)
                         : std::string();
    }
}

}  // namespace UIs
