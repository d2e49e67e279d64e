/*
 * Runs a hero's skill from its table row: checks for a target, creates the effect object and works
 * through the row's steps. UseSkill feeds Handle, which picks an action for each step; the action
 * reaches monsters through DoToMonster, at once or from a callback on the hero's animation, on the
 * effect or in a scheduled routine. Live effects sit in effect_ under their skill id, while
 * callbacks hold handles to them, since an effect may end first. ClearAll ends them and raises
 * shouldClear_, which hits waiting on the hero's animation test until the next UseSkill lowers it.
 */
#include "field/SkillManager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Transform.h"
#include "field/FieldGeometry.h"
#include "field/FieldManager.h"
#include "field/Monster.h"
#include "field/CameraController.h"
#include "field/SkillCaster.h"
#include "field/SkillEffect.h"
#include "field/SkillRules.h"
#include "field/SpriteColorSetter.h"
#include "field/TargetSelectors.h"

namespace Managers::Game {
namespace {

using Data::EffectPositionType;
using Data::HitTimingType;
using Data::SkillType;
using engine::Vector3;
using Fight::Units::Monster;
using SkillEffects::SkillEffect;
using EffectHandle = engine::Handle<SkillEffect>;

// Passed as the search range where the nearest monster counts however far away it is.
constexpr float kNoLimit = std::numeric_limits<float>::max();
// Where a DotAttack aimed along the hero's direction looks for its monster.
constexpr float kDirectionNearest = 0.2f;

// Compares the squared length, so a vector shorter than 0.00001 counts as zero. DotRoutine reads
// such a result as "no position to follow".
bool IsZero(Vector3 v) { return v.SqrMagnitude() < 1e-10f; }

// For steps that cannot go on without a hero. Code that may run later, such as Strike and the end
// of DotRoutine, asks Fight::SkillCaster() itself and copes with null instead of throwing.
Fight::ISkillCaster& Hero() {
    Fight::ISkillCaster* hero = Fight::SkillCaster();
    if (!hero) throw std::logic_error("SkillManager: the field has no hero");
    return *hero;
}

// Gives null both for a null pointer and for another kind of IMonster, so callers treat the two
// alike as "no monster".
Monster* AsMonster(Fight::IMonster* monster) { return dynamic_cast<Monster*>(monster); }

// A step with no interval would tick without end within one frame; it strikes once instead.
bool Ticks(const Data::SkillToDo& toDo) { return toDo.interval > 0; }

}  // namespace

// The Attack action on one monster, with the values of the skill that uses it.
struct SkillManager::Strike {
    // Fixed when the skill is used, as the bonus plus ten times the step's attack: bonus 30 and
    // attack 15 give 180. The hero's attack buff is not part of it and is read at the moment of
    // the hit.
    std::int32_t factor = 0;
    bool shake = false;

