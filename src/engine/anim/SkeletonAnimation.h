#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/anim/Animated.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

struct Sprite;

// The skeletal-animation stand-in: named animations with the lengths, loops and events of the
// object's AnimationClips, drawn as the character's placeholder sprite that bobs with the
// animation's time. An animation without clip data lasts kDefaultLength, so flows waiting for
// its end still go on.
class SkeletonAnimation : public Animated, public WorldDrawable {
public:
    static constexpr float kDefaultLength = 1.f;
    using Completed = std::function<void()>;

    const Sprite* sprite = nullptr;
    Color color = Color::White();
    int sortingOrder = 0;
    float timeScale = 1;

    // Plays at once and drops the queue. onComplete runs when a non-looping animation ends, and
    // at the end of every round of a looping one.
    void SetAnimation(std::string_view name, bool loop, Completed onComplete = {});
    // Plays once the current one and those queued before it end (a looping one at the end of
    // its round); at once when nothing plays.
    void AddAnimation(std::string_view name, bool loop, Completed onComplete = {});
    void ClearQueue() { queue_.clear(); }
    // The playing animation's name; empty when none plays.
    const std::string& currentAnimation() const { return current_.name; }
    bool playing() const { return player_.playing() && !player_.finished(); }

    int SortingOrder() const override { return sortingOrder; }
    void Draw(DrawContext& context) const override;

protected:
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        Completed onComplete;
    };
    void Start(Entry entry);

    Entry current_;
    std::deque<Entry> queue_;
    ClipPlayer player_;
    unsigned starts_ = 0;
};

}  // namespace engine
