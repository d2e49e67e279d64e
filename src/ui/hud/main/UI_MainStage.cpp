/*
 * Rebuilds the HUD's stage panel at a run start and keeps its bars and counters current during the
 * run. WhenStageChanged reads the field, the stage type and whether the stage is cleared, and
 * hands the resulting flags to the Show methods and then to SetWatchers. The kill bar, the red bar
 * and the monster counter share T_Count, so which of them may refresh has to match the field. Time
 * and red-bar changes arrive through subscriptions made in Init, kills and monsters through two
 * watchers that SetWatchers switches on and off.
 */
#include "ui/hud/main/UI_MainStage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbStageBase.h"
#include "data/DbStageLevel.h"
#include "data/IDbStage.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "field/FieldManager.h"
#include "field/UnitRules.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "ui/hud/main/HudPopups.h"
#include "ui/hud/main/HudText.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPlay.h"

namespace UIs {

namespace {

using Data::FieldType;
using engine::ui::Image;

// The dungeons whose goal is a red bar: a boss's or the book unit's health, or damage dealt.
bool IsRedBarField(FieldType field) {
    return field == FieldType::Pet || field == FieldType::WeaponGrowth || field == FieldType::AccessoryGrowth ||
           field == FieldType::UnlimitedDungeon || field == FieldType::RaidDungeon;
}

// The dungeons that count the monsters alive.
bool IsMonsterCountField(FieldType field) {
    // Both fields are red-bar fields as well, so their count drives the red slider.
    return field == FieldType::WeaponGrowth || field == FieldType::UnlimitedDungeon;
}

Managers::Game::FieldManager& Field() { return *Managers::Manager::Field(); }

const Data::IDbStage* StageRow() { return Fight::UnitRules().Call(&Fight::IUnitRules::StageRow); }

int GoalCount() {
    const Data::IDbStage* row = StageRow();
    return row ? row->GetStageGoalCount() : 0;
}

// A whole of zero or less gives 0 instead of a division, as when GoalCount finds no row; 5 of 20
// gives 0.25.
float Fraction(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0.f; }

std::unique_ptr<Utils::EventsManager> FieldWatcher(engine::Component* owner, std::function<void()> handler,
                                                   Utils::WatchedField field) {
    Utils::EventsManager::Config config;
    config.handler = std::move(handler);
    config.updatedField = {field};
    return std::make_unique<Utils::EventsManager>(owner, std::move(config));
}

// With 100 stage levels in the table, a MaxStage of 99 gives false and 100 gives true.
bool IsLastStageCleared() {
    return Controller::LevelController::Data().MaxStage.Value() == Data::DbStageLevel::Count();
}

}  // namespace

engine::ScreenDecl UI_MainStage::Declaration() {
    return UIBases::DeclareScreen<UI_MainStage>(Managers::Base::UIManager::kSceneFolder);
}

// WhenStageChanged and WhenGameOver both call this each time they run; the early return ends such
// a call before anything is bound or subscribed twice.
bool UI_MainStage::Init() {
    if (!UI_Scene::Init()) return false;
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    BindAll(Bindings{});
    Object(Objects::CurrentStage).SetActive(false);
    Object(Objects::StageClear).SetActive(false);
    BindClicks();

    Data::DbUserPlay& play = Controller::PlayController::Data();
    subscriptions_.push_back(play.RedBarProgress.ValueChanged.Subscribe([this](auto&&...) { RefreshRedBar(); }));
    subscriptions_.push_back(play.TimeLimit.ValueChanged.Subscribe([this](auto&&...) { RefreshTime(); }));
    // Made here but steered by SetWatchers, which uses both managers, so they have to exist before
    // the first rebuild gets there.
    killCountManager_ = FieldWatcher(
        this, [this] { RefreshKillBar(); }, &play.KillCount);
    monsterCountManager_ = FieldWatcher(
        this, [this] { RefreshMonsterCount(); }, &play.MonsterCount);

    // The layout's own place has to be read before WhenStageChanged first moves the object. The
    // place for a cleared stage keeps its height and goes to x 0: (-120, 40) gives (0, 40).
    stageProgressPosition_ = engine::ui::RectTransform::Of(Object(Objects::IMG_StageBG)).anchoredPosition();
    stageLoopPosition_ = {0, stageProgressPosition_.y};
    RefreshKillBar();
    RefreshTime();
    RefreshRedBar();
    if (engine::Localization::HasCurrent()) {
        subscriptions_.push_back(engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string&) { OnLanguageChanged(); }));
    }
    return true;
}

