/*
 * Plays the part of an advertisement network with scripted outcomes. The client answers Initialize
 * on a later frame and makes rewarded objects that share its script and its show counter. Such an
 * object must be loaded before Show does anything, and each show uses that load up. Show then
 * either reports the result at once or opens a placeholder screen, whose end travels back through
 * the same End helper.
 */
#include "platform/ads/LocalAdClient.h"

#include <cmath>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/backend/LaterFrame.h"

namespace platform::ads {
namespace {

// Above every screen of the game, as a network's full-screen advertisement is.
constexpr int kScreenSortingOrder = 1000;

// The anchors are fractions of the parent: {0.1, 0.3} to {0.9, 0.7} covers the middle 80% of its
// width and 40% of its height.
engine::GameObject* Part(const char* name, engine::GameObject* parent, engine::Vector2 min, engine::Vector2 max) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto& rect = engine::ui::RectTransform::Of(*object);
    rect.Stretch();
    rect.SetAnchors(min, max);
    return object;
}

engine::ui::Text* Label(engine::GameObject* object, std::string text, int size) {
    auto* label = object->AddComponent<engine::ui::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Labels take no pointer hits, so a press on the word over the skip button lands on the
    // button's own image.
    label->raycastTarget = false;
    return label;
}

// The placeholder advertisement: counts down on real time and ends as watched, or as skipped
// when its skip button is pressed. Either way it ends once and removes its screen.
class AdPlaceholder final : public engine::Component {
public:
    float remaining = 0;
    std::function<void(bool watched)> ended;
    engine::ui::Text* countdown = nullptr;

    void Update() override {
        // Unscaled time keeps the countdown running while the game's time scale is 0.
        remaining -= engine::Time::unscaledDeltaTime();
        if (remaining <= 0) {
            End(true);
            return;
        }
        // Rounded up, so 2.3 seconds left shows 3; 0 is never shown because that case has ended
        // above.
        if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(remaining)));
    }

    void End(bool watched) {
        if (!ended) return;
        // Emptying the member first makes a second call return early, for instance when a skip and
        // the timeout meet in one frame. The local copy also keeps the callback usable whatever
        // happens to the component.
        auto done = std::exchange(ended, {});
        engine::GameObject::Destroy(&gameObject());
        done(watched);
    }
};

void OpenScreen(float seconds, std::function<void(bool)> ended) {
    engine::GameObject* root = engine::GameObject::Create(LocalAdClient::kScreenName);
    // A scene load must not take the screen away, or the advertisement would end without a report.
    root->world().DontDestroyOnLoad(root);
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(kScreenSortingOrder);
    root->AddComponent<engine::ui::GraphicRaycaster>();
    root->AddComponent<engine::ui::Image>()->color = {0.05f, 0.05f, 0.08f, 0.96f};

    engine::GameObject* panel = Part("Panel", root, {0.1f, 0.3f}, {0.9f, 0.7f});
    panel->AddComponent<engine::ui::Image>()->color = {0.95f, 0.78f, 0.25f, 1.f};
    Label(Part("T_Title", panel, {0.f, 0.65f}, {1.f, 0.95f}), "Advertisement", 48)->color = engine::Color::Black();
    Label(Part("T_Note", panel, {0.f, 0.45f}, {1.f, 0.65f}), "A placeholder: no network is attached", 26)->color =
        engine::Color::Black();
    engine::ui::Text* countdown = Label(Part("T_Countdown", panel, {0.f, 0.25f}, {1.f, 0.45f}), "", 56);
    countdown->color = engine::Color::Black();

    engine::GameObject* skip = Part("B_Skip", panel, {0.3f, 0.05f}, {0.7f, 0.22f});
    skip->AddComponent<engine::ui::Image>()->color = {0.15f, 0.15f, 0.2f, 1.f};
    Label(Part("T_Skip", skip, {0.f, 0.f}, {1.f, 1.f}), "Skip", 40);

    auto* placeholder = root->AddComponent<AdPlaceholder>();
    placeholder->remaining = seconds;
    placeholder->ended = std::move(ended);
    placeholder->countdown = countdown;
    // Fills in the first number here, before the component's first Update has run.
    countdown->text = std::to_string(static_cast<int>(std::ceil(seconds)));
    // The listener holds a handle instead of a raw pointer, so a press that arrives after the
    // screen is gone does nothing.
    const engine::Handle<AdPlaceholder> self(placeholder);
    skip->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->End(false);
    });
}

