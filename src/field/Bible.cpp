/*
 * Runs a unit that stands at its spawn point and takes hits until its stats report it dead. Awake
 * builds the stats and registers the unit, Spawn makes it attackable, and Attacked leads to Die,
 * which reports the failed run and hands the object back. Level changes only raise a flag, which
 * Update turns into a recalculation.
 */
#include "field/Bible.h"

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "field/FieldManager.h"
#include "field/HitFeedback.h"
#include "field/TargetSelectors.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace Fight::Units {

Bible::Bible() = default;
Bible::~Bible() = default;

void Bible::Awake() {
    Managers::Manager::Bible = this;
    Logics::Roster().bible = this;
    stat_ = std::make_unique<Stats::BibleStat>(&gameObject());
    damagePosition_ = gameObject().FindInChildren("DamagePosition", true);
    stat_->WhenBibleLevelChanged();
}

void Bible::OnEnable() {
    levelWatch_ = Data::LiveRow<Data::DbUserLevel>("DbUserLevel")
                      .BibleLevel.ValueChanged.Subscribe(
                          [this](Data::DbFieldBase&, const Data::DbEventArgs&) { levelChanged_ = true; });
    // Changes made while the unit was disabled went unheard, so each enabling asks for a
    // recalculation.
    levelChanged_ = true;
}

void Bible::OnDisable() { levelWatch_.Reset(); }

void Bible::Update() {
    if (!levelChanged_) return;
    // Several changes before one Update cost a single recalculation.
    levelChanged_ = false;
    stat_->WhenBibleLevelChanged();
}

void Bible::OnDestroy() {
    // Another instance may have registered since, and its entry must stay.
    if (Logics::Roster().bible == this) Logics::Roster().bible = nullptr;
}

void Bible::Spawn(float posX, float posY) {
    state_ = BibleState::Idle;
    originalPosition_ = {posX, posY, 0};
    transform().SetPosition(originalPosition_);
}

engine::Vector3 Bible::Position() const { return transform().position(); }

void Bible::Attacked(const platform::BigInteger& attack, Define::AttackType) {
    // Ignoring hits after death keeps Die from running twice for one Spawn.
    if (state_ == BibleState::Die) return;
    if (HitFeedback::HitEffect(Position() + engine::Vector3{0, 0.4f, 0})) {
        engine::GameObject* numberAt = damagePosition_.Get();
        HitFeedback::DamageNumber(attack, numberAt ? numberAt->transform().position() : Position(), false,
                                  Define::AttackType::Normal);
        HitFeedback::ShakeBody(gameObject(), originalPosition_);
    }
    // Damage counts whether or not the hit effect was shown.
    if (stat_->Attacked(attack)) Die();
}

void Bible::Die() {
    // Set first, so IsValid is already false while GameOver runs.
    state_ = BibleState::Die;
    if (Managers::Game::FieldManager* field = Logics::Roster().field) {
        field->GameOver(Utils::GameOverType::DungeonFail, static_cast<int>(kFailRestartDelay), Data::FieldType::Pet);
    }
    UseDone();
}

void Bible::UseDone() { Managers::Manager::Resource()->Destroy(&gameObject()); }

}  // namespace Fight::Units
