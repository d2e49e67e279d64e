/*
 * Places the pointer overlay over a control and takes it away again. A request goes through Set,
 * which hides the pointer and waits, and then through Place, which hangs the overlay on the
 * target, sizes and centres its parts and shows them. Handles to the overlay and the target are
 * tested after the wait, because either may be destroyed meanwhile. The overlay ends up either
 * with its own sorted canvas or as a sibling of the target inside the target's canvas.
 */
#include "ui/hud/guide/UI_Guide.h"

#include <functional>
#include <utility>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/hud/guide/GuideManager.h"

namespace UIs {
namespace {

using engine::ui::RectTransform;

// The function is taken by value so that the coroutine's frame owns it across the wait; a
// reference could dangle once the caller has returned.
engine::Routine After(float seconds, std::function<void()> call) {
    co_await engine::WaitForSeconds{seconds};
    call();
}

template <class T>
void RemoveComponent(engine::GameObject& go) {
    if (T* component = go.GetComponent<T>()) engine::GameObject::Destroy(component);
}

}  // namespace

engine::ScreenDecl UI_Guide::Declaration() {
    return UIBases::DeclareScreen<UI_Guide>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_Guide::Init() {
    // The parts are bound only when the base Init reports true, so repeated calls that return
    // false here bind nothing again.
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_Guide::ActiveIndicator(bool isActive) {
    // Callers may show or hide the pointer before anything else has initialised the overlay, and
    // the Get calls below need the bindings.
    Init();
    for (GameObjects part : {GameObjects::IMG_Indicator, GameObjects::IMG_Hand}) {
        if (engine::GameObject* go = Get<engine::GameObject>(part)) go->SetActive(isActive);
    }
    engine::ParticleSystem* ring = Get<engine::ParticleSystem>(Particles::P_Ring);
    if (!ring) return;
    if (isActive) {
        ring->Restart();
    } else {
        ring->Stop();
    }
}

void UI_Guide::Set(RectTransform& indicate, bool needFlip, bool isCanvasEnabled, GuideHandPositionType pos) {
    // Hidden at once, so that the pointer does not stay on the previous control during the delay.
    ActiveIndicator(false);
    const engine::Handle<RectTransform> target(&indicate);
    // Capturing this bare is sound only because AfterDelay tests its own handle to the overlay
    // before it makes the call.
    AfterDelay([this, target, needFlip, isCanvasEnabled, pos] {
        if (target) Place(*target, needFlip, isCanvasEnabled, pos);
    });
}

void UI_Guide::SetOnHud(RectTransform* control) {
    if (control) Set(*control, false, true, GuideHandPositionType::X0Y68);
}

void UI_Guide::AfterDelay(std::function<void()> call) {
    const engine::Handle<UI_Guide> self(this);
    engine::Engine::Current().scheduler().Start(After(kPlaceDelay,
                                                      [self, call = std::move(call)] {
                                                          if (self) call();
                                                      }),
                                                {}, Life());
}

void UI_Guide::Place(RectTransform& indicate, bool needFlip, bool isCanvasEnabled, GuideHandPositionType pos) {
    // A list filled when its popup opened may not have laid its rows out yet; its rows would
    // still stand on its corner.
    if (RectTransform* list = indicate.parentRect()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    engine::GameObject& overlay = gameObject();
    // Beside a list's rows the overlay must not become one more cell of the list's layout.
    overlay.GetOrAddComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
    // Hanging the overlay on the target first lets the positions below be written in the target's
    // own space.
    overlay.SetParent(&indicate.gameObject(), false);
    // On the target's pivot, whatever a canvas update made of the overlay's rect while it stood
    // alone as a root canvas.
    RectTransform& rect = RectTransform::Of(overlay);
    rect.SetAnchors(indicate.pivot(), indicate.pivot());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    overlay.transform().localPosition = Define::Zero3;
    if (isCanvasEnabled) {
        auto* canvas = overlay.GetOrAddComponent<engine::ui::Canvas>();
        canvas->SetEnabled(true);
        canvas->overrideSorting = true;
        Managers::Base::UIManager* ui = Managers::Manager::UI();
        // Popups are counted now, after the delay, so one that opened in the meantime raises the
        // order from 9 to 50.
        canvas->SetSortingOrder(ui && ui->PopupCount() > 0 ? kOrderOverPopups : kOrderOverHud);
    } else {
        // Drawn inside the target's canvas.
        RemoveComponent<engine::ui::CanvasScaler>(overlay);
        RemoveComponent<engine::ui::Canvas>(overlay);
    }
    // Rows that a grid lays out pivot on a corner: the pointer goes on the middle of the control,
    // which is its pivot only when that is centred.
    const engine::Vector2 middle = indicate.rect().center();
    // The overlay's origin is the target's pivot. For a 100 by 40 control with pivot (0, 1) the
    // middle is (50, -20), the frame becomes 120 by 60 and the hand at X0Y68 stands at (50, 48).
    const engine::Vector3 centre{middle.x, middle.y, 0};
    if (RectTransform* frame = Part(GameObjects::IMG_Indicator)) {
        const engine::Vector2 size = indicate.sizeDelta();
        frame->SetSizeDelta({size.x + kFramePadding, size.y + kFramePadding});
        frame->gameObject().transform().localPosition = centre;
    }
    if (engine::ParticleSystem* ring = Get<engine::ParticleSystem>(Particles::P_Ring)) {
        ring->gameObject().transform().localPosition = centre;
    }
    if (RectTransform* hand = Part(GameObjects::IMG_Hand)) {
        hand->gameObject().transform().localPosition = centre + handPosition_.at(pos);
        hand->gameObject().transform().localScale = needFlip ? Define::LookLeft : Define::LookRight;
    }
    if (!isCanvasEnabled) {
        // The move keeps the world position worked out above, and the last sibling draws over the
        // target. A target without a parent keeps the overlay as its child.
        if (engine::GameObject* parent = indicate.gameObject().parent()) {
            overlay.SetParent(parent, true);
            overlay.SetAsLastSibling();
        }
    }
    // Reset after the last change of parent, since keeping the world transform can rewrite the
    // local scale.
    overlay.transform().localScale = Define::One;
    ActiveIndicator(true);
}

RectTransform* UI_Guide::Part(GameObjects part) const {
    engine::GameObject* go = Get<engine::GameObject>(part);
    return go ? &RectTransform::Of(*go) : nullptr;
}

void UI_Guide::Close() {
    // The manager is told first; CloseSceneUI is given this very object, so nothing may use the
    // overlay after it.
    if (Managers::Game::GuideManager* guide = Managers::Manager::Guide()) guide->StepClosed();
    if (Managers::Base::UIManager* ui = Managers::Manager::UI()) ui->CloseSceneUI(this);
}

}  // namespace UIs
