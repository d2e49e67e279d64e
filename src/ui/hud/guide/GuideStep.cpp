/*
 * Gives guide steps their means to find open screens, read the state of controls and get Next
 * called when a screen changes. A screen is recognised by its IGuideScreen kind. The callbacks of
 * one placement share a Context, whose handle names the screen in hand, so they notice when that
 * screen is switched or destroyed.
 */
#include "ui/hud/guide/GuideStep.h"

#include <utility>

#include "core/UI_Popup.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "field/FieldManager.h"

namespace UIs {
namespace guide {
namespace {

const engine::ui::Image* ImageOf(const UIBases::UI_Base& screen, std::string_view name) {
    return screen.Get<engine::ui::Image>(name);
}

}  // namespace

// Null and a screen outside the guide both give no kind, which equals none of the kinds OpenPopup
// compares it with.
std::optional<GuideScreen> KindOf(const UIBases::UI_Base* screen) {
    const auto* guided = dynamic_cast<const IGuideScreen*>(screen);
    return guided ? std::optional(guided->GuideKind()) : std::nullopt;
}

UIBases::UI_Base* OpenPopup(GuideScreen kind) {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    if (!ui) return nullptr;
    return ui->FindPopupUI<UIBases::UI_Popup>([kind](UIBases::UI_Popup& popup) { return KindOf(&popup) == kind; });
}

bool AnyPopupOpen() {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    return ui && ui->PopupCount() > 0;
}

// The state is read from the art: the tab counts as selected while its sprite's name contains
// "Selected", so renaming sprites changes the answer. A missing image or sprite gives false.
bool IsSelected(const UIBases::UI_Base& screen, std::string_view tab) {
    const engine::ui::Image* image = ImageOf(screen, tab);
    return image && image->sprite && image->sprite->name.find("Selected") != std::string::npos;
}

bool IsGreyed(const UIBases::UI_Base& screen, std::string_view button) {
    const engine::ui::Image* image = ImageOf(screen, button);
    // The match is exact in case and spelling: "Gray" in the material's name counts, "Grey" does
    // not.
    return image && image->material && image->material->name.find("Gray") != std::string::npos;
}

engine::ui::RectTransform* DirectChild(engine::GameObject* parent, std::string_view name) {
    return Util::FindChild<engine::ui::RectTransform>(parent, name, false);
}

bool InStageField() {
    const Managers::Game::FieldManager* field = Managers::Manager::Field();
    return field && field->CurField() == Data::FieldType::Stage;
}

}  // namespace guide

// Hides the indicator during the delay, then places it only if the screen still exists.
void GuideStep::PlaceLater(Screen* screen) {
    ActiveIndicator(false);
    auto context = std::make_shared<Context>(Context{engine::Handle<Screen>(screen)});
    AfterDelay([this, context] {
        if (context->screen) Place(context);
    });
}

void GuideStep::Listen(const ContextPtr& context) {
    auto* guided = dynamic_cast<IGuideScreen*>(context->screen.Get());
    Data::UIField<bool>* check = guided ? guided->CheckField() : nullptr;
    if (!check) return;
    // Keyed by the field, so listening again to the same screen replaces its entry and one flip
    // does not call Next twice. The screen is read from the context when the flag flips, not now.
    listeners_[check] = check->ValueChanged.Subscribe([this, context] { Next(context->screen.Get()); });
}

void GuideStep::ListenTo(Screen& screen) { Listen(std::make_shared<Context>(Context{engine::Handle<Screen>(&screen)})); }

// Answers false and changes nothing when no popup of the kind is open.
bool GuideStep::SetDisable(GuideScreen kind, std::optional<GuideScreen> list) {
    Screen* popup = guide::OpenPopup(kind);
    if (!popup) return false;
    if (Screen* open = list ? guide::OpenPopup(*list) : nullptr) ListenTo(*open);
    Next(popup);
    return true;
}

// The order of kinds is a priority: the first one found open is used and the rest are not tried.
bool GuideStep::SetDisableAny(const std::vector<GuideScreen>& kinds, std::optional<GuideScreen> list) {
    for (GuideScreen kind : kinds) {
        if (SetDisable(kind, list)) return true;
    }
    return false;
}

void GuideStep::Indicate(const Screen& screen, std::string_view name, bool isCanvasEnabled, Hand pos, int idx) {
    engine::ui::RectTransform* child = idx == 0 ? screen.Get<engine::ui::RectTransform>(name)
                                                : screen.Get<engine::ui::RectTransform>(name, idx);
    // A control that is not found leaves the indicator as it was.
    if (child) Set(*child, false, isCanvasEnabled, pos);
}

// Changes the shared context in place, so callbacks holding it follow to the new popup; with none
// open the handle becomes empty and null is returned.
GuideStep::Screen* GuideStep::SwitchTo(const ContextPtr& context, GuideScreen kind) {
    context->screen = engine::Handle<Screen>(guide::OpenPopup(kind));
    return context->screen.Get();
}

}  // namespace UIs
