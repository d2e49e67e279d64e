/*
 * Shows a costume's name, options, grade and picture in a panel placed where the caller asks. Set
 * fills the bound children, then hides the panel and starts a routine that shows it at the given
 * position on the next frame. A click on the popup's own object closes it.
 */
#include "ui/shop/pass/UI_CostumeInfo.h"

#include <string>
#include <utility>

#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbCostume.h"
#include "data/DbGrade.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UIs {
namespace {

using engine::ui::Image;
using engine::ui::Text;

void SetText(Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

engine::ScreenDecl UI_CostumeInfo::Declaration() {
    return UIBases::DeclareScreen<UI_CostumeInfo>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_CostumeInfo::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(
        &gameObject(), [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None);
    return true;
}

// The panel is not bound by name: it is the popup's first child, so the template's child order
// matters. Null when there are no children.
engine::GameObject* UI_CostumeInfo::Panel() const {
    return gameObject().childCount() > 0 ? gameObject().GetChild(0) : nullptr;
}

void UI_CostumeInfo::Set(const Data::DbCostume& costume, engine::Vector3 position, engine::Vector2 pivot) {
    Init();
    SetText(Get<Text>(Texts::T_Name), Utils::LocalString::Get(costume.NameId));
    SetText(Get<Text>(Texts::T_Info), StringMaker::GetCostumeOptionString(costume));
    const Data::DbGrade* grade = Data::DbGrade::Get(costume.Grade);
    // A missing grade row empties the text, while the frame below depends only on the enum's name.
    SetText(Get<Text>(Texts::T_Grade), grade ? Utils::LocalString::Get(grade->NameId) : std::string());
    if (Image* image = Get<Image>(Images::IMG_Grade)) {
        image->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(Utils::EnumToString(costume.Grade));
    }
    if (Image* image = Get<Image>(Images::IMG_Equip)) image->sprite = costume.GetResource();
    engine::GameObject* panel = Panel();
    if (!panel) return;
    // The pivot is the point that a position places, so it is set before the panel is moved.
    engine::ui::RectTransform::Of(*panel).SetPivot(pivot);
    panel->SetActive(false);
    engine::Engine::Current().scheduler().Start(ShowPanelLater(position), {}, Life());
}

// Moved while hidden, so the panel is never seen at its old place.
engine::Routine UI_CostumeInfo::ShowPanelLater(engine::Vector3 position) {
    co_await engine::NextFrame();
    // Looked up again after the wait, so no panel pointer is carried across the frame. Showing and
    // moving follow without another wait between them.
    if (engine::GameObject* panel = Panel()) {
        panel->SetActive(true);
        panel->transform().SetPosition(position);
    }
}

}  // namespace UIs
