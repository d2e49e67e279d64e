/*
 * Fills one chat bubble with a speaker's name, line and profile picture. The bubbles are reused,
 * so each Set overwrites text, colour and picture and brings the bubble back into view.
 */
#include "ui/hud/story/UI_Story_Item.h"

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/IDbScript.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

engine::ScreenDecl UI_Story_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Story_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Story_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    gameObject().SetActive(false);
    return true;
}

void UI_Story_Item::Set(const Data::IDbScript& line, bool isCrow, bool isRandom) {
    // Has to come before the bubble is shown, since a first Init hides it.
    Init();
    // The player's colour wins over the other two; white marks random chatter, and the remaining
    // colour is for scripted lines of other speakers.
    const engine::Color color = isCrow ? Define::ColorFFF8AA : isRandom ? engine::Color::White() : Define::Color88E9FF;
    if (auto* name = Get<engine::ui::Text>(Texts::T_Name)) {
        name->text = line.GetName();
        name->color = color;
    }
    if (auto* script = Get<engine::ui::Text>(Texts::T_Script)) {
        script->text = line.GetScript();
        script->color = color;
    }
    if (auto* character = Get<engine::ui::Image>(Images::IMG_Character)) {
        if (auto* resource = Managers::Manager::Resource())
            character->sprite = resource->Load<engine::Sprite>(line.GetProfileResource());
    }
    // Moves a reused bubble behind its siblings in order, so it appears as the newest line.
    gameObject().SetAsLastSibling();
    gameObject().SetActive(true);
}

}  // namespace UIs
