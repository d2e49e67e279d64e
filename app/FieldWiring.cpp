/*
 * Connects the battle field to the game's rules, units and screens. WireBattleField creates the
 * shared wiring first, then the hub's MakeField builds the field and its spawner over the same
 * parts. From then on the field calls out through FieldStandIns, which passes the requests to
 * controllers, held units and HUD panels, while BattleField and HubFieldRun give other code the
 * way back to the field. The remaining classes are thin adapters through which the field scene,
 * the hero and the camera reach the same controllers and managers.
 */
#include "FieldWiring.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "HudWiring.h"
#include "RulesWiring.h"
#include "SkillWiring.h"
#include "StoryWiring.h"
#include "UnitWiring.h"
#include "core/FieldScene.h"
#include "core/Manager.h"
#include "core/ManagerHooks.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "data/DbSelector.h"
#include "data/DbStageLevel.h"
#include "data/IDbStage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "field/Bible.h"
#include "field/CameraController.h"
#include "field/CostumeSetter.h"
#include "field/FieldManager.h"
#include "field/FieldSpawning.h"
#include "field/PetManager.h"
#include "field/Player.h"
#include "field/SkillManager.h"
#include "field/TouchEffects.h"
#include "rules/AttendController.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "services/BackendSave.h"
#include "services/UserDataLoad.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/guide/GuideSteps.h"
#include "ui/hud/main/UI_MainStage.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/notices/UI_BossStage.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/events/UI_NewbiePackage.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"
#include "userdata/ProfileInfo.h"
#include "userdata/QuestRules.h"
#include "userdata/WalletHooks.h"