void UI_MainStage::BindClicks() {
    Utils::Extension::BindEvent(
        &Get<Image>(Images::B_Next)->gameObject(), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { OnNextClicked(); }, Utils::UIEffectType::None);
    Utils::Extension::BindEvent(
        &Object(Objects::B_PromotionExit), Functions::TrueCondition,
        [](engine::ui::PointerEventData&) { Field().GiveUpDungeon(); }, Utils::UIEffectType::None);
}

void UI_MainStage::OnNextClicked() {
    // With no stage left the tap only shows a toast; otherwise it just switches auto progress on
    // and leaves the panel to the next WhenStageChanged.
    if (IsLastStageCleared()) {
        ShowToast(kLastStageToast);
        return;
    }
    Controller::SettingController::I().SetAutoProgress(true);
}

void UI_MainStage::OnLanguageChanged() { TextOf(Texts::T_Stage).text = Field().GetStageName(); }

void UI_MainStage::WhenStageChanged() {
    Init();
    const FieldType field = Field().CurField();
    if (field == FieldType::TrainingDungeon) {
        gameObject().SetActive(false);
        HudPopups().Call(&IHudPopups::ShowTrainingHud);
        return;
    }
    gameObject().SetActive(true);
    const Data::StageType type = Field().StageMeta().type;
    const bool boss = type == Data::StageType::Boss;
    const bool cleared = Controller::LevelController::I().GetIsStageClear();
    // A boss stage gets the red bar whatever its field.
    const bool red = boss || IsRedBarField(field);

    engine::ui::RectTransform::Of(Object(Objects::IMG_StageBG))
        .SetAnchoredPosition(cleared ? stageLoopPosition_ : stageProgressPosition_);
    Object(Objects::B_PromotionExit).SetActive(field == FieldType::Promotion);
    Object(Objects::CurrentStage).SetActive(!cleared);
    Object(Objects::StageClear).SetActive(cleared);
    Get<Image>(Images::B_Next)->material = Define::GetUIMaterial(cleared && IsLastStageCleared());
    TextOf(Texts::T_Stage).text = Field().GetStageName();
    ShowRecommend();
    ShowGoal(red, boss, cleared);
    ShowProfile(boss);
    // Comes after ShowGoal, because RefreshKillBar does nothing while GreenBar is inactive.
    SetWatchers(red);

    const Data::DbStageBase* stageBase = Data::DbStageBase::Get(type);
    // RefreshTime divides by this: with a limit of 60, 15 seconds left fill a quarter of the bar.
    // Without a row it is 0 and the bar stays empty.
    fullTime_ = stageBase ? static_cast<float>(stageBase->TimeLimit) : 0.f;
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::CLEAR_STAGE);
}

void UI_MainStage::ShowRecommend() {
    const Data::IDbStage* row = StageRow();
    const platform::BigInteger power = row ? row->GetPower() : platform::BigInteger(0);
    // A recommendation equal to the player's power does not count as above it.
    const bool above = power > Controller::TotalStatController::Power.Value();
    Get<Image>(Images::IMG_Recommend)->color = above ? Define::ColorE76A6A : Define::ColorFFF8AA;
    // The tag repeats the colour given to the image, so the two pairs of values have to change
    // together.
    TextOf(Texts::T_Recommend).text =
        std::string(above ? "<color=#E76A6A>" : "<color=#FFF8AA>") + Define::AddUnit(power, 3, 2) + "</color>";
}

void UI_MainStage::ShowGoal(bool red, bool boss, bool cleared) {
    Object(Objects::GreenBar).SetActive(!red);
    Object(Objects::RedBar).SetActive(red);
    Object(Objects::M_ToastMask).SetActive(!cleared);
    // The mission text is left as it was, since its mask has just been hidden.
    if (cleared) return;
    TextOf(Texts::T_Mission).text =
        red || boss ? Utils::LocalString::Get(kBossMissionText)
                    : Utils::FormatText(Utils::LocalString::Get(kKillMissionText), std::to_string(GoalCount()));
}

