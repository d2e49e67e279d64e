/*
 * Simulates and draws short-lived particles. Play, Restart and Stop only set flags and lists;
 * Advance does the work of each step: it moves and drops particles, emits new ones, and ends the
 * play once emission has stopped and the last particle is gone. The state lies in two flags:
 * playing_ covers the whole play, and stopping_ its last part, when particles fade but none are
 * added.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/QuadMapper.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) call(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) {
        // A system already emitting is left alone. One that is winding down resumes with its time
        // and particles kept and no new burst; only one at rest starts from zero with a burst.
        if (s.playing_ && !s.stopping_) return;
        if (!s.playing_) {
            s.time_ = 0;
            s.owed_ = 0;
            s.Emit(s.burst);
        }
        s.playing_ = true;
        s.stopping_ = false;
    });
}

void ParticleSystem::Restart(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        // With the flag still set, Play would take the system for a running one and skip the
        // rewind and the burst.
        s.playing_ = false;
        s.stopping_ = false;
    });
    Play(withChildren);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSystems(withChildren, [clear](ParticleSystem& s) {
        // playing_ stays set, so the stop action runs from a later Advance once no particles are
        // left, even when they are cleared here.
        if (s.playing_) s.stopping_ = true;
        if (clear) s.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Restart(false);
}

// Each particle gets a random direction, 50 to 100% of startSpeed and 70 to 100% of startLifetime.
// Those beyond maxParticles are dropped, not owed for later.
void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle = unit(random_) * kTwoPi;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        const float speed = startSpeed * (0.5f + 0.5f * unit(random_));
        particles_.push_back({direction * (radius * unit(random_)), direction * speed, 0,
                              startLifetime * (0.7f + 0.3f * unit(random_))});
    }
}

void ParticleSystem::Advance(float deltaTime, float) {
    for (Particle& p : particles_) {
        // Existing particles move before new ones are emitted, so a new one is first drawn at age
        // 0 where it started.
        p.age += deltaTime;
        p.velocity.y -= gravity * deltaTime;
        p.position = p.position + p.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += deltaTime;
    if (!stopping_) {
        owed_ += emissionRate * deltaTime;
        // Carries the fraction over: at 20 per second and steps of 0.016 s, each step adds 0.32,
        // so the fourth reaches 1.28, emits one and keeps 0.28.
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        Emit(due);
        if (time_ >= duration) {
            if (loop && duration > 0) {
                // Keeps the overshoot, so loops do not drift: with a duration of 1, a time of 1.05
                // becomes 0.05.
                time_ = std::fmod(time_, duration);
                Emit(burst);
            } else {
                stopping_ = true;
            }
        }
    }
    // Comes last because the stop action may disable or destroy the object.
    if (stopping_ && particles_.empty()) Ended();
}

void ParticleSystem::Ended() {
    // Cleared before the action runs, so a listener that calls Play from its callback begins a
    // fresh play that nothing here resets afterwards.
    playing_ = false;
    stopping_ = false;
    switch (stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleStopAction::DestroySelf: GameObject::Destroy(&gameObject()); break;
        case ParticleStopAction::DestroyParent: {
            GameObject* parent = gameObject().parent();
            GameObject::Destroy(parent ? parent : &gameObject());
            break;
        }
        case ParticleStopAction::Callback: {
            // Listeners are gathered first, since a callback may change the object's component
            // list, and each handle is checked again before its call.
            std::vector<Handle<Component>> listeners;
            for (const auto& c : gameObject().components()) {
                if (dynamic_cast<ParticleStopListener*>(c.get())) listeners.emplace_back(c.get());
            }
            for (const Handle<Component>& listener : listeners) {
                if (Component* c = listener.Get()) dynamic_cast<ParticleStopListener*>(c)->OnParticleSystemStopped();
            }
            break;
        }
    }
}

void ParticleSystem::Draw(DrawContext& context) const {
    if (particles_.empty()) return;
    const QuadMapper mapper(context.mapping, transform());
    for (const Particle& p : particles_) {
        Color tint = startColor;
        // Fades linearly: at age 0.3 of a 0.6 lifetime, half the alpha is left.
        tint.a *= context.alpha * (1 - p.age / p.lifetime);
        const float half = startSize * 0.5f;
        const ScreenQuad quad = mapper.Of({p.position.x - half, p.position.y - half, startSize, startSize});
        if (sprite) {
            DrawSpriteRegion(context, *sprite, {sprite->x, sprite->y, sprite->width, sprite->height}, quad, tint, material);
        } else {
            context.painter.Fill(quad, tint);
        }
    }
}

}  // namespace engine