    // Runs once per monster struck, so each one gets its own critical roll and, with shake set,
    // its own camera shake. Without skill rules nothing happens at all, not even the shake.
    void operator()(Monster& monster) const {
        const Fight::ISkillRules* rules = Fight::SkillRules().Get();
        if (!rules) return;
        // Asked once and kept, so that the damage and the attack type shown for it agree on
        // whether the hit was critical.
        const bool critical = rules->IsCritical();
        const Fight::ISkillCaster* hero = Fight::SkillCaster();
        const platform::BigInteger damage = rules->SkillAttack(critical, factor, hero ? hero->CurrentAttackBuff() : 0);
        monster.Attacked(damage, critical ? Define::AttackType::SkillCritical : Define::AttackType::Skill);
        if (!shake) return;
        if (Fight::CameraController* camera = Fight::CameraController::I()) camera->Shake(kShakePower);
    }
};

SkillManager::SkillManager(engine::Scheduler& scheduler) : scheduler_(scheduler) {}

// Every routine here is started with life_, which outlives this object through them; the flag
// marks that the manager their bodies use is gone.
SkillManager::~SkillManager() { life_->alive = false; }

FieldManager* SkillManager::Field() const { return Fight::Logics::Roster().field; }

Vector3 SkillManager::HeroPosition() const { return Hero().Position(); }

// An unknown id throws and a skill without a target returns {false, false}, both before any state
// changes, so a refused skill starts no delay, sound or effect. Once past those checks the result
// is {true, true}, even if a step later finds no monster.
std::pair<bool, bool> SkillManager::UseSkill(int skillId) {
    const Data::DbSkill* row = Data::DbSkill::Get(skillId);
    if (!row) throw std::out_of_range("SkillManager: no skill " + std::to_string(skillId));
    if (!HaveMonster(row->Target)) return {false, false};
    isSkillDelay_ = true;
    scheduler_.Start(SkillDelay(row->Delay), FieldManager::kRunTag, life_);
    Fight::ISkillCaster& hero = Hero();
    if (row->Grade > kDimAbove) {
        DimMap();
        hero.ShowBubble(Utils::LocalString::Get(row->NameId));
    }
    // Must come before Handle: a DotAttack with immediate timing tests this flag at once, and one
    // left raised by an earlier ClearAll would end the new effect instead of starting its ticks.
    shouldClear_ = false;
    if (auto* sound = Manager::Sound()) sound->PlaySFX(row->Sound);
    EffectPtr effect = MakeSkillEffect(row->Id, row->EffectPrefab);
    hero.DoSkill(row->Animation, static_cast<float>(row->HitTiming));
    const Fight::ISkillRules* rules = Fight::SkillRules().Get();
    Handle(row->ToDos, row->Target, row->HitTiming, row->EffectPosition, effect, rules ? rules->Bonus(row->Id) : 0,
           row->ShakeOnHit);
    return {true, true};
}

// Counts from the use of the skill, whether or not its effect is still running. The flag drops
// before the skill bar is told, so that a bar that asks for the next skill right away finds the
// delay over.
engine::Routine SkillManager::SkillDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    isSkillDelay_ = false;
    Fight::SkillBar().Call(&Fight::ISkillBar::ASkillUseDone);
}

// Purely visual: without a field or a map the skill goes on undimmed. GetOrAddComponent lets
// repeated dims share one colour setter on the map.
void SkillManager::DimMap() {
    FieldManager* field = Field();
    engine::GameObject* map = field ? field->CurrentMap() : nullptr;
    if (!map) return;
    map->GetOrAddComponent<Fight::SpriteColorSetter>()->FadeToColor(Define::Color808080, engine::Color::White(),
                                                                      kDimSeconds, kDimSeconds);
}

// Handle and its steps use the result unchecked, so every path has to yield an effect: a missing
// template becomes an empty object, and an object without a SkillEffect gets the plain one. Only a
// missing resource manager throws.
SkillManager::EffectPtr SkillManager::MakeSkillEffect(int skillId, const std::string& effectTemplate) {
    Base::ResourceManager* resource = Manager::Resource();
    if (!resource) throw std::logic_error("SkillManager: no resource manager");
    engine::Transform* parent = Manager::EffectParent();
    const std::string path = kEffectFolder + effectTemplate;
    engine::GameObject* go = resource->Instantiate(path, 1, parent ? &parent->gameObject() : nullptr);
    if (!go) {
        // The skill still works, unseen.
        engine::Log::Error("SkillManager: no effect template \"", path, "\"");
        go = engine::GameObject::Create(effectTemplate, parent ? &parent->gameObject() : nullptr);
    }
    SkillEffect* effect = go->GetComponent<SkillEffect>();
    if (!effect) effect = go->AddComponent<SkillEffect>();
    // The table's key: an effect that ends removes its entry by this id.
    effect->effectId = skillId;
    // One live effect per skill id: using a skill again ends its previous effect. That happens
    // before the new entry is written, so when the old effect calls RemoveMe it erases its own
    // entry and not the new one.
    if (const auto old = effect_.find(skillId); old != effect_.end()) {
        // An old entry whose object went back to its pool another way may be this very object.
        if (SkillEffect* previous = old->second.Get(); previous && previous != effect) previous->WhenSkillEnd(true);
    }
    effect_[skillId] = effect;
    return effect;
}