namespace Game {

// On the ladder the live user row decides and curStage is ignored. With Stage 12 in the row and
// curStage 3, the ladder plays 12 and a dungeon plays 3.
int PlayedStage(Data::FieldType field, int curStage) {
    return field == Data::FieldType::Stage ? Data::LiveRow<Data::DbUserLevel>("DbUserLevel").Stage.Value() : curStage;
}

// The ladder and the dungeons keep their rows in different tables, so the field picks the lookup
// as well as the number. Callers must check for null.
const Data::IDbStage* StageRow(Data::FieldType field, int curStage) {
    const int stage = PlayedStage(field, curStage);
    return field == Data::FieldType::Stage ? Data::DbStageLevel::Get(stage) : Data::DbSelector::GetStage(field, stage);
}

namespace {

using Data::FieldType;
using Managers::Game::FieldGeometry;
using Managers::Game::FieldManager;
using Managers::Game::StageInfo;
using Fight::Units::Player;

constexpr const char* kCameraHolderName = "CameraHolder";
// The shop's newbie package.
constexpr int kNewbiePackage = 1026;

// The field's parts: the stage rows from the design tables and the user's level row, clears and
// fails through the ladder, the run's kills and limits through the play rules, the newbie offer
// and the daily VIP reward through the wallet, spawning, the hero and the book unit the hub
// holds, the skills the hub's skill manager runs. The HUD's stage panel follows the runs; until
// the other screens land they show nothing but the reward toast.
class FieldStandIns final : public Managers::Game::IRunRules,
                            public Managers::Game::IFieldUnits,
                            public Managers::Game::IFieldScreens {
public:
    // Keeps a reference, so the save service must outlive this object.
    explicit FieldStandIns(Managers::BackendSave& save) : save_(save) {}

    StageInfo Stage(FieldType field, int curStage) const override {
        const auto& level = Data::LiveRow<Data::DbUserLevel>("DbUserLevel");
        // StageRow resolves the stage by the same rule, so the number returned here and the row's
        // data describe the same stage.
        const int stage = PlayedStage(field, curStage);
        const Data::IDbStage* row = StageRow(field, curStage);
        // A stage number without a design row stops here with the field and stage named, before
        // the row is dereferenced below.
        if (!row) throw std::out_of_range(Utils::EnumToString(field) + " has no stage " + std::to_string(stage));
        // The clear flag belongs to the ladder's stage, so a dungeon reports false even when the
        // user row says the ladder stage is clear. MaxStage is the user row's value whatever the
        // field.
        return {stage, row->GetStageType(), field == FieldType::Stage && level.IsStageClear.Value(),
                row->GetBackground(), level.MaxStage.Value()};
    }
    int OnStageClear(FieldType prevField, int curStage) override {
        return Controller::LevelController::I().OnStageClear(prevField, curStage);
    }
    bool OnStageFailed(FieldType prevField, Utils::GameOverType reason) override {
        return Controller::LevelController::I().OnStageFailed(prevField, reason);
    }
    void OnStageRefreshed() override { Controller::PlayController::I().OnStageRefreshed(); }
    void KillTimeLimit() override { Controller::PlayController::I().KillTimeLimit(); }
    void MonsterCountChanged(int count) override { Controller::PlayController::I().MonsterCountChanged(count); }
    // A package absent from the shop table counts as not for sale; the null test must come before
    // the dereference.
    bool CanBuyNewbiePackage() const override {
        const Data::DbInAppShop* package = Data::DbInAppShop::Get(kNewbiePackage);
        return package && Controller::CurrencyController::I().CanBuy(*package);
    }
    // Reads the same CurrencyController counter that ClearDayDiff sets to zero, so the field and
    // the currency rules share one value.
    int DayDiff() const override { return Controller::CurrencyController::I().dayDiff; }
    void ClearDayDiff() override { Controller::CurrencyController::I().dayDiff = 0; }
    void VipDailyReward(std::function<void(std::vector<Data::DbReward>)> granted) override {
        Controller::CurrencyController::I().PayDailyBenefits(granted);
    }

    void SpawnPlayer(engine::Vector3 home) override { Fight::Units::HeldPlayer::Spawn(home); }
    void PlayerGameOver() override { Fight::Units::HeldPlayer::GameOver(); }
    engine::Vector3 PlayerPosition() const override { return Fight::Units::HeldPlayer::Position(); }
    void SpawnBible(engine::Vector3 home) override;
    // Does nothing when the hub holds no book unit, so a run's end can call it for a field that
    // spawned none.
    void BibleUseDone() override {
        if (Fight::Units::Bible* bible = Managers::Manager::Bible.Get()) bible->UseDone();
    }
    void ClearSkills() override {
        if (Managers::Game::SkillManager* skills = Managers::Manager::Skill()) skills->ClearAll();
    }
    void ClearMonsters(engine::GameObject& monsterParent) override {
        Managers::Game::FieldSpawning::ClearMonsters(monsterParent);
    }
    engine::Routine Spawning(FieldType field) override;
    void ChangeCurSkillPreset(FieldType field, bool isBoss) override {
        Controller::EquipController::I().ChangeCurSkillPreset(field, isBoss);
    }

    // The banner's end starts the boss run.
    void ShowBossBanner() override {
        if (auto* banner = Managers::Manager::UI()->ShowSingleUI<UIs::UI_BossStage>()) {
            banner->SetToast(UIs::UI_BossStage::kBossText);
        }
    }
    // The panel ends with the run's local save, so a run never starts without the HUD's panel.
    void WhenStageChanged() override {
        UIs::UI_MainStage* panel = StagePanel();
        if (!panel) throw std::logic_error("the field's stage panel is not shown");
        panel->WhenStageChanged();
    }
    // Unlike WhenStageChanged, a missing panel is tolerated here and the call is skipped.
    void WhenGameOver() override {
        if (UIs::UI_MainStage* panel = StagePanel()) panel->WhenGameOver();
    }
    void StopSkillTimers() override { HudSkillBar::StopSkillTimers(); }
    void ShowFailStory(int promotionStage) override { Game::ShowFailStory(promotionStage); }
    void OpenNewbieOffer() override { Managers::Manager::UI()->ShowPopupUI<UIs::UI_NewbiePackage>(); }
    void PlayStageMusic() override {}
    void ShowToast(int textId) override { UIs::ShowToast(textId); }
    void ShowRewardToast(int titleId, const std::vector<Data::DbReward>& rewards) override {
        Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, titleId, rewards);
    }
    void SaveForVip() override { SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::VIP); }
    void SaveBackend(std::function<void(bool)> done) override { save_.SaveBackend(done); }

private:
    Managers::BackendSave& save_;
};

// Keeps the parts and the objects they point to together for as long as the wiring lasts. It is
// held through a unique_ptr and stays at one address, which the pointers in parts rely on; copying
// or moving it would leave them aimed at the old object.
struct Wired {
    explicit Wired(Managers::BackendSave& save) : standIns(save) {}

    FieldStandIns standIns;
    // One object fills all three roles, rules, units and screens, each pointer converting to a
    // different base. standIns is declared above because parts takes its address, and spawning
    // below is destroyed before both.
    Managers::Game::FieldParts parts{&standIns, &standIns, &standIns};
    // Made with the hub's field, which it spawns for.
    std::unique_ptr<Managers::Game::FieldSpawning> spawning;
};

