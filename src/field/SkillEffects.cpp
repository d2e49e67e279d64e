/*
 * Moves, times and strikes for the individual skill effects, and registers their classes by name.
 * A use runs from a SetPosition form, which places the effect and may turn the hero, to Skill,
 * which starts the visuals; a timer, a tween or an animation callback then carries it on to its
 * hit or its end. Several effects lend their start child to another parent while they run, so
 * their WhenSkillEnd takes it back before the base end hands the object over. Timed steps share
 * the base's single pending call, so the last After wins, and tweens are stopped through the
 * target they were registered with.
 */
#include "field/SkillEffects.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SoundTypes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/template/ComponentRegistry.h"
#include "field/FieldManager.h"
#include "field/SkillCaster.h"
#include "field/TargetSelectors.h"

namespace SkillEffects {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tornado loop's own clip.
constexpr const char* kLoopClip = "Skill";

engine::TweenManager& Tweens() { return engine::Engine::Current().tweens(); }

// Effects start when the skill says so, never when their object is taken from the pool.
void HoldParticles(GameObject& root) {
    for (auto* system : root.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->playOnAwake = false;
        system->Stop(false, true);
    }
}

// The factor is not clamped: 0 gives a, 1 gives b, and values outside that range run past the
// ends.
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// A tween of the object's world position along a straight line, or an arc of the given height.
void Travel(GameObject& object, Vector3 from, Vector3 to, float seconds, float jump = 0) {
    engine::Handle<GameObject> target(&object);
    // The getter and the setter share this value, which lives as long as the tween's callbacks do.
    auto progress = std::make_shared<float>(0.0f);
    Tweens()
        .To([progress] { return *progress; },
            [progress, target, from, to, jump](float t) {
                *progress = t;
                // The object can be gone before the tween finishes; the handle then reads as empty
                // and the step does nothing.
                if (!target) return;
                Vector3 at = Lerp(from, to, t);
                // The parabola is zero at both ends and reaches the full height halfway. With a
                // jump of 1, t = 0.25 adds 0.75, t = 0.5 adds 1 and t = 1 adds 0.
                at.y += jump * 4 * t * (1 - t);
                target->transform().SetPosition(at);
            },
            1, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(&object);
}

void Grow(GameObject& object, Vector3 from, Vector3 to, float seconds) {
    engine::Handle<GameObject> target(&object);
    auto progress = std::make_shared<float>(0.0f);
    Tweens()
        .To([progress] { return *progress; },
            [progress, target, from, to](float t) {
                *progress = t;
                if (target) target->transform().localScale = Lerp(from, to, t);
            },
            1, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(&object.transform());
}

bool NearestLiesLeft(Vector3 of) {
    const Managers::Game::FieldManager* field = Fight::Logics::Roster().field;
    const Fight::IMonster* nearest =
        field ? field->GetNearestMonster(of, Managers::Game::MonsterTable::kNearest, std::numeric_limits<float>::max())
              : nullptr;
    // Without a field or a monster, or with the monster at the same x, the answer is false, which
    // callers treat as facing right.
    return nearest && nearest->Position().x < of.x;
}

// Replaces the whole local scale, so any size the object had before is lost along with its old
// facing.
void Face(GameObject& object, bool left) { object.transform().localScale = left ? Vector3{-1, 1, 1} : Vector3::One(); }

template <class T>
void RegisterEffect(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name);
}

}  // namespace

// Each string is the name the registry knows the class by, so a new effect class needs its own
// line here. The CallFunction event is registered here too, apart from the events in
// SkillEffect::RegisterEvents.
void RegisterSkillEffects(engine::ComponentRegistry& registry) {
    RegisterEffect<SkillEffect>(registry, "SkillEffect");
    RegisterEffect<Skill_RollingScythe>(registry, "Skill_RollingScythe");
    RegisterEffect<Skill_DeathScythe>(registry, "Skill_DeathScythe");
    RegisterEffect<Skill_WarStomp>(registry, "Skill_WarStomp");
    RegisterEffect<Skill_PoisonZone>(registry, "Skill_PoisonZone");
    RegisterEffect<Skill_LightingField>(registry, "Skill_LightingField");
    RegisterEffect<Skill_DarkCloud>(registry, "Skill_DarkCloud");
    RegisterEffect<Skill_Meteor>(registry, "Skill_Meteor");
    RegisterEffect<Skill_Firewall>(registry, "Skill_Firewall");
    RegisterEffect<Skill_BlackHole>(registry, "Skill_BlackHole");
    RegisterEffect<Skill_SummonHolySword>(registry, "Skill_SummonHolySword");
    RegisterEffect<Skill_SummonFromHell>(registry, "Skill_SummonFromHell");
    RegisterEffect<Skill_DescentOfGod>(registry, "Skill_DescentOfGod");
    RegisterEffect<Skill_MonsterHit>(registry, "Skill_MonsterHit");
    RegisterEffect<Skill_Missile>(registry, "Skill_Missile");
    RegisterEffect<Skill_ExplosiveSoul>(registry, "Skill_ExplosiveSoul");
    RegisterEffect<Skill_ExplosiveSoulBundle>(registry, "Skill_ExplosiveSoulBundle");
    RegisterEffect<Skill_IceTornado>(registry, "Skill_IceTornado");
    RegisterEffect<Skill_LightningGun>(registry, "Skill_LightningGun");
    RegisterEffect<Skill_GraspOfTheDead>(registry, "Skill_GraspOfTheDead");
    engine::AnimationEvents::Register("CallFunction", &EffectAnimation::CallFunction);
}

// --- particle looks ---

void ParticleSkill::Awake() {
    effectId = look_.id;
    HoldParticles(gameObject());
    // A look without a start child leaves the handle empty, and Skill reads that as the sign to
    // start the particles at once. A named child the template lacks makes Child throw here, before
    // any use.
    if (look_.start) start_ = &Child(look_.start);
    if (look_.loop) loop_ = &Child(look_.loop);
}

void ParticleSkill::SetPosition(Vector3 position) {
    // Facing is judged from where the hero stands, not from the point the effect is placed at. The
    // scale step below comes later, so a look with unitScale ends at scale one whichever side was
    // chosen.
    if (look_.faceNearest) Face(gameObject(), NearestLiesLeft(Hero().Position()));
    if (look_.underHero) {
        // The hero's moves are made on its root, so an effect placed under it travels along, while
        // the hero's turning, done on the positioner, does not mirror it.
        PlaceUnder(gameObject(), Hero().Root(), position, look_.unitScale);
        return;
    }
    if (look_.unitScale) transform().localScale = Vector3::One();
    transform().SetPosition(position);
}

void ParticleSkill::StartParticles() {
    for (engine::ParticleSystem* system : Particles()) {
        const std::string& name = system->gameObject().Name();
        // These two have their own moment: the event particle waits for PlayParticle, and the loop
        // for the end of the start phase.
        if (look_.eventParticle && name == look_.eventParticle) continue;
        if (look_.loop && name == look_.loop) continue;
        system->Restart(false);
    }
}

// Runs in two phases when the look has a start child: the start plays alone for its duration, then
// the loop is shown. Without one, the remaining particles start together. Hit keeps its action, so
// a look may strike here and again later from a timer or an event.
void ParticleSkill::Skill() {
    gameObject().SetActive(true);
    RewindAnimator(gameObject());
    if (look_.shakeOnStart) ShakeCamera();
    if (GameObject* start = start_.Get()) {
        // The loop may still be visible from an earlier use of the same object, so it is hidden
        // until the start phase is over.
        if (GameObject* loop = loop_.Get()) Show(*loop, false);
        Show(*start, true);
        if (look_.startAtWeapon)
            PlaceUnder(*start, Hero().WeaponEffectParent(), Hero().WeaponEffectParent().position(), false);
        Restart(*start);
        After(Duration(*start), [this] {
            if (GameObject* loop = loop_.Get()) {
                Show(*loop, true);
                Restart(*loop);
            }
        });
    } else {
        StartParticles();
    }
    // Only one timed call is kept, so a positive hitAfter takes the place of the loop timer set
    // above.
    if (look_.hitAfter > 0) After(look_.hitAfter, [this] { Hit(); });
    if (look_.hitInSkill) Hit();
}

void ParticleSkill::PlayParticle() {
    if (look_.eventParticle) {
        // A template without the named particle just shows nothing; the hit below does not depend
        // on it.
        if (GameObject* particle = gameObject().FindInChildren(look_.eventParticle, true)) Restart(*particle);
    }
    if (look_.hitOnParticle) Hit();
}

void ParticleSkill::WhenSkillEnd(bool reverseCall) {
    // Done before the base end, or the start child would stay behind on the weapon while the rest
    // of the effect is handed back.
    if (GameObject* start = start_.Get(); start && look_.startAtWeapon) start->SetParent(&gameObject(), false);
    SkillEffect::WhenSkillEnd(reverseCall);
}

void Skill_DescentOfGod::Skill() {
    ParticleSkill::Skill();
    // Comes after the base start, so it replaces any timed call that start left pending.
    After(0.5f, [] {
        ShakeCamera();
        PlaySound(static_cast<int>(Managers::Base::SFXType::Skill21_2));
    });
    if (Managers::Base::ResourceManager* resource = Managers::Manager::Resource()) {
        engine::Transform* effects = Managers::Manager::EffectParent();
        if (GameObject* glow = resource->Instantiate(kBeforeSkill, 3, effects ? &effects->gameObject() : nullptr)) {
            // The glow is an object of its own that stays where the hero stood at the start; no
            // handle to it is kept, so ending this effect does not end the glow.
            glow->transform().SetPosition(Hero().Position());
        }
    }
}

void Skill_MonsterHit::SetPosition(engine::Transform& parent, Vector3 position) {
    PlaceUnder(gameObject(), parent, position, true);
}

void Skill_MonsterHit::Skill() {
    RewindAnimator(gameObject());
    // There is no call to Hit here, so starting this effect does not run a hit action by itself.
    for (engine::ParticleSystem* system : Particles()) system->Play(false);
}

// --- missiles ---

void Skill_Missile::Awake() {
    HoldParticles(gameObject());
    start_ = &Child("Start");
    end_ = &Child("End");
    target_ = &Child("Range");
    GameObject& missiles = Child("Missiles");
    // The number of children under "Missiles" sets how many targets one use can show a missile
    // for.
    for (std::size_t i = 0; i < missiles.childCount(); ++i) missiles_.emplace_back(missiles.GetChild(i));
}

Vector3 Skill_Missile::GetReferencePosition() const { return target_ ? target_->transform().position() : Vector3(); }

void Skill_Missile::SetPosition(Vector3 start, Vector3 end) {
    // Parts may still be visible from the previous use, so all are hidden before they are moved;
    // Skill and the per-target placement show them again.
    for (GameObject* part : {start_.Get(), end_.Get(), target_.Get()}) Show(*part, false);
    for (auto& missile : missiles_) Show(*missile, false);
    Fight::ISkillCaster& hero = Hero();
    const Vector3 launch = start + Vector3{0, 1, 0};
    // The launch flash hangs under the hero's root and moves with it, and the per-target placement
    // later reads its position as the launch point.
    PlaceUnder(*start_, hero.Root(), launch, false);
    for (auto& missile : missiles_) missile->transform().SetPosition(launch);
    target_->transform().SetPosition(end);
    end_->transform().SetPosition(end);
    // A start at x = 3 and an end at x = 1 give true, so the hero looks left; equal values make it
    // look right.
    hero.LookAt(start.x > end.x);
}

void Skill_Missile::SetPosition(Vector3 position) {
    // The template's missiles are the most one use can show; further targets are struck unseen.
    if (useMissileIdx_ >= static_cast<int>(missiles_.size())) return;
    GameObject& missile = *missiles_[static_cast<std::size_t>(useMissileIdx_++)];
    const Vector3 from = start_->transform().position();
    Face(missile, position.x < missile.transform().position().x);
    missile.transform().SetPosition(from);
    Show(missile, true);
    Restart(missile);
    // Aims half a unit above the given point, on an arc that rises one unit over the straight line
    // at mid-flight.
    Travel(missile, from, position + Vector3{0, 0.5f, 0}, kFlight, 1);
}

void Skill_Missile::Skill() {
    // Targets placed after this start again with the first missile. The counter is not reset by
    // the placement with two points, so Skill has to come before the targets of a new use.
    useMissileIdx_ = 0;
    for (GameObject* part : {start_.Get(), target_.Get()}) {
        Show(*part, true);
        Restart(*part);
    }
    // The wait equals the missiles' flight time, so impact and hit meet their landing as long as
    // the targets are given in the same frame as this call.
    After(kFlight, [this] {
        Show(*end_, true);
        Restart(*end_);
        Hit();
    });
}

void Skill_Missile::WhenSkillEnd(bool reverseCall) {
    if (GameObject* start = start_.Get()) start->SetParent(&gameObject(), false);
    for (auto& missile : missiles_) {
        // The missile objects outlive the use, so the handle check inside Travel would not stop a
        // running flight; it has to be killed here.
        if (missile) Tweens().KillTarget(missile.Get());
    }
    SkillEffect::WhenSkillEnd(reverseCall);
}

// --- souls ---

void Skill_ExplosiveSoul::Awake() {
    HoldParticles(gameObject());
    start_ = &Child("Start");
    move_ = &Child("Move");
    end_ = &Child("End");
    animation_ = start_->GetOrAddComponent<engine::SkeletonAnimation>();
}

void Skill_ExplosiveSoul::SetPosition(engine::Transform& parent, Vector3 position) {
    // The parent serves as the target to fly at, not as a new parent: the effect keeps its place
    // in the hierarchy and only moves to the given position.
    target_ = &parent.gameObject();
    transform().SetPosition(position);
    // A bundle stops here: it neither lends its start child to the hero nor turns him.
    if (IsBundle()) return;
    Fight::ISkillCaster& hero = Hero();
    start_->SetParent(&hero.Root().gameObject(), false);
    start_->transform().localPosition = position_;
    hero.LookAt(position.x > parent.position().x);
}

void Skill_ExplosiveSoul::Skill() {
    Show(*start_, true);
    Show(*move_, false);
    Show(*end_, false);
    // When the start clip finishes, its child is hidden and taken back. A bundle takes off at that
    // moment, whereas a single soul leaves after a fixed wait, whether or not the clip is done.
    animation_->SetAnimation("01Start", false, [this, start = start_] {
        if (!start) return;
        Show(*start, false);
        start->SetParent(&gameObject(), false);
        if (IsBundle()) Fly();
    });
    if (!IsBundle()) After(kFlyAfter, [this] { Fly(); });
}

void Skill_ExplosiveSoul::Fly() {
    GameObject* target = target_.Get();
    // With the target object gone there is no flight, no arrival and therefore no hit.
    if (!target) return;
    Show(*move_, true);
    for (auto* system : move_->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Restart(false);
    const Vector3 from = transform().position();
    // The target's position is read once, so the soul flies to where the target stood at take-off
    // and does not follow it.
    Vector3 to = target->transform().position();
    Face(*move_, to.x < from.x);
    if (!IsBundle()) to.y -= 1;
    Travel(gameObject(), from, to, kFlySeconds);
    After(kFlySeconds, [this] { Arrive(); });
}

void Skill_ExplosiveSoul::Arrive() {
    Show(*move_, false);
    Show(*end_, true);
    Restart(*end_);
    // Comes last because a strike may end the effect, so the visuals are already switched by then.
    Hit();
}

void Skill_ExplosiveSoul::WhenSkillEnd(bool reverseCall) {
    Tweens().KillTarget(&gameObject());
    if (GameObject* start = start_.Get()) start->SetParent(&gameObject(), false);
    target_ = nullptr;
    SkillEffect::WhenSkillEnd(reverseCall);
}

// --- tornado ---

void Skill_IceTornado::Awake() {
    HoldParticles(gameObject());
    start_ = &Child("Start");
    loop_ = &Child("Loop");
    loop_->GetOrAddComponent<engine::Animator>();
    // Ending takes two steps: the loop's end animation reports back through this callback, and
    // LoopEnded then completes what WhenSkillEnd began.
    loop_->GetOrAddComponent<EffectAnimation>()->Set([this] { LoopEnded(); });
    Show(*loop_, false);
}

void Skill_IceTornado::OnEnable() {
    SkillEffect::OnEnable();
    // A flag left set from an earlier use would make WhenSkillEnd return at once and the effect
    // would never end.
    ending_ = false;
    if (GameObject* loop = loop_.Get()) Show(*loop, false);
}

// The tornado sets off from the hero, and the given point is where it travels to. Movement and
// growth begin here, before Skill, each with its own duration.
void Skill_IceTornado::SetPosition(Vector3 position) {
    const Vector3 from = Hero().Position();
    transform().SetPosition(from);
    transform().localScale = startScale_;
    Travel(gameObject(), from, position, kTravel);
    Grow(gameObject(), startScale_, endScale_, kGrow);
}

void Skill_IceTornado::Skill() {
    gameObject().SetActive(true);
    RewindAnimator(gameObject());
    Show(*start_, true);
    engine::Transform& weapon = Hero().WeaponEffectParent();
    // Put beside the effect instead of under it, so the start flash stays at the weapon while the
    // tornado travels and grows.
    start_->SetParent(gameObject().parent(), false);
    start_->transform().SetPosition(weapon.position());
    Restart(*start_);
    PlaySound(static_cast<int>(Managers::Base::SFXType::Skill13_2));
    After(Duration(*start_), [this] {
        Show(*loop_, true);
        loop_->GetComponent<engine::Animator>()->Play(kLoopClip);
        Restart(*loop_);
    });
}

void Skill_IceTornado::WhenSkillEnd(bool reverseCall) {
    // A second end during the closing animation is ignored, so the flag of the first call is the
    // one that counts.
    if (ending_) return;
    CancelTimed();
    Tweens().KillTarget(&gameObject());
    Tweens().KillTarget(&transform());
    if (GameObject* start = start_.Get()) start->SetParent(&gameObject(), false);
    // Only a visible loop has a closing animation to wait for. An effect ended during its start
    // phase skips it and goes straight to the base end.
    if (GameObject* loop = loop_.Get(); loop && loop->activeInHierarchy()) {
        ending_ = true;
        endReverse_ = reverseCall;
        loop->GetComponent<engine::Animator>()->Play(kEndState);
        return;
    }
    SkillEffect::WhenSkillEnd(reverseCall);
}

void Skill_IceTornado::LoopEnded() {
    // The callback matters only while an end is under way; at other times it must not close the
    // effect.
    if (!ending_) return;
    ending_ = false;
    SkillEffect::WhenSkillEnd(endReverse_);
}

// --- beam ---

void Skill_LightningGun::SetPosition(Vector3 start, Vector3 end) {
    Hero().LookAt(start.x > end.x);
    const Vector3 raised = start + Vector3{0, kRaise, 0};
    transform().SetPosition(raised);
    const Vector3 d = end - raised;
    // The angle is measured from the raised start, so the beam still points at the end. A
    // difference of (1, 1) gives 45 degrees and (-2, 0) gives 180, which covers leftward shots
    // without mirroring.
    transform().localEulerAngles = {0, 0, std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>};
}

void Skill_LightningGun::Skill() {
    for (engine::ParticleSystem* system : Particles()) system->Play(false);
    After(kHitAfter, [this] { Hit(); });
}

// --- grasp ---

engine::SkeletonAnimation* Skill_GraspOfTheDead::Animation() {
    return gameObject().GetOrAddComponent<engine::SkeletonAnimation>();
}

void Skill_GraspOfTheDead::SetPosition(Vector3 position) {
    gameObject().SetActive(true);
    PlaceUnder(gameObject(), Hero().Root(), position, true);
}

void Skill_GraspOfTheDead::Skill() {
    gameObject().SetActive(true);
    RewindAnimator(gameObject());
    engine::SkeletonAnimation* animation = Animation();
    // The start clip plays once; its completion shakes the camera and switches to the active clip,
    // which repeats until the timer below replaces it.
    animation->SetAnimation("0Start", false, [animation] {
        ShakeCamera();
        animation->SetAnimation("1Active", true);
    });
    // The wait runs from this call, so it includes the start clip. The object is handed back only
    // when the end clip has finished, directly and not through WhenSkillEnd.
    After(kActive, [this, animation] {
        animation->SetAnimation("3End", false, [this] {
            if (auto* resource = Managers::Manager::Resource()) resource->Destroy(&gameObject());
        });
    });
}

}  // namespace SkillEffects