// The id alone is not enough. The copies made by TargetAttack are not in the table but may carry
// the same id, and an effect may end after a newer one took its place; comparing the object keeps
// either from erasing an entry that is not its own.
void SkillManager::RemoveMe(int effectId, const SkillEffect& effect) {
    const auto found = effect_.find(effectId);
    if (found != effect_.end() && found->second.Get() == &effect) effect_.erase(found);
}

// Null both when the skill has no entry and when the entry's object no longer exists.
SkillManager::EffectPtr SkillManager::EffectOf(int skillId) const {
    const auto found = effect_.find(skillId);
    return found == effect_.end() ? nullptr : found->second.Get();
}

void SkillManager::ClearAll() {
    shouldClear_ = true;
    // The table is emptied before the effects end, because an ending effect calls back into
    // RemoveMe, and erasing from the map being walked would break the loop. RemoveMe then finds
    // nothing to erase.
    auto effects = std::move(effect_);
    effect_.clear();
    for (auto& [id, effect] : effects) {
        if (SkillEffect* live = effect.Get()) live->WhenSkillEnd(false);
    }
    isSkillDelay_ = false;
}

// Steps run in table order on one shared effect, and the order matters: Gather stores the point in
// randomPosition_ that a later Attack with Random placement uses. The hit timing applies to Attack
// and DotAttack; the other kinds of step keep a timing of their own.
void SkillManager::Handle(const std::vector<Data::SkillToDo>& toDos, const Data::SkillTarget& target,
                          HitTimingType hitTiming, EffectPositionType effectPosition, EffectPtr effect, int bonus,
                          bool isShakeOnHit) {
    for (const Data::SkillToDo& toDo : toDos) {
        const MonsterAction strike = Strike{bonus + toDo.attack * 10, isShakeOnHit};
        const EffectHandle handle(effect);
        switch (toDo.type) {
            case SkillType::Attack: {
                bool stop = false;
                Place(effectPosition, effect, stop);
                // Place has already ended the effect, so the remaining steps are dropped with it.
                if (stop) return;
                Attack(toDo, target, hitTiming, effectPosition, effect, strike);
                break;
            }
            case SkillType::DotAttack: DotAttack(toDo, target, hitTiming, effectPosition, effect, strike); break;
            case SkillType::Stun:
                // The target is copied and the effect held by handle, since this runs when the
                // effect hits. The monsters are chosen then, not when the skill is used.
                effect->SetHitAction([this, target, handle, time = toDo.time] {
                    DoToMonster(target, [time](Monster& monster) { monster.Stun(time); }, handle.Get(), {});
                });
                break;
            case SkillType::Push:
                scheduler_.Start(PushRoutine(toDo, target, handle), FieldManager::kRunTag, life_);
                break;
            case SkillType::Gather: {
                // Acts at once: the effect moves to the point and the monsters in reach are pulled
                // there and stunned within this call.
                randomPosition_ = GetRandomPosition(toDo.distance);
                effect->SetPosition(randomPosition_);
                const Vector3 point = randomPosition_;
                DoToMonster(target,
                            [point, time = toDo.time](Monster& monster) {
                                monster.Gather(point);
                                monster.Stun(time);
                            },
                            effect, {});
                break;
            }
            case SkillType::TargetAttack: TargetAttack(target, effect, strike); break;
            case SkillType::Heal:
            case SkillType::AttackBuff: break;
        }
    }
}

// Sets stop after ending the effect when Target or Mix finds no monster to aim at. PlayerDirection
// leaves the effect where it is, and Random relies on a point stored earlier by a Gather step.
void SkillManager::Place(EffectPositionType effectPosition, EffectPtr effect, bool& stop) {
    const Vector3 hero = HeroPosition();
    switch (effectPosition) {
        case EffectPositionType::Player: effect->SetPosition(hero); return;
        case EffectPositionType::PlayerDirection: return;
        case EffectPositionType::Random: effect->SetPosition(randomPosition_); return;
        case EffectPositionType::Target:
        case EffectPositionType::Mix: {
            FieldManager* field = Field();
            Monster* nearest =
                field ? AsMonster(field->GetNearestMonster(hero, MonsterTable::kNearest, kNoLimit)) : nullptr;
            if (!nearest) {
                effect->WhenSkillEnd(true);
                stop = true;
                return;
            }
            const Vector3 aim = nearest->TargetingTransform().position();
            if (effectPosition == EffectPositionType::Target) {
                effect->SetPosition(aim);
            } else {
                effect->SetPosition(hero, aim);
            }
            return;
        }
    }
}