class LocalRewardedAd final : public IRewardedAd {
public:
    // The script is kept by reference: changes made on the client after creation still apply, and
    // the client must outlive the object. The counter is shared, so shows of all its objects add
    // up.
    LocalRewardedAd(const LocalAdClient::Script& script, std::shared_ptr<int> shows)
        : script_(script), shows_(std::move(shows)) {}

    void SetCallbacks(RewardedCallbacks callbacks) override { state_->callbacks = std::move(callbacks); }

    void Load() override {
        if (state_->loaded) return;
        // The outcome is fixed when Load is called, not when the answer comes. The weak pointer
        // lets an object dropped in between go without reporting.
        backend::AnswerOnLaterFrame([alive = std::weak_ptr(state_), succeeds = script_.loadSucceeds] {
            const auto state = alive.lock();
            if (!state) return;
            // Set before the callback runs, so that the loaded callback may call Show directly.
            state->loaded = succeeds;
            if (succeeds) {
                if (state->callbacks.loaded) state->callbacks.loaded();
            } else if (state->callbacks.failed) {
                state->callbacks.failed("no advertisement to fill the unit");
            }
        });
    }

    bool IsLoaded() const override { return state_->loaded; }

    void Show() override {
        if (!state_->loaded) return;
        // Cleared before any callback, so a nested Show cannot play the same load twice.
        state_->loaded = false;
        ++*shows_;
        // The advertisement reports to the callbacks it was shown with.
        const RewardedCallbacks callbacks = state_->callbacks;
        if (callbacks.shown) callbacks.shown();
        switch (script_.play) {
            case LocalAdClient::Play::Screen:
                // The lambda carries its own copy of the callbacks, so the object may be released
                // while the screen is open.
                OpenScreen(script_.seconds, [callbacks](bool watched) { End(callbacks, watched); });
                break;
            case LocalAdClient::Play::Complete: End(callbacks, true); break;
            case LocalAdClient::Play::Skip: End(callbacks, false); break;
            // A failed play reports shown and then failed, with neither a skipped nor a closed
            // call.
            case LocalAdClient::Play::Fail:
                if (callbacks.failed) callbacks.failed("the advertisement could not be played");
                break;
        }
    }

private:
    struct State {
        RewardedCallbacks callbacks;
        bool loaded = false;
    };

    // The result comes first and closed comes last, so a closed handler can rely on already
    // knowing whether the reward was earned.
    static void End(const RewardedCallbacks& callbacks, bool watched) {
        const auto& report = watched ? callbacks.completed : callbacks.skipped;
        if (report) report();
        if (callbacks.closed) callbacks.closed();
    }

    const LocalAdClient::Script& script_;
    std::shared_ptr<int> shows_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

// The app key plays no role here. Success and failure both arrive on a later frame, with the
// script's value as it was at the call.
void LocalAdClient::Initialize(const std::string&, std::function<void(bool)> done) {
    engine::Log::Info("LocalAdClient: no advertisement network; placeholder advertisements");
    backend::AnswerOnLaterFrame([done = std::move(done), ok = script.initSucceeds] {
        if (done) done(ok);
    });
}

void LocalAdClient::SetDebug(bool) {}

std::shared_ptr<IRewardedAd> LocalAdClient::CreateRewarded(const std::string&) {
    return std::make_shared<LocalRewardedAd>(script, shows_);
}

}  // namespace platform::ads
