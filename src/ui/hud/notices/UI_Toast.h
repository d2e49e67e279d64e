#pragma once

#include <string>

#include "core/UI_Scene.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// The one-line notice over everything: shown with UIManager::ShowSingleUI<UI_Toast>() and filled
// at once with a SetText. A toast already on screen takes the new text and starts its show
// again, so its lifetime counts from the latest message. Touches pass through it.
class UI_Toast : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Texts, T_Toast)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static constexpr int kSortingOrder = 205;
    // The show-and-hide clip; its last event calls WhenAnimationDone.
    static constexpr const char* kStartState = "Start";
    // "{0}" seconds until a save is allowed again.
    static constexpr int kSaveWaitText = 200005;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return false; }

    // The text of the id, with the show played at the given speed (1 is the normal pace).
    void SetText(int id, float speed);
    void SetText(int id);
    void SetText(const std::string& text);

    // Releases the overlay; the end of the show calls it.
    void WhenAnimationDone();

private:
    void Show(const std::string& text);

    engine::Handle<engine::Animator> animator_;
};

// Shows the toast with the text of the id, or a ready text: the two calls every caller makes.
void ShowToast(int id);
void ShowToast(int id, float speed);
void ShowToast(const std::string& text);
// The save wait's toast: the seconds left until a save is allowed again.
void ShowSaveWaitToast(int secondsLeft);

// A second overlay of the same kind whose content is all in its template.
class UI_UpdateToast : public UIBases::UI_Scene {
public:
    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return false; }
    void WhenAnimationDone();
};

}  // namespace UIs