void SkillManager::Attack(const Data::SkillToDo&, const Data::SkillTarget& target, HitTimingType hitTiming,
                          EffectPositionType effectPosition, EffectPtr effect, const MonsterAction& strike) {
    const EffectHandle handle(effect);
    // Tolerates an effect that has already gone: DoToMonster takes null and measures from the hero
    // where it would have used the effect's position.
    auto strikeNow = [this, target, handle, strike] { DoToMonster(target, strike, handle.Get(), {}); };
    // A hit timed on the hero's animation after a game over ends its effect instead.
    auto cleared = [this, handle] {
        if (!shouldClear_) return false;
        if (SkillEffect* live = handle.Get()) live->WhenSkillEnd(false);
        return true;
    };
    switch (hitTiming) {
        case HitTimingType::Immediate:
            effect->Skill();
            strikeNow();
            return;
        case HitTimingType::InEffect:
            effect->Skill();
            effect->SetHitAction(strikeNow);
            return;
        case HitTimingType::InAnimation:
            Hero().SetHitAction([handle, strikeNow, cleared] {
                if (cleared()) return;
                // The strike does not depend on the look: if the effect ended before the
                // animation's hit, the monsters are still struck.
                if (SkillEffect* live = handle.Get()) live->Skill();
                strikeNow();
            });
            return;
        case HitTimingType::StartInAnimationHitInEffect:
            // Set before the hero's animation can start Skill, so an effect that hits inside Skill
            // already has its strike. If the effect is gone by then, nothing is struck, because
            // the strike belongs to it.
            effect->SetHitAction(strikeNow);
            Hero().SetHitAction([this, target, handle, effectPosition, cleared] {
                if (cleared()) return;
                SkillEffect* live = handle.Get();
                if (!live) return;
                if (effectPosition == EffectPositionType::Mix) {
                    // One placement per chosen monster, so that an effect can send one projectile each.
                    DoToMonster(
                        target,
                        [handle](Monster& monster) {
                            // Looked up again for each monster, as the effect may vanish between
                            // two placements.
                            if (SkillEffect* placed = handle.Get())
                                placed->SetPosition(monster.TargetingTransform().position());
                        },
                        live, live->GetReferencePosition());
                }
                live->Skill();
            });
            return;
    }
}

void SkillManager::DotAttack(const Data::SkillToDo& toDo, const Data::SkillTarget& target, HitTimingType hitTiming,
                             EffectPositionType effectPosition, EffectPtr effect, const MonsterAction& strike) {
    Vector3 reference;
    switch (effectPosition) {
        case EffectPositionType::Player: effect->SetPosition(HeroPosition()); break;
        case EffectPositionType::PlayerDirection: {
            const Vector3 hero = HeroPosition();
            FieldManager* field = Field();
            // With no monster alive there is nothing to aim at: no placement, and the strip finds its own.
            if (Monster* nearest =
                    field ? AsMonster(field->GetNearestMonster(hero, kDirectionNearest, kNoLimit)) : nullptr) {
                effect->SetPosition(hero, nearest->TargetingTransform().position());
                // The field gets the monster's own position as the direction of the strip, while
                // the effect is aimed at its targeting point.
                reference = nearest->Position();
            }
            break;
        }
        case EffectPositionType::Random: {
            const Vector3 point = GetRandomPosition(2);
            effect->SetPosition(point);
            reference = point;
            break;
        }
        case EffectPositionType::Target:
        case EffectPositionType::Mix: break;
    }
    const EffectHandle handle(effect);
    const Vector3 routineReference = effectPosition == EffectPositionType::PlayerDirection ? reference : Vector3();
    // Everything is captured by value because this may run from the hero's animation or the
    // effect's hit, long after DotAttack has returned.
    auto start = [this, toDo, target, effectPosition, handle, routineReference, strike] {
        if (shouldClear_) {
            if (SkillEffect* live = handle.Get()) live->WhenSkillEnd(false);
            return;
        }
        scheduler_.Start(DotRoutine(toDo, target, effectPosition, handle, routineReference, strike),
                         FieldManager::kRunTag, life_);
    };
    switch (hitTiming) {
        case HitTimingType::Immediate: start(); break;
        case HitTimingType::InEffect: effect->SetHitAction(start); break;
        case HitTimingType::InAnimation: Hero().SetHitAction(start); break;
        case HitTimingType::StartInAnimationHitInEffect: return;
    }
    // Comes after the hit action is set, so a hit inside Skill finds it. With InAnimation timing
    // the look starts now and only the ticks wait for the hero.
    effect->Skill();
}

