#pragma once

#include <array>

#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// The screen of the prologue scene: the prologue music, six narration lines shown as the
// scene's animation asks for them, a skip button, and at the end a fade to black and the field.
// Starting it marks the prologue as seen, so a player who leaves early goes to the field next time.
class UI_Prologue : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Script)
    IDLE_BIND_ENUM(GameObjets, B_Skip)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjets>>;

    static constexpr const char* kFolder = "Scenes/";
    static constexpr const char* kSkipState = "Skip";
    static constexpr std::array<int, 6> kScripts{610006, 610007, 610008, 610009, 610010, 610011};

    static engine::ScreenDecl Declaration();
    // The animation events of the prologue's clips, once per process.
    static void RegisterEvents();

    void Start() override;
    bool Init() override;

    // Called by the animation: the narration line at idx, 0 to 5.
    void ChangeScript(int idx);
    // Called by the animation at the end of the normal and the skipped run.
    void PrologueDone();
    void Skip();

private:
    engine::Animator* animator_ = nullptr;
    bool done_ = false;
};

}  // namespace UIs
