/*
 * Holds the table of controllers by path, filled on first use with the two built-in ones, and
 * looks up controllers and their states. The built-in poses turn the time within a one-second loop
 * into a smooth wave that is 0 at both ends, so a round joins the next without a jump. Animator
 * keeps the pointers that Find hands out.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <map>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kPulsePeriod = 1.f;
constexpr float kLowestAlpha = 0.3f;
constexpr float kLargestScale = 1.15f;
constexpr float kPi = 3.14159265358979323846f;

// 0 at the start and end of a period, 1 half way, smoothly.
float Wave(float time) { return 0.5f - 0.5f * std::cos(2 * kPi * time / kPulsePeriod); }

AnimatorController Looping(const char* state, AnimatorController::Pose pose) {
    return {{ClipDescriptor{state, kPulsePeriod, true, {}}}, std::move(pose)};
}

std::map<std::string, AnimatorController, std::less<>> BuiltIn() {
    std::map<std::string, AnimatorController, std::less<>> controllers;
    controllers.emplace("Animator/Alpha", Looping("Alpha", [](GameObject& object, const std::string&, float time) {
        // Alpha goes from 1 down to 0.3 half way and back; at 0.25 s the wave is 0.5 and alpha
        // 0.65.
        object.GetOrAddComponent<ui::CanvasGroup>()->alpha = 1 - (1 - kLowestAlpha) * Wave(time);
    }));
    controllers.emplace("Animator/Badge", Looping("Badge", [](GameObject& object, const std::string&, float time) {
        const float s = 1 + (kLargestScale - 1) * Wave(time);
        // Overwrites the whole local scale, so one set elsewhere is lost at the next pose.
        object.transform().localScale = {s, s, 1};
    }));
    return controllers;
}

std::map<std::string, AnimatorController, std::less<>>& Controllers() {
    static std::map<std::string, AnimatorController, std::less<>> controllers = BuiltIn();
    return controllers;
}

}  // namespace

const ClipDescriptor* AnimatorController::FindState(std::string_view name) const {
    for (const ClipDescriptor& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

void AnimatorController::Register(std::string path, AnimatorController controller) {
    // A known path, built-in ones included, is assigned over in place: pointers from Find stay
    // valid and see the new controller, but pointers to its old states do not survive.
    Controllers().insert_or_assign(std::move(path), std::move(controller));
}

const AnimatorController* AnimatorController::Find(std::string_view path) {
    auto it = Controllers().find(path);
    return it == Controllers().end() ? nullptr : &it->second;
}

}  // namespace engine