// The single wiring slot, shared by the functions below. It is empty until WireBattleField runs,
// so code that may run earlier has to test it before use.
std::unique_ptr<Wired>& Current() {
    static std::unique_ptr<Wired> wired;
    return wired;
}

// Defined here because it needs Wired to be complete. It dereferences both the wiring and its
// spawner without a test, so MakeField must have run first.
engine::Routine FieldStandIns::Spawning(FieldType field) { return Current()->spawning->Spawning(field); }

// The book unit comes out of its pool for a pet-dungeon run.
void FieldStandIns::SpawnBible(engine::Vector3 home) {
    // A missing template throws rather than letting a pet-dungeon run go on without its book.
    // GetOrAddComponent reuses the Bible component when the pooled object already carries one.
    engine::GameObject* go = Managers::Manager::Resource()->Instantiate(Scenes::FieldScene::kBibleTemplate);
    if (!go) throw std::runtime_error(std::string("no template ") + Scenes::FieldScene::kBibleTemplate);
    go->GetOrAddComponent<Fight::Units::Bible>()->Spawn(home.x, home.y);
}

}  // namespace

void RigFieldCamera::OnOffUI(bool isOn) {
    if (Fight::CameraController* rig = Fight::CameraController::I()) rig->OnOffUI(isOn);
}

// The wiring is tested before the hub is asked, so before WireBattleField this throws without
// touching the hub's field. A hub that has no field gives the same error.
FieldManager& BattleField() {
    FieldManager* field = Current() ? Managers::Manager::Field() : nullptr;
    if (!field) throw std::logic_error("the battle field is not wired");
    return *field;
}

// Answers false where BattleField would throw. CurField and GameOver below go through BattleField,
// so a caller unsure whether the field exists should ask this first.
bool HubFieldRun::IsInit() const {
    const FieldManager* field = Current() ? Managers::Manager::Field() : nullptr;
    return field && field->IsInit();
}

FieldType HubFieldRun::CurField() const { return BattleField().CurField(); }

void HubFieldRun::GameOver(Utils::GameOverType reason, int restartDelay, FieldType prevField) {
    BattleField().GameOver(reason, restartDelay, prevField);
}

float HeroStatRules::MoveSpeed(bool isDash) const { return Controller::TotalStatController::I().GetMoveSpeed(isDash); }
bool HeroStatRules::IsCritical() const { return Controller::TotalStatController::I().IsCritical(); }
platform::BigInteger HeroStatRules::Attack(bool isCritical, bool isBoss, int buff) const {
    return Controller::TotalStatController::I().GetAttack(isCritical, isBoss, buff);
}
platform::BigInteger HeroStatRules::DashAttack(bool isCritical, bool isBoss, int buff) const {
    return Controller::TotalStatController::I().GetDashAttack(isCritical, isBoss, buff);
}
platform::BigInteger HeroStatRules::Hp() const { return Controller::TotalStatController::I().Hp(); }
// Reports the current speed at once, then again on each change, so a follower needs no separate
// first read. An attack speed of 1.5 at the time of the call reaches changed before this returns.
engine::Subscription HeroStatRules::FollowAttackSpeed(std::function<void(float)> changed) {
    const auto& speed = Controller::TotalStatController::I().AttackSpeed;
    // Must precede the subscription, which moves changed into its lambda and leaves the parameter
    // unfit to call.
    changed(speed.Value());
    // The lambda holds a reference to the controller's AttackSpeed and reads it when the event
    // fires, so the controller must outlive the subscription.
    return speed.ValueChanged.Subscribe([&speed, changed = std::move(changed)] { changed(speed.Value()); });
}
void HeroStatRules::CountDeath() { Data::QuestRules().Call(&Data::IQuestRules::DoQuests, Data::QuestType::CharacterDeath, 1); }

// The hub owns the field (Manager.Field); it is made with the hub.
Managers::Game::AdManager* GameManagers::AddAd(engine::GameObject& managers) {
    // A second call on the same object configures the existing component again instead of adding
    // another.
    auto* ad = managers.GetOrAddComponent<Managers::Game::AdManager>();
    // No advertisement account: the desktop's placeholder client needs no ids.
    ad->Configure(ads_, {.adAppKey = {"local", "local"}, .rewardID = {{"local-reward", "local-reward"}}}, adPayment_);
    return ad;
}

