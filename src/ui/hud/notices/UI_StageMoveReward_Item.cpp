/*
 * Draws one possible drop as an icon, a grade frame and a grade name. Set binds the parts itself
 * before using them, so a cell can be filled as soon as its component exists, and a part that is
 * not found is skipped.
 */
#include "ui/hud/notices/UI_StageMoveReward_Item.h"

#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbGrade.h"
#include "data/Enums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

engine::ScreenDecl UI_StageMoveReward_Item::Declaration() {
    return UIBases::DeclareScreen<UI_StageMoveReward_Item>(Managers::Base::UIManager::kSubItemFolder, true);
}

bool UI_StageMoveReward_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_StageMoveReward_Item::Set(std::string_view resource, Data::GradeType grade) {
    Init();
    Managers::Base::ResourceManager* resources = Managers::Manager::Resource();
    if (auto* frame = Get<engine::ui::Image>(Images::IMG_Grade)) {
        // The frame sprite is loaded under the grade's enum name, so renaming an enumerator also
        // changes which sprite is asked for.
        frame->sprite = resources->Load<engine::Sprite>(Utils::EnumToString(grade));
    }
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_Reward))
        icon->sprite = resources->Load<engine::Sprite>(resource);
    if (auto* name = Get<engine::ui::Text>(Texts::T_Grade)) {
        const Data::DbGrade* row = Data::DbGrade::Get(grade);
        // Cells are refilled for other stages, so a grade without a data row clears the text
        // instead of keeping the last name.
        name->text = row ? Utils::LocalString::Get(row->NameId) : std::string();
    }
}

}  // namespace UIs
