/*
 * Plays the prologue under the control of its animation. RegisterEvents ties two event names to
 * methods and has to run before the clips fire them; from then on the clips choose the narration
 * line and announce the end. The skip button only switches the animation state, so both ways out
 * meet in PrologueDone, which fades and loads the field.
 */
#include "ui/hud/login/UI_Prologue.h"

#include <cstddef>

#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/SceneType.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "userdata/SettingType.h"

namespace UIs {
namespace {

constexpr const char* kSoundName = "@Sound";

}  // namespace

engine::ScreenDecl UI_Prologue::Declaration() { return UIBases::DeclareScreen<UI_Prologue>(kFolder); }

void UI_Prologue::RegisterEvents() {
    engine::AnimationEvents::Register("ChangeScript", &UI_Prologue::ChangeScript);
    engine::AnimationEvents::Register("PrologueDone", &UI_Prologue::PrologueDone);
}

void UI_Prologue::Start() {
    // The sound manager is looked up by its object's name in the scene; if the object or the
    // component is missing, the prologue runs without music.
    if (engine::GameObject* sound = engine::GameObject::Find(kSoundName)) {
        if (auto* manager = sound->GetComponent<Managers::Base::SoundManager>()) {
            manager->PlayBGM(Managers::Base::BGMType::Prologue, false);
        }
    }
    UI_Base::Start();
}

bool UI_Prologue::Init() {
    if (!UI_Base::Init()) return false;
    animator_ = gameObject().GetComponent<engine::Animator>();
    BindAll(Bindings{});
    if (engine::GameObject* skip = Get<engine::GameObject>(GameObjets::B_Skip)) {
        Utils::Extension::BindEvent(
            skip, Functions::TrueCondition, [this](engine::ui::PointerEventData&) { Skip(); },
            Utils::UIEffectType::None);
    }
    engine::PlayerPrefs::SetInt(Utils::EnumToString(Data::SettingType::DoPrologue1), 1);
    return true;
}

void UI_Prologue::ChangeScript(int idx) {
    // Valid indices are 0 to 5: 5 picks text 610011, while 6 or -1 is logged and leaves the line
    // on screen as it was.
    if (idx < 0 || static_cast<std::size_t>(idx) >= kScripts.size()) {
        engine::Log::Error("UI_Prologue: no narration line ", idx);
        return;
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Script))
        text->text = Utils::LocalString::Get(kScripts[static_cast<std::size_t>(idx)]);
}

// Loads nothing itself. The field follows when the skip clip fires its PrologueDone event, so that
// state must keep the event.
void UI_Prologue::Skip() {
    if (animator_) animator_->Play(kSkipState);
}

// Once only: a skip pressed as the normal run ends must not load the field twice.
void UI_Prologue::PrologueDone() {
    if (done_) return;
    done_ = true;
    engine::GameObject* fade = engine::TemplateLibrary::Shared().Instantiate(UI_FadeOnScene::kTemplate, &gameObject());
    // Captures nothing, so the fade can call it later without depending on this screen.
    const auto loadField = [] { engine::SceneManager::LoadScene(Utils::EnumToString(Scenes::SceneType::Field)); };
    // Without the fade template the field is loaded at once, since done_ is already set and no
    // later call would get the player out.
    if (!fade) {
        loadField();
        return;
    }
    fade->GetOrAddComponent<UI_FadeOnScene>()->FadeIn(loadField);
}

}  // namespace UIs