void UI_MainStage::ShowProfile(bool boss) {
    const FieldType field = Field().CurField();
    // Promotion does not count as a dungeon here, so it shows a portrait only for a boss, named by
    // the stage row.
    const bool dungeon = field != FieldType::Stage && field != FieldType::Promotion;
    Object(Objects::IMG_ProfileBg).SetActive(boss || dungeon);
    if (!boss && !dungeon) return;
    const Data::IDbStage* row = StageRow();
    // The dungeon test comes first, so a boss inside a dungeon still gets the dungeon's portrait.
    // That name is built from the field's enum name, so a new dungeon field needs a sprite under
    // the matching name.
    const std::string sprite = dungeon ? "UI_DungeonProfile_" + Utils::EnumToString(field)
                                       : "UI_BossProfile_" + (row ? row->GetBossResource() : std::string());
    Get<Image>(Images::IMG_Profile)->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(sprite);
}

void UI_MainStage::SetWatchers(bool red) {
    const FieldType field = Field().CurField();
    // A kill stage without a boss runs the kill watcher alone, WeaponGrowth the monster watcher
    // alone, and Pet neither, which leaves T_Count to RefreshRedBar.
    if (red) {
        killCountManager_->Dispose();
    } else {
        killCountManager_->Reconnect(true);
    }
    const bool counting = IsMonsterCountField(field);
    if (counting) {
        monsterCountManager_->Reconnect(true);
    } else {
        monsterCountManager_->Dispose();
    }
    if (const auto& handle = Get<engine::ui::Slider>(Sliders::Slider_RedProgress)->handleRect) {
        handle->gameObject().SetActive(counting);
    }
}

void UI_MainStage::WhenGameOver() {
    // In case no rebuild has run yet: the objects below need their bindings.
    Init();
    Object(Objects::StageClear).SetActive(false);
    gameObject().SetActive(false);
    // A large last wave would otherwise make the first wave of the next run look partly beaten.
    currentMax_ = 0;
}

void UI_MainStage::RemoveTrainingStage() { HudPopups().Call(&IHudPopups::CloseTrainingHud); }

void UI_MainStage::RefreshKillBar() {
    // While GreenBar is off, T_Count belongs to the red bar or the monster counter.
    if (!Object(Objects::GreenBar).activeSelf()) return;
    const int kills = Controller::PlayController::Data().KillCount.Value();
    const int goal = GoalCount();
    Get<Image>(Images::IMG_GreenProgress)->SetFillAmount(Fraction(kills, goal));
    TextOf(Texts::T_Count).text = std::to_string(kills) + "/" + std::to_string(goal);
}

void UI_MainStage::RefreshTime() {
    const int left = Controller::PlayController::Data().TimeLimit.Value();
    TextOf(Texts::T_Time).text = std::to_string(left);
    Get<Image>(Images::IMG_TimeProgressBar)->SetFillAmount(Fraction(left, fullTime_));
}

void UI_MainStage::RefreshRedBar() {
    const Data::DbUserPlay& play = Controller::PlayController::Data();
    // With a zero maximum there is no red-bar progress to show, and leaving here keeps this from
    // writing over the kill count.
    if (play.RedBarMaxProgress.Sign() == 0) return;
    const float ratio =
        Fraction(static_cast<double>(play.RedBarProgress.Value()), static_cast<double>(play.RedBarMaxProgress));
    Get<engine::ui::Slider>(Sliders::Slider_RedProgress)->SetValue(ratio);
    TextOf(Texts::T_Count).text = PercentText(ratio) + " " + Define::AddUnit(play.RedBarProgress.Value(), 3, 2);
}

void UI_MainStage::RefreshMonsterCount() {
    // A refresh asked for before the watcher was disposed must not overwrite another field's counter.
    if (!IsMonsterCountField(Field().CurField())) return;
    const int alive = Controller::PlayController::Data().MonsterCount.Value();
    // The largest count seen in a wave is the full bar: 10 monsters fill it, 4 left give 0.4, and
    // if 12 are alive later the maximum rises to 12.
    currentMax_ = std::max(currentMax_, alive);
    Get<engine::ui::Slider>(Sliders::Slider_RedProgress)->SetValue(Fraction(alive, currentMax_));
    TextOf(Texts::T_Count).text = Utils::FormatText(Utils::LocalString::Get(kMonsterCountText), std::to_string(alive));
    // The next wave starts its own maximum.
    if (alive == 0) currentMax_ = 0;
}

}  // namespace UIs
