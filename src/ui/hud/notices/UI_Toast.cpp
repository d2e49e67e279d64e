/*
 * Shows short notices on overlays that the UI manager opens and closes. A ShowToast call gets the
 * overlay from the manager, fills in the text and plays the clip from its start state; the clip's
 * last event then finds WhenAnimationDone by name, which hands the overlay back. The events
 * therefore have to be registered before a clip plays, and each Init sees to that first.
 */
#include "ui/hud/notices/UI_Toast.h"

#include <string>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace UIs {
namespace {

using Managers::Base::UIManager;

// Above the reward toasts and every popup; once per instance, after the layer's own order 0.
void PutOnTop(UIBases::UI_Scene& overlay) {
    overlay.gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(UI_Toast::kSortingOrder);
}

// Before any show plays: the end of the show calls WhenAnimationDone.
void RegisterEvents() {
    static const bool registered = [] {
        // Both overlays register under one event name and differ only in the member function. The
        // static initialiser runs this once, however many overlays call Init.
        engine::AnimationEvents::Register("WhenAnimationDone", &UI_Toast::WhenAnimationDone);
        engine::AnimationEvents::Register("WhenAnimationDone", &UI_UpdateToast::WhenAnimationDone);
        return true;
    }();
    (void)registered;
}

void Release(UIBases::UI_Scene& overlay) {
    if (UIManager* ui = Managers::Manager::UI()) ui->CloseSingleUI(&overlay);
}

}  // namespace

engine::ScreenDecl UI_Toast::Declaration() { return UIBases::DeclareScreen<UI_Toast>(UIManager::kSceneFolder, true); }

bool UI_Toast::Init() {
    RegisterEvents();
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    animator_ = engine::Handle<engine::Animator>(gameObject().GetOrAddComponent<engine::Animator>());
    PutOnTop(*this);
    return true;
}

void UI_Toast::SetText(int id, float speed) {
    // The animator handle is filled in by Init, so on a new toast the speed could not be set
    // before this call.
    Init();
    if (animator_) animator_->speed = speed;
    Show(Utils::LocalString::Get(id));
}

void UI_Toast::SetText(int id) { Show(Utils::LocalString::Get(id)); }

void UI_Toast::SetText(const std::string& text) { Show(text); }

void UI_Toast::Show(const std::string& text) {
    Init();
    if (animator_) animator_->Play(kStartState, 0);
    if (auto* line = Get<engine::ui::Text>(Texts::T_Toast)) line->text = text;
}

void UI_Toast::WhenAnimationDone() { Release(*this); }

namespace {

UI_Toast* ShownToast() {
    UIManager* ui = Managers::Manager::UI();
    // Without a manager the caller gets null and drops the message; this warning is then its only
    // trace.
    if (!ui) engine::Log::Warning("UI_Toast: no UI manager to show the toast on");
    return ui ? ui->ShowSingleUI<UI_Toast>() : nullptr;
}

}  // namespace

void ShowToast(int id) {
    if (UI_Toast* toast = ShownToast()) toast->SetText(id);
}

void ShowToast(int id, float speed) {
    if (UI_Toast* toast = ShownToast()) toast->SetText(id, speed);
}

void ShowToast(const std::string& text) {
    if (UI_Toast* toast = ShownToast()) toast->SetText(text);
}

void ShowSaveWaitToast(int secondsLeft) {
    // The number goes in as text: with 12 seconds left, "{0}" becomes "12". The finished line then
    // takes the string overload, since it no longer matches any stored text.
    ShowToast(Utils::FormatText(Utils::LocalString::Get(UI_Toast::kSaveWaitText), std::to_string(secondsLeft)));
}

engine::ScreenDecl UI_UpdateToast::Declaration() {
    return UIBases::DeclareScreen<UI_UpdateToast>(UIManager::kSceneFolder, true);
}

bool UI_UpdateToast::Init() {
    RegisterEvents();
    if (!UI_Scene::Init()) return false;
    PutOnTop(*this);
    return true;
}

void UI_UpdateToast::WhenAnimationDone() { Release(*this); }

}  // namespace UIs
