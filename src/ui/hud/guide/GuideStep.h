#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/guide/GuideScreens.h"
#include "ui/hud/guide/UI_Guide.h"

namespace UIs {

// What every step reads of the screens: their kind, the popups open, the look of controls.
namespace guide {

std::optional<GuideScreen> KindOf(const UIBases::UI_Base* screen);
// The open popup of that kind; none when it is not open.
UIBases::UI_Base* OpenPopup(GuideScreen kind);
bool AnyPopupOpen();
// A tab is selected when its button's sprite has "Selected" in its name.
bool IsSelected(const UIBases::UI_Base& screen, std::string_view tab);
// A button is greyed when its image's material has "Gray" in its name.
bool IsGreyed(const UIBases::UI_Base& screen, std::string_view button);
// The direct child of parent so named; none when parent is none.
engine::ui::RectTransform* DirectChild(engine::GameObject* parent, std::string_view name);
// The control of a HUD layer, found by name anywhere below it.
template <class Layer>
engine::ui::RectTransform* HudControl(std::string_view name) {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    Layer* layer = ui ? ui->GetSceneUI<Layer>() : nullptr;
    return layer ? layer->template Get<engine::ui::RectTransform>(name) : nullptr;
}
// The promotion and dungeon steps act only in the stage field.
bool InStageField();

}  // namespace guide

// The pattern of the steps that follow screens: Next hides the pointer and examines the screen a
// moment later; listeners on a screen's Check examine it again whenever it changes.
class GuideStep : public UI_Guide {
public:
    void Next(UIBases::UI_Base* popup) override { PlaceLater(popup); }

protected:
    using Screen = UIBases::UI_Base;
    using Hand = GuideHandPositionType;
    // The screen under examination; a placement may switch it (from a detail panel to its
    // list), and listeners assigned afterwards re-run Next on the switched screen.
    struct Context {
        engine::Handle<Screen> screen;
    };
    using ContextPtr = std::shared_ptr<Context>;

    // Examines the screen after the delay; a screen gone by then is not examined.
    void PlaceLater(Screen* screen);
    virtual void Place(const ContextPtr& context) = 0;

    // Makes Next on the context's screen the step's only listener of that screen's Check.
    void Listen(const ContextPtr& context);
    void ListenTo(Screen& screen);
    // When a popup of that kind is open: listens to the list popup, if any and open, then
    // Next(the popup), which keeps the pointer hidden while it covers the list. True when it was
    // open.
    bool SetDisable(GuideScreen kind, std::optional<GuideScreen> list);
    // The first of kinds that SetDisable found open.
    bool SetDisableAny(const std::vector<GuideScreen>& kinds, std::optional<GuideScreen> list);
    // Points at the child so named (with idx other than 0: the sibling at idx of the first one).
    void Indicate(const Screen& screen, std::string_view name, bool isCanvasEnabled, Hand pos = Hand::X0Y68,
                  int idx = 0);
    // Switches the context to the open popup of that kind; none when it is not open.
    static Screen* SwitchTo(const ContextPtr& context, GuideScreen kind);

private:
    std::unordered_map<const Data::UIField<bool>*, engine::Subscription> listeners_;
};

// A step class of a family: the family's step with its path fixed.
template <class Family, auto path>
class GuideStepOf final : public Family {
public:
    GuideStepOf() : Family(path) {}
};

}  // namespace UIs
