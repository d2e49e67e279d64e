/*
 * Drives the training ground's HUD: time and damage come in through two watchers, and damage
 * raises the level, logs and throws rewards and marks a new best. OnEnable resets the state of a
 * run, and RefreshDamage then walks curLevel_ up the level table while nextLevelDamage_ holds the
 * threshold to beat. prevLevel_ marks how far rewards have been thrown, so ThrowRewards deals with
 * the levels between the two. The stored best level and best damage are only read here.
 */
#include "ui/hud/main/UI_MainStage_Training.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/AnimationEventSetter.h"
#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbStageBase.h"
#include "data/DbTrainingGroundLevel.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "field/FieldManager.h"
#include "field/IMonster.h"
#include "field/Player.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "ui/hud/main/UI_TrainingGroundCount.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPlay.h"

namespace UIs {
namespace {

using platform::BigInteger;

Utils::Seam<ITrainingScreens> g_screens("UIs::UI_MainStage_Training::Screens");

Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }

// Levels start at 1 and the caller must stay within the table; a missing row throws, since a
// returned reference has no way to say "none".
const BigInteger& LevelDamage(int level) {
    const Data::DbTrainingGroundLevel* row = Data::DbTrainingGroundLevel::Get(level);
    if (!row) throw std::out_of_range("DbTrainingGroundLevel has no level " + std::to_string(level));
    return row->Damage;
}

std::string Format(int textId, int value) {
    return Utils::FormatText(Utils::LocalString::Get(textId), std::to_string(value));
}

}  // namespace

Utils::Seam<ITrainingScreens>& UI_MainStage_Training::Screens() { return g_screens; }

engine::ScreenDecl UI_MainStage_Training::Declaration() {
    return UIBases::DeclareScreen<UI_MainStage_Training>(Managers::Base::UIManager::kSceneFolder);
}

UI_MainStage_Training* UI_MainStage_Training::Show() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    return ui ? ui->ShowSceneUI<UI_MainStage_Training>() : nullptr;
}

// Closes the count-down too, which RefreshTime opens as a layer of its own.
void UI_MainStage_Training::Close() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    if (!ui) return;
    if (auto* hud = ui->GetSceneUI<UI_MainStage_Training>()) ui->CloseSceneUI(hud);
    if (auto* count = ui->GetSceneUI<UI_TrainingGroundCount>()) ui->CloseSceneUI(count);
}

bool UI_MainStage_Training::Init() {
    if (!UI_Scene::Init()) return false;
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    BindAll(Bindings{});
    Utils::Extension::BindEvent(Get<engine::GameObject>(Objects::B_RewardInfo), Functions::TrueCondition,
                                [](auto&) { Screens().Call(&ITrainingScreens::ShowRewardPopup); });
    const Data::DbStageBase* training = Data::DbStageBase::Get(Data::StageType::Training);
    // Without a row the limit is 0, and RefreshTime then shows an empty bar instead of dividing by
    // it.
    timeLimit_ = training ? static_cast<float>(training->TimeLimit) : 0.f;
    const engine::Handle<UI_MainStage_Training> self(this);
    Utils::EventsManager::Config time;
    time.handler = [self] {
        if (self) self->RefreshTime();
    };
    time.updatedField.emplace_back(&Controller::PlayController::Data().TimeLimit);
    timeManager_ = std::make_unique<Utils::EventsManager>(this, std::move(time));
    Utils::EventsManager::Config damage;
    damage.handler = [self] {
        if (self) self->RefreshDamage();
    };
    damage.updatedController.emplace_back(&Controller::PlayController::I().damage);
    damageManager_ = std::make_unique<Utils::EventsManager>(this, std::move(damage));
    timeManager_->Reconnect(true);
    damageManager_->Reconnect(true);
    Set();
    return true;
}

// Every show starts a run of its own.
void UI_MainStage_Training::OnEnable() {
    // The run's state is reset before the watchers reconnect, because RefreshDamage works on it.
    // This part also runs when Init has not, as it touches no bound object.
    curLevel_ = 0;
    // Starting from the stored level keeps the throws to levels not reached in earlier runs.
    prevLevel_ = Level().TrainingGroundStage.Value();
    isNewRecord_ = false;
    isMax_ = false;
    giveItemAnimating_ = false;
    if (!isInit_) return;
    timeManager_->Reconnect(true);
    damageManager_->Reconnect(true);
    Set();
    // A punch cut short may have left the figure scaled.
    Get<engine::ui::Text>(Texts::T_CurrentDamageNum)->transform().localScale = engine::Vector3::One();
}

void UI_MainStage_Training::OnDisable() {
    if (!isInit_) return;
    timeManager_->Dispose();
    damageManager_->Dispose();
}