// Needs WireBattleField to have run, since it takes the parts from the current wiring without a
// test.
Managers::OwnedManager<FieldManager> GameManagers::MakeField() {
    auto field = Managers::MakeOwnedManager<FieldManager>(engine_.scheduler(), &engine_.tweens(), Current()->parts);
    // The spawner is built on the field just made, so the field comes first. Making another field
    // replaces the spawner too, which keeps Spawning working for the newest one.
    Current()->spawning = std::make_unique<Managers::Game::FieldSpawning>(*field, Current()->parts);
    return field;
}

// The hub owns the skill manager (Manager.Skill); it runs on the engine's scheduler.
Managers::OwnedManager<Managers::Game::SkillManager> GameManagers::MakeSkill() {
    return Managers::MakeOwnedManager<Managers::Game::SkillManager>(engine_.scheduler());
}

// Every guide step, under its effect id.
Managers::OwnedManager<Managers::Game::GuideManager> GameManagers::MakeGuide() {
    auto guide = Managers::MakeOwnedManager<Managers::Game::GuideManager>();
    UIs::RegisterGuideSteps(*guide);
    return guide;
}

// Builds a new wiring and drops the former one, spawner included. The new spawner stays empty
// until MakeField fills it, so this must come before the hub makes its field. The given save is
// kept by reference and must outlive the wiring.
void WireBattleField(Managers::BackendSave& save) {
    Current() = std::make_unique<Wired>(save);
    Fight::Units::Player::RegisterEvents();
}

void GameFieldSetUp::InitControllers() { InitFieldControllers(); }

void GameFieldSetUp::SetFirstStage() { Controller::LevelController::I().SetFirstStage(); }

// Throws when the field is not wired, as SpawnFirstRun does, because both go through BattleField.
void GameFieldSetUp::InitField() { BattleField().Init(); }

engine::Vector2 GameFieldSetUp::FieldSize() const { return {FieldGeometry::kWidth, FieldGeometry::kHeight}; }

// The position argument is left unnamed and unused: the hero starts at FieldGeometry::kHome. The
// pet manager comes last because its Init takes the player component that is created and spawned
// just before.
void GameFieldSetUp::SpawnPlayer(engine::GameObject& hero, engine::Vector2) {
    hero.GetOrAddComponent<Fight::CostumeSetter>();
    Player* player = hero.GetOrAddComponent<Player>();
    player->Spawn(FieldGeometry::kHome.x, FieldGeometry::kHome.y);
    hero.GetOrAddComponent<Fight::Units::PetManager>()->Init(*player);
}

void GameFieldSetUp::AttachBible(engine::GameObject& bible) { Game::AttachBible(bible); }

void GameFieldSetUp::InitCamera(engine::Camera& camera, engine::Transform&) {
    // The follow moves the camera's parent and the shake the camera inside it.
    if (!camera.gameObject().parent()) {
        camera.gameObject().SetParent(engine::GameObject::Create(kCameraHolderName), false);
    }
    // With no player in the hub the camera gets no controller and stays where it is, so the hero
    // has to be there before this runs. The controller is given the game object of the player's
    // root to work from.
    if (Player* player = Managers::Manager::Player.Get()) {
        camera.gameObject().GetOrAddComponent<Fight::CameraController>()->Init(player->Root().gameObject());
    }
}

void GameFieldSetUp::SpawnFirstRun() { BattleField().SpawnGame(true, true, true); }

// GetOrAddComponent matters here because the top effect camera outlives scenes: entering the field
// again finds the component already attached and adds no duplicate.
void GameFieldSetUp::AttachTouchEffects(engine::GameObject& topEffectCamera) {
    topEffectCamera.GetOrAddComponent<Fight::TouchEffects>();
}

std::string GameFieldPlayer::Nickname() const { return Controller::SettingController::Nickname; }

platform::TimeSpan GameFieldPlayer::OfflineTime() const { return userData_.OfflineTime(); }

// Looks up the reward state for the attendance data's own Today value, not for a date read from
// the system clock.
bool GameFieldPlayer::IsTodayRewarded() const {
    const Controller::AttendController& attend = Controller::AttendController::I();
    return attend.IsRewarded(attend.Data().Today.Value());
}

void GameFieldPlayer::SetDisplayInfo() { Data::ProfileInfo::SetDisplayInfo(); }

}  // namespace Game
