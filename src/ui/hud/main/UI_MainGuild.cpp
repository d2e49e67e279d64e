/*
 * Wires the guild button to its lock, to the current field and to the guild screen. The lock
 * widget receives the callback that binds the tap, while field changes switch the button's
 * material. OnStage decides both the grey look and whether Open does anything, so change that rule
 * there and the two stay in agreement.
 */
#include "ui/hud/main/UI_MainGuild.h"

#include <string>

#include "core/Define.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_Locked.h"

namespace UIs {
namespace {

bool OnStage() { return Managers::Manager::Field()->CurField() == Data::FieldType::Stage; }

}  // namespace

engine::ScreenDecl UI_MainGuild::Declaration() {
    engine::ScreenDecl decl = UI_MainLeft::DeclareWidget<UI_MainGuild>(kObjectName);
    decl.children = {engine::Child<engine::GameObject>(kLock)};
    return decl;
}

bool UI_MainGuild::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::Localization::HasCurrent()) {
        subscriptions_.push_back(engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string&) { OnLanguageChanged(); }));
    }
    subscriptions_.push_back(
        Managers::Manager::Field()->CurFieldModel().ValueChanged.Subscribe([this] { WhenFieldChanged(); }));
    // The null stands for the name text, as this button hands over none to be swapped with the
    // lock mark.
    gameObject().GetOrAddComponent<UI_Locked>()->Set(
        Data::LockType::Guild, gameObject().GetComponent<engine::ui::Image>(), gameObject().FindChild(kLock), nullptr,
        [this] {
            OnClick(
                &gameObject(), [this] { Open(); }, Utils::UIEffectType::Bounce, false);
        });
    return true;
}

void UI_MainGuild::WhenFieldChanged() {
    if (auto* image = gameObject().GetComponent<engine::ui::Image>())
        image->material = Define::GetUIMaterial(!OnStage());
}

void UI_MainGuild::Open() {
    // Checked at the moment of the tap, because the handler stays bound when the player leaves the
    // stage.
    if (OnStage()) HudScreens().Call(&IHudScreens::Open, "UI_MainGuild", HudPopup::UI_Guild);
}

}  // namespace UIs