// The parameters are taken by value because a coroutine outlives its caller's arguments:
// references to the step or the strike could dangle after the first wait.
engine::Routine SkillManager::DotRoutine(Data::SkillToDo toDo, Data::SkillTarget target,
                                         EffectPositionType effectPosition, EffectHandle effect, Vector3 reference,
                                         MonsterAction strike) {
    float elapsed = 0;
    while (elapsed < toDo.time) {
        // Counted before the strike, so the first tick lands as the routine starts. Time 3 with
        // interval 1 strikes at 0, 1 and 2 and ends at 3; time 2.5 also strikes three times, but
        // the third brings elapsed to 3, past the limit, and the routine ends right there without
        // a last wait. A time of 0 strikes nothing and goes straight to the ending.
        elapsed += Ticks(toDo) ? toDo.interval : toDo.time;
        const Vector3 struck = DoToMonster(target, strike, effect.Get(), reference);
        // With Target placement the effect follows the position the field reports; a zero vector,
        // as returned after a game over, leaves it where it was.
        if (effectPosition == EffectPositionType::Target && !IsZero(struck)) {
            if (SkillEffect* live = effect.Get()) live->SetPosition(struck);
        }
        if (elapsed > toDo.time) break;
        co_await engine::WaitForSeconds(toDo.interval);
    }
    if (Fight::ISkillCaster* hero = Fight::SkillCaster()) hero->Idle();
    if (SkillEffect* live = effect.Get()) live->WhenSkillEnd(true);
}

// After the delay it pushes once per interval: delay 0.2, time 1 and interval 0.5 push at 0.2 and
// 0.7. Unlike DotRoutine it neither ends the effect nor returns the hero to idle.
engine::Routine SkillManager::PushRoutine(Data::SkillToDo toDo, Data::SkillTarget target, EffectHandle effect) {
    co_await engine::WaitForSeconds(toDo.delay);
    float elapsed = 0;
    while (elapsed < toDo.time) {
        elapsed += Ticks(toDo) ? toDo.interval : toDo.time;
        DoToMonster(target, [distance = toDo.distance](Monster& monster) { monster.Pushed(distance); }, effect.Get(),
                    {});
        co_await engine::WaitForSeconds(toDo.interval);
    }
}

// The shared effect serves as the pattern: each monster gets its own copy that carries the strike
// to it, and the original ends once the copies are sent. The original's object name has to match
// its template, as the path is built from it.
void SkillManager::TargetAttack(const Data::SkillTarget& target, EffectPtr effect, const MonsterAction& strike) {
    const std::string path = kEffectFolder + effect->gameObject().Name();
    DoToMonster(target,
                [this, path, strike](Monster& monster) {
                    Base::ResourceManager* resource = Manager::Resource();
                    engine::Transform* parent = Manager::EffectParent();
                    engine::GameObject* go =
                        resource ? resource->Instantiate(path, 1, parent ? &parent->gameObject() : nullptr) : nullptr;
                    SkillEffect* copy = go ? go->GetComponent<SkillEffect>() : nullptr;
                    if (!copy) {
                        // No look of its own: the strike lands at once.
                        strike(monster);
                        return;
                    }
                    // The monster may be struck down, or its object reused, before the copy arrives.
                    copy->SetHitAction([strike, target = engine::Handle<Monster>(&monster), id = monster.Id()] {
                        Monster* live = target.Get();
                        if (live && live->Id() == id && !live->IsDead()) strike(*live);
                    });
                    copy->SetPosition(monster.TargetingTransform(), HeroPosition());
                    copy->Skill();
                },
                effect, {});
    effect->WhenSkillEnd(true);
}