void UI_MainStage_Training::Set() {
    Get<engine::ui::Text>(Texts::T_PreviousDamageNum)->text = Define::AddUnit(Level().MaxTraining.Value(), 3, 2);
    Get<engine::ui::Text>(Texts::T_CurrentDamageNum)->text = "0";
    Get<engine::ui::Text>(Texts::T_NeedDamage)->text = Define::AddUnit(LevelDamage(1), 3, 2);
    SetLevelText();
    RefreshTime();
}

void UI_MainStage_Training::SetLevelText() {
    Get<engine::ui::Text>(Texts::T_Level)->text = Format(kLevelText, curLevel_);
    // At the last level there is no next threshold, so the old one stays.
    if (curLevel_ < Data::DbTrainingGroundLevel::Count()) nextLevelDamage_ = LevelDamage(curLevel_ + 1);
}

void UI_MainStage_Training::RefreshTime() {
    const int left = Controller::PlayController::Data().TimeLimit.Value();
    Get<engine::ui::Text>(Texts::T_Time)->text = Format(kTimeText, left);
    Get<engine::ui::Image>(Images::IMG_TimeProgressBar)
        ->SetFillAmount(timeLimit_ > 0 ? static_cast<float>(left) / timeLimit_ : 0.f);
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    // Once a run: a refresh at the same second finds the count-down already shown.
    if (left != kCountFrom || !ui || ui->GetSceneUI<UI_TrainingGroundCount>()) return;
    if (auto* count = ui->ShowSceneUI<UI_TrainingGroundCount>()) count->Count(kCountFrom, nullptr);
}

void UI_MainStage_Training::RefreshDamage() {
    const BigInteger& damage = Controller::PlayController::I().damage.Value();
    Get<engine::ui::Text>(Texts::T_CurrentDamageNum)->text = Define::AddUnit(damage, 3, 2);
    // One hit can pass several levels: with thresholds 100, 200 and 400, a damage of 250 runs
    // LevelUp twice and stops at level 2. Damage equal to a threshold does not pass it.
    while (!isMax_ && damage > nextLevelDamage_) {
        LevelUp();
        if (Level().TrainingGroundStage.Value() < curLevel_) ReachedFirstTime();
        // LevelUp no longer moves the threshold at the last level, so without this flag the loop
        // would not end.
        if (curLevel_ == Data::DbTrainingGroundLevel::Count()) isMax_ = true;
    }
    // Once a run, so that further hits above the old best do not restart the punch.
    if (!isNewRecord_ && damage > Level().MaxTraining.Value()) {
        isNewRecord_ = true;
        engine::Engine::Current().scheduler().Kill(punch_);
        punch_ = engine::Engine::Current().scheduler().Start(Punch(), {}, Life());
    }
    ShowNextLevel(damage);
}

void UI_MainStage_Training::LevelUp() {
    // Raised first, as SetLevelText looks up the threshold that follows the new level.
    ++curLevel_;
    SetLevelText();
    PlayLevelUpParticle();
}

void UI_MainStage_Training::ReachedFirstTime() {
    const Data::DbTrainingGroundReward* reward = Data::DbTrainingGroundReward::Get(curLevel_);
    // The log entry does not depend on the throw: it is made even when there is no target to throw
    // from.
    if (reward) {
        Screens().Call(&ITrainingScreens::AddRewardLog, reward->RewardType,
                       static_cast<std::int64_t>(reward->RewardCount), reward->RewardId);
    }
    Managers::Game::FieldManager* field = Managers::Manager::Field();
    Fight::IMonster* target = field ? field->Monsters().GetFirst() : nullptr;
    // A throw under way is not started again: its ThrowRewards runs up to the curLevel_ of that
    // moment and so takes in levels reached meanwhile. With no target prevLevel_ stays put, and a
    // later throw in the run catches up.
    if (!target || giveItemAnimating_) return;
    giveItemAnimating_ = true;
    auto* body = dynamic_cast<engine::Component*>(target);
    engine::Animator* animator = body ? body->gameObject().GetComponentInChildren<engine::Animator>() : nullptr;
    if (!animator || !animator->HasState(kGiveItemTrigger)) {
        // A target without the throw animation throws at once.
        ThrowRewards();
        return;
    }
    const engine::Handle<UI_MainStage_Training> self(this);
    // The action is in place before the trigger, so the animation's event finds it. The handle
    // covers an event that arrives after the HUD is gone.
    animator->gameObject().GetOrAddComponent<Features::AnimationEventSetter>()->SetAction([self] {
        if (self) self->ThrowRewards();
    });
    animator->SetTrigger(kGiveItemTrigger);
}

