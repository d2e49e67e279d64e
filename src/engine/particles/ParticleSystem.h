#pragma once

#include <random>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/Animated.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

struct Material;
struct Sprite;

// What a system does when it has stopped: played to the end of its duration (or been stopped)
// with its last particle gone. Looping systems stop only when told to.
enum class ParticleStopAction { None, Disable, DestroySelf, DestroyParent, Callback };

// Told, on the system's own object, when a system whose stop action is Callback stops.
class ParticleStopListener {
public:
    virtual ~ParticleStopListener() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// A simple emitter for the look: small quads (or a sprite) thrown out from the object's
// position in its local space, fading over their lifetime. It plays when enabled with
// playOnAwake, emits for `duration` seconds (again and again when looping) and runs its stop
// action once per play. Its own random source keeps the game's draws untouched.
class ParticleSystem : public Animated, public WorldDrawable {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 0.6f;
    float startSpeed = 1.5f;
    float startSize = 0.12f;
    Color startColor = Color::White();
    float emissionRate = 20;  // per second while emitting
    int burst = 0;            // emitted at once when a play starts
    float gravity = 0;        // downwards, units per second squared
    float radius = 0;         // particles start this far out at most
    int maxParticles = 64;
    const Sprite* sprite = nullptr;  // null draws plain quads
    const Material* material = nullptr;  // for sprites
    int sortingOrder = 0;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Play(bool withChildren = true);
    // Rewinds to time 0 with no particles, then plays.
    void Restart(bool withChildren = true);
    // Stops emitting; with clear the particles go at once too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !stopping_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    int SortingOrder() const override { return sortingOrder; }
    void Draw(DrawContext& context) const override;

protected:
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    template <class F>
    void ForSystems(bool withChildren, F&& call);
    void Emit(int count);
    void Ended();

    std::vector<Particle> particles_;
    std::minstd_rand random_{20240611};
    float time_ = 0;
    float owed_ = 0;  // emissions due but not yet whole
    bool playing_ = false;
    bool stopping_ = false;
};

}  // namespace engine
