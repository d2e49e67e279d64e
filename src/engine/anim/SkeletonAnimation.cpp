/*
 * Plays named animations one after another and draws a sprite that sways with their time.
 * SetAnimation starts one at once, AddAnimation may queue it, and at a round's end Advance runs
 * the completion callback and then starts the next in the queue. Event handlers and callbacks may
 * start another animation or destroy the component, so Advance checks a handle and a start counter
 * after them.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/AnimationClips.h"

namespace engine {
namespace {

constexpr float kBob = 0.04f;      // of the sprite's height
constexpr float kSquash = 0.03f;
constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop, Completed onComplete) {
    queue_.clear();
    Start({std::string(name), loop, std::move(onComplete)});
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool loop, Completed onComplete) {
    Entry entry{std::string(name), loop, std::move(onComplete)};
    // A finished animation counts as not playing, so a completion callback that adds one to an
    // empty queue starts it at once. With entries still queued, the new one goes behind them.
    if (!playing() && queue_.empty()) {
        Start(std::move(entry));
    } else {
        queue_.push_back(std::move(entry));
    }
}

void SkeletonAnimation::Start(Entry entry) {
    ClipDescriptor clip;
    const AnimationClips* clips = GetComponent<AnimationClips>();
    if (const ClipDescriptor* found = clips ? clips->Find(entry.name) : nullptr) {
        clip = *found;
    } else {
        static std::set<std::string> reported;
        if (reported.insert(entry.name).second) {
            Log::Warning("No clip data for the skeletal animation '", entry.name, "'; it lasts ", kDefaultLength, " s");
        }
        clip.name = entry.name;
        clip.length = kDefaultLength;
    }
    // The caller's choice overrides the loop flag stored in the clip data.
    clip.loop = entry.loop;
    current_ = std::move(entry);
    // A counter rather than a name comparison, so that restarting the same animation is noticed
    // too.
    ++starts_;
    player_.Start(clip);
}

void SkeletonAnimation::Advance(float deltaTime, float) {
    const Handle<SkeletonAnimation> self(this);
    const unsigned starts = starts_;
    const bool roundEnded = player_.Advance(deltaTime * timeScale, [this](const ClipEvent& event) {
        AnimationEvents::Send(gameObject(), event);
    });
    // An event or the callback that started another animation has taken over.
    if (!self || starts_ != starts || !roundEnded) return;
    // Copied because the callback may call SetAnimation, which replaces current_ while the
    // function is still running.
    if (const Completed done = current_.onComplete) done();
    // With an empty queue a looping animation plays on and calls back at its next round, while a
    // non-looping one stays at its end.
    if (!self || starts_ != starts || queue_.empty()) return;
    Entry next = std::move(queue_.front());
    queue_.pop_front();
    Start(std::move(next));
}

void SkeletonAnimation::Draw(DrawContext& context) const {
    if (!sprite) return;
    const float w = static_cast<float>(sprite->width) / sprite->pixelsPerUnit;
    const float h = static_cast<float>(sprite->height) / sprite->pixelsPerUnit;
    // The fallback keeps the division below from a length of 0, as before the first animation.
    const float length = player_.clip().length > 0 ? player_.clip().length : kDefaultLength;
    const float wave = player_.playing() ? std::sin(kTwoPi * player_.time() / length) : 0.f;
    // Width shrinks as height grows. At a wave of 1 a sprite 2 units high becomes 2.06 high and 3%
    // narrower, and shifts by 0.08 in y.
    const float height = h * (1 + kSquash * wave);
    const float width = w * (1 - kSquash * wave);
    const Rect local{-sprite->pivot.x * width, -sprite->pivot.y * height + kBob * h * wave, width, height};
    Color tint = color;
    tint.a *= context.alpha;
    DrawSpriteRegion(context, *sprite, {sprite->x, sprite->y, sprite->width, sprite->height},
                     context.mapping.QuadOf(transform(), local), tint, nullptr);
}

}  // namespace engine
