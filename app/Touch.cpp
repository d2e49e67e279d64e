/*
 * Plays the part of the player in a run without a display by sending pointer events through the
 * UI's event system. A tap spans two calls of BeforeFrame: one presses a control and keeps it in
 * pressing_, a later one releases it. HeadlessStart works through the login screens until the
 * start prompt is released, then turns to the prologue, the naming and the stories.
 * HeadlessAutoProgress waits for the field scene and stops after one tap, or after none when the
 * setting is already on.
 */
#include "Touch.h"

#include <cctype>
#include <string>

#include "core/Manager.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "rules/SettingController.h"
#include "services/Quillfen.h"
#include "services/Terms.h"
#include "ui/hud/login/UI_Login.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/world/settings/UI_Nickname.h"
#include "userdata/DbUserSetting.h"

namespace Game {
namespace {

// Press and release carry the same pointer id, so the event system can pair them as one touch.
constexpr int kFinger = 0;
constexpr const char* kPrologueName = "UI_Prologue";
constexpr const char* kPrologueSkip = "SafeArea/B_Skip";
constexpr const char* kStoryName = "UI_Story";

}  // namespace

void Touch::Press(engine::GameObject& control) { events_.PointerDown(kFinger, engine::ui::ScreenCentre(control)); }

void Touch::Release(engine::GameObject& control) { events_.PointerUp(kFinger, engine::ui::ScreenCentre(control)); }

bool Touch::Reaches(engine::GameObject& control) const {
    const auto hits = events_.RaycastAll(engine::ui::ScreenCentre(control));
    if (hits.empty() || !hits.front().gameObject) return false;
    // The front hit may be a part of the control, such as a label on it, so its parents are
    // climbed; a hit elsewhere runs out of parents and gives false.
    for (engine::GameObject* go = hits.front().gameObject.Get(); go; go = go->parent()) {
        if (go == &control) return true;
    }
    return false;
}

void HeadlessStart::BeforeFrame() {
    if (done_) {
        SkipPrologue();
        ReadStory();
        return;
    }
    UIs::UI_Login* login = UIs::UI_Login::I();
    // The flag lets the error go out once, even if the login stays stopped on later frames.
    if (login && login->HasStopped() && !loginStopped_) {
        engine::Log::Error("Headless run: the login stopped on an error");
        loginStopped_ = true;
    }
    // The cross-promotion screen of a new day goes on by its start button.
    if (engine::GameObject* more = engine::GameObject::Find(Quillfen::Quillfen::kScreenName)) {
        engine::GameObject* start = more->FindChild(Quillfen::Quillfen::kStart);
        const auto* screen = more->GetComponent<Quillfen::Quillfen>();
        // Finding the object is not enough: the button must be active and the screen shown before
        // the tap. The return leaves the login untouched for this frame.
        if (start && start->activeInHierarchy() && screen && screen->IsShown()) {
            if (!pressing_) engine::Log::Info("Headless run: leaving the cross-promotion screen");
            Tap(*start);
            return;
        }
    }
    engine::GameObject* prompt =
        login && login->IsReady() ? login->gameObject().FindChild(UIs::UI_Login::kTouchToStart) : nullptr;
    // A held control comes first, so that its release follows before another agreement is looked
    // for. The prompt is the last choice, touched once no agreement is left to tick.
    engine::GameObject* next = pressing_ ? pressing_.Get() : login ? NextAgreement(*login) : nullptr;
    if (!next) next = prompt;
    if (!next) return;
    if (!pressing_ && next == prompt) engine::Log::Info("Headless run: touching the start prompt");
    if (!pressing_ && next != prompt) engine::Log::Info("Headless run: ticking the agreement ", next->Name());
    // Tap answers false on the press and true on the release, so the login phase ends only after
    // the prompt has had both.
    if (Tap(*next) && next == prompt) done_ = true;
}

// A ticked toggle drops out of the search, so repeated calls walk through the agreements: with two
// unticked, the first is answered until it is on, then the second, then null. A path that a panel
// does not have is passed over.
engine::GameObject* HeadlessStart::NextAgreement(UIs::UI_Login& login) {
    engine::GameObject* terms = login.gameObject().FindChild("Terms");
    if (!terms) return nullptr;
    for (const char* panelName : {Managers::Terms::kKoreanPanel, Managers::Terms::kEuropePanel}) {
        engine::GameObject* panel = terms->FindChild(panelName);
        if (!panel || !panel->activeInHierarchy()) continue;
        for (const char* path :
             {Managers::Terms::kUsedToggle, Managers::Terms::kPersonalToggle, Managers::Terms::kGdprToggle}) {
            engine::GameObject* toggle = panel->FindChild(path);
            auto* control = toggle ? toggle->GetComponent<engine::ui::Toggle>() : nullptr;
            if (control && !control->isOn() && control->IsInteractable()) return toggle;
        }
    }
    return nullptr;
}

bool HeadlessStart::StoryShown() {
    const engine::GameObject* story = engine::GameObject::Find(kStoryName);
    return story && story->activeInHierarchy();
}

void HeadlessStart::SkipPrologue() {
    if (prologueSkipped_) return;
    engine::GameObject* prologue = engine::GameObject::Find(kPrologueName);
    engine::GameObject* skip = prologue ? prologue->FindChild(kPrologueSkip) : nullptr;
    if (!skip || !skip->activeInHierarchy()) return;
    if (!pressing_) engine::Log::Info("Headless run: skipping the prologue");
    // Set by the release, not the press: the first call leaves it false, so a later frame comes
    // back here to let go.
    prologueSkipped_ = Tap(*skip);
}

namespace {

// A name the rules accept, told apart by the account on a service other players share.
std::string HeadlessName() {
    std::string name = "Hero";
    // Letters and digits of the Id are added until the longest allowed name is reached; with room
    // for it, an Id of 7f-2c gives Hero7f2c, and an empty one leaves Hero. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char c : Controller::SettingController::Id) {
        if (name.size() == UIs::UI_Nickname::kLongestName) break;
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

}  // namespace

// A true answer makes ReadStory stop for the frame, so the story is not tapped while the naming is
// open and its frame count stands still.
bool HeadlessStart::NameHero() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UIs::UI_Nickname* naming = ui ? ui->GetPopupUI<UIs::UI_Nickname>() : nullptr;
    if (!naming || !naming->IsTutorial()) return false;
    if (pressing_) {
        Tap(*pressing_);
        return true;
    }
    auto* input = naming->Get<engine::ui::InputField>(UIs::UI_Nickname::InputFields::InputField_Nickname);
    auto* confirm = naming->Get<engine::ui::Image>(UIs::UI_Nickname::Images::B_Confirm);
    // Text in the field means the name has been typed already, so it is not entered and confirmed
    // again while the popup stays open.
    if (naming->IsWaiting() || !input || !confirm || !input->text().empty()) return true;
    const std::string name = HeadlessName();
    engine::Log::Info("Headless run: naming the hero ", name);
    input->SetText(name);
    Tap(confirm->gameObject());
    return true;
}

void HeadlessStart::ReadStory() {
    if (NameHero()) return;
    engine::GameObject* story = engine::GameObject::Find(kStoryName);
    if (!story || !story->activeInHierarchy()) {
        // Reset while no story shows, so that the next one gets its full wait before the first
        // tap.
        storyFrames_ = 0;
        return;
    }
    ++storyFrames_;
    // Comes ahead of the pace test, because the release falls on a frame which that test would
    // turn away.
    if (pressing_) {
        Tap(*pressing_);
        return;
    }
    // With a first tap at 90 and a pace of 45, presses fall on frames 90, 135 and 180, and their
    // releases on 91, 136 and 181.
    if (storyFrames_ < kStoryFirstTapFrame || storyFrames_ % kStoryTapFrames != 0) return;
    engine::GameObject* close = story->FindChild(UIs::UI_Story::kClose);
    engine::GameObject* next = close && close->activeInHierarchy() ? close : story->FindChild(UIs::UI_Story::kSkipOnce);
    if (next) Tap(*next);
}

bool HeadlessStart::Tap(engine::GameObject& control) {
    if (pressing_.Get() != &control) {
        touch_.Press(control);
        pressing_ = &control;
        return false;
    }
    touch_.Release(control);
    pressing_ = nullptr;
    return true;
}

void HeadlessAutoProgress::BeforeFrame(std::string_view activeScene) {
    if (done_ || activeScene != Utils::EnumToString(Scenes::SceneType::Field)) return;
    // Nobody reaches the HUD's toggle while a story covers the field.
    if (HeadlessStart::StoryShown()) return;
    // The release waits for the checks above: if a story opens after the press, the button is let
    // go once the story has closed.
    if (pressing_) {
        touch_.Release(*pressing_);
        pressing_ = nullptr;
        done_ = true;
        return;
    }
    auto* right = Managers::Manager::UI() ? Managers::Manager::UI()->GetSceneUI<UIs::UI_MainRight>() : nullptr;
    auto* control = right ? right->Get<engine::ui::Button>(UIs::UI_MainRight::Buttons::B_AutoProgressOnOff) : nullptr;
    // The layer binds its buttons on its first frame.
    if (!control || !control->gameObject().GetComponent<UIBases::UI_EventHandler>()) return;
    engine::GameObject* button = &control->gameObject();
    // The button flips the setting, so a tap while it is already on would switch it off.
    if (Controller::SettingController::Data().IsAutoProgress.Value()) {
        done_ = true;
        return;
    }
    // A covered button is tried again on the next frame, since done_ is still false.
    if (!touch_.Reaches(*button)) return;
    engine::Log::Info("Headless run: switching automatic progress on");
    touch_.Press(*button);
    pressing_ = button;
}

}  // namespace Game