// The single way to the monsters: picks them by the target's range kind and runs the action on
// each. Without a field or after a game over it does nothing and returns a zero vector. The
// reference matters to the Straight kind alone, and the effect to a Range measured from the
// effect.
Vector3 SkillManager::DoToMonster(const Data::SkillTarget& target, const MonsterAction& toDo, EffectPtr effect,
                                  Vector3 reference) {
    FieldManager* field = Field();
    if (!field || field->IsGameOver()) return {};
    const auto each = [&toDo](Fight::IMonster& monster) {
        if (Monster* unit = AsMonster(&monster)) toDo(*unit);
    };
    switch (target.targetRange) {
        case Data::TargetRangeType::Straight:
            return field->ForEachMonstersInStraight(target.rangeFromPlayer, target.rangeFromBase, reference, each);
        case Data::TargetRangeType::Number: return field->ForEachNearestMonsters(target.targetCount, each);
        case Data::TargetRangeType::Range:
            if (target.targetBase == Data::TargetBaseType::Effect) {
                // An effect that has ended no longer has a position, so the range is measured from
                // the hero instead.
                const Vector3 base = effect ? effect->transform().position() : HeroPosition();
                return field->Monsters().ForEachMonstersInRange(target.rangeFromBase, base, target.targetCount, each);
            }
            return field->ForEachMonstersInRange(target.rangeFromBase, target.targetBase, target.targetCount, each);
    }
    return {};
}

// The check before a skill is used, when no effect exists yet: a Range based on anything but the
// player is therefore tested by its reach from the player. Straight has its own reach for this
// test, rangeFromPlayerExtra, apart from the one its strike uses.
bool SkillManager::HaveMonster(const Data::SkillTarget& target) const {
    const FieldManager* field = Field();
    if (!field) return false;
    switch (target.targetRange) {
        case Data::TargetRangeType::Range:
            return field->HaveMonsterInRange(
                target.targetBase == Data::TargetBaseType::Player ? target.rangeFromBase : target.rangeFromPlayer);
        case Data::TargetRangeType::Number: return field->HaveMonsterInRange(target.rangeFromPlayer);
        case Data::TargetRangeType::Straight:
            return field->HaveMonsterInStraight(target.rangeFromPlayerExtra, target.rangeFromBase);
    }
    return true;
}

// Nothing here is random: the point lies the given range from the hero towards the nearest
// monster, passed through GetInnerDiff. With the hero at (1, 1), a monster at (4, 5) and range 2,
// the direction is (0.6, 0.8) and the offset handed over (1.2, 1.6). With no monster it is the
// hero's own position.
Vector3 SkillManager::GetRandomPosition(float range) const {
    const Vector3 hero = HeroPosition();
    const FieldManager* field = Field();
    Monster* nearest = field ? AsMonster(field->GetNearestMonster(hero, MonsterTable::kNearest, kNoLimit)) : nullptr;
    if (!nearest) return hero;
    Vector3 direction = nearest->TargetingTransform().position() - hero;
    direction.z = 0;
    const float length = std::sqrt(direction.SqrMagnitude());
    // A monster right on the hero gives no direction; the zero vector avoids dividing by a length
    // of zero.
    direction = length <= 1e-5f ? Vector3() : direction * (1 / length);
    return hero + FieldGeometry::GetInnerDiff(direction * range, hero);
}

}  // namespace Managers::Game
