/*
 * Plays a reward drop as a chain of tweens: Set places the object above the first monster and
 * starts the first hop, its completion calls Land for the second, and that one calls Fade, which
 * hands the object back to the resource manager. Objects are reused, so Set has to undo what the
 * previous run left behind. Each completion goes through a handle, so it does nothing once the
 * component is gone.
 */
#include "ui/world/dungeon/TrainingRewardItem.h"

#include <algorithm>
#include <memory>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbCurrency.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TransformTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "field/FieldManager.h"
#include "field/IMonster.h"
#include "rules/DesignRow.h"

namespace UIs {
namespace {

engine::TweenManager& Tweens() { return engine::Engine::Current().tweens(); }

}  // namespace

// The first draw picks the side and the second the distance, at least 0.2, so a drop never falls
// straight down. From (1, 2), draws of 0.5 and -0.4 land it at (1.5, 1.6).
engine::Vector3 TrainingRewardItem::Target(engine::Vector3 start) {
    engine::Random& random = engine::Random::Shared();
    const float dx = random.Range(0, 2) == 0 ? random.Range(0.2f, 0.7f) : random.Range(-0.7f, -0.2f);
    const float dy = random.Range(-0.611f, -0.235f);
    return start + engine::Vector3{dx, dy, 0};
}

void TrainingRewardItem::Init() {
    // Set before the search, so a missing picture is not looked for again; such a drop still hops,
    // and Fade then returns it at once.
    isInit_ = true;
    engine::GameObject* item = gameObject().FindChild(kItem);
    itemImg_ = engine::Handle<engine::SpriteRenderer>(item ? item->GetComponent<engine::SpriteRenderer>() : nullptr);
}

void TrainingRewardItem::Set(const Data::DbTrainingGroundReward& reward, bool needLong) {
    if (!isInit_) Init();
    if (engine::SpriteRenderer* img = itemImg_.Get()) {
        // The previous fade left the alpha at 0, so without this a reused drop would stay
        // invisible.
        img->color = engine::Color::White();
        img->sprite = Controller::DesignRow<Data::DbCurrency>(reward.RewardType).GetResource(reward.RewardId);
    }
    Managers::Game::FieldManager* field = Managers::Manager::Field();
    const Fight::IMonster* monster = field ? field->Monsters().GetFirst() : nullptr;
    if (!monster) {
        // The drop starts at the target; with none on the field there is nothing to drop from.
        Managers::Manager::Resource()->Destroy(&gameObject());
        return;
    }
    const engine::Vector3 start = monster->Position() + engine::Vector3{0, kRaise, 0};
    gameObject().transform().SetPosition(start);
    const engine::Vector3 target = Target(start);
    engine::Random& random = engine::Random::Shared();
    // The share of the way covered by the first hop: with a sideways distance of 0.5 and t at
    // 0.75, it ends 0.375 from the start and Land covers the rest.
    const float t = std::clamp(random.Range(0.7f, 0.8f), 0.f, 1.f);
    // Stops tweens left from an earlier use before new ones start; otherwise two chains would move
    // the same object, and the old one could return it in mid-flight.
    Tweens().KillTarget(&gameObject());
    engine::TransformTweens::Jump(Tweens(), gameObject(), start + (target - start) * t, 1, 1, random.Range(0.4f, 0.5f))
        .OnComplete([handle = engine::Handle<TrainingRewardItem>(this), target, needLong] {
            if (TrainingRewardItem* self = handle.Get()) self->Land(target, needLong);
        });
}

void TrainingRewardItem::Land(engine::Vector3 target, bool needLong) {
    // A lower and quicker hop than the first, ending exactly on the target.
    engine::TransformTweens::Jump(Tweens(), gameObject(), target, 0.2f, 1, engine::Random::Shared().Range(0.25f, 0.35f))
        .OnComplete([handle = engine::Handle<TrainingRewardItem>(this), needLong] {
            if (TrainingRewardItem* self = handle.Get()) self->Fade(needLong);
        });
}

void TrainingRewardItem::Fade(bool needLong) {
    engine::SpriteRenderer* img = itemImg_.Get();
    // With no picture there is nothing to fade, and no tween would run to return the object, so it
    // goes back here.
    if (!img) {
        Managers::Manager::Resource()->Destroy(&gameObject());
        return;
    }
    // Getter and setter share one handle and check it at each step, as the renderer may go before
    // the tween ends; the getter then reports 0, the end value.
    auto sprite = std::make_shared<engine::Handle<engine::SpriteRenderer>>(img);
    // This tween works through plain functions and knows no object, so SetTarget is what lets
    // KillTarget in Set find and stop it.
    Tweens()
        .To([sprite] { return sprite->Get() ? (*sprite)->color.a : 0.f; },
            [sprite](float alpha) {
                if (engine::SpriteRenderer* renderer = sprite->Get()) renderer->color.a = alpha;
            },
            0.f, needLong ? kLongFade : kShortFade)
        .SetTarget(&gameObject())
        .OnComplete([handle = engine::Handle<TrainingRewardItem>(this)] {
            if (TrainingRewardItem* self = handle.Get()) Managers::Manager::Resource()->Destroy(&self->gameObject());
        });
}

}  // namespace UIs