int UI_MainStage_Training::ThrowCount(const Data::DbTrainingGroundReward& reward, int levelsThrown) {
    if (reward.RewardCount < kLongThrowBelow) return kShortThrowItems;
    // Levels thrown together share the budget by whole division. With more levels than
    // kThrowBudget the share is 0, and ThrowRewards skips the throw.
    const int budget = levelsThrown > 0 ? kThrowBudget / levelsThrown : 0;
    const int low = std::min(kShortThrowItems, budget);
    const int high = std::min(kMaxThrowItems, budget);
    // When the share squeezes low and high together, low is the count and no random draw is made.
    return low >= high ? low : engine::Random::Shared().Range(low, high);
}

void UI_MainStage_Training::ThrowRewards() {
    const int levels = curLevel_ - prevLevel_;
    // With prevLevel_ 3 and curLevel_ 5 this throws for levels 4 and 5, and the budget is split by
    // two.
    for (int level = prevLevel_ + 1; level <= curLevel_; ++level) {
        const Data::DbTrainingGroundReward* reward = Data::DbTrainingGroundReward::Get(level);
        if (!reward) continue;
        const int count = ThrowCount(*reward, levels);
        if (count <= 0) continue;
        Screens().Call(&ITrainingScreens::ThrowRewardItems, *reward, count, reward->RewardCount < kLongThrowBelow);
    }
    // Moving the mark up keeps a level from being thrown twice; clearing the flag below lets the
    // next throw start.
    prevLevel_ = curLevel_;
    giveItemAnimating_ = false;
}

// Past the last level nothing more is needed: no figure left, the bar empty.
void UI_MainStage_Training::ShowNextLevel(const BigInteger& damage) {
    auto* need = Get<engine::ui::Text>(Texts::T_NeedDamage);
    auto* progress = Get<engine::ui::Image>(Images::IMG_GreenProgress);
    if (curLevel_ >= Data::DbTrainingGroundLevel::Count()) {
        need->text = Define::AddUnit(BigInteger(0), 3, 2);
        progress->SetFillAmount(0);
        return;
    }
    // With prev 100, next 200 and a damage of 150, 50 is still needed and the bar is half full; it
    // empties as damage grows. Damage equal to next needs 0 more, yet the level comes only above
    // it.
    const BigInteger& next = LevelDamage(curLevel_ + 1);
    const BigInteger prev = curLevel_ > 0 ? LevelDamage(curLevel_) : BigInteger(1);
    need->text = Define::AddUnit(next - damage, 3, 2);
    const double span = static_cast<double>(next - prev);
    // Two equal thresholds give a span of 0 and count as done. Before the first level prev is 1,
    // so with next at 100 a damage of 0 makes done slightly negative, and the clamp holds the bar
    // at full.
    const double done = span != 0 ? static_cast<double>(damage - prev) / span : 1.0;
    progress->SetFillAmount(std::clamp(static_cast<float>(1.0 - done), 0.f, 1.f));
}

// The new best's punch: the figure swells by half and settles in a few shrinking swings.
engine::Routine UI_MainStage_Training::Punch() {
    engine::Transform& figure = Get<engine::ui::Text>(Texts::T_CurrentDamageNum)->transform();
    const double start = engine::Time::time();
    // Time is measured from the start and not summed by frame, so the length of the punch does not
    // drift with the frame rate.
    for (double t = 0; t < kPunchSeconds; t = engine::Time::time() - start) {
        const double phase = t / kPunchSeconds;
        // The sine swings the figure out and in by turns, kPunchVibrations half-swings in all,
        // while 1 - phase shrinks each one towards zero.
        const auto swing =
            static_cast<float>(kPunch * (1 - phase) * std::sin(phase * kPunchVibrations * std::numbers::pi));
        figure.localScale = {1 + swing, 1 + swing, 1 + swing};
        co_await engine::WaitForSeconds{0};
    }
    // The last frame inside the loop may still hold a small swing, so the scale is set back
    // exactly.
    figure.localScale = engine::Vector3::One();
}

void UI_MainStage_Training::PlayLevelUpParticle() {
    Fight::Units::Player* hero = Managers::Manager::Player.Get();
    Managers::Base::ResourceManager* resources = Managers::Manager::Resource();
    // Without a hero or resources only the effect is skipped; LevelUp has already raised the
    // level. A hit that passes three levels comes through here three times.
    if (!hero || !resources) return;
    engine::GameObject* effect = resources->InstantiateParticle(kLevelUpParticle, 1, &hero->Root().gameObject());
    if (!effect) return;
    effect->transform().localPosition = {0, 0, 0};
    effect->transform().localScale = {kLevelUpParticleScale, kLevelUpParticleScale, kLevelUpParticleScale};
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Restart(true);
}

}  // namespace UIs
