#pragma once

#include <cstdint>
#include <string>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbGrade.h"
#include "data/IDbEquipment.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

// What the owned and the selected rows of the wisdom growth show alike: the grade frame, the
// item's icon, the grade's name and the copies.
template <class Row>
void ShowWisdomItem(const Row& row, const Data::IDbEquipment& item, std::int32_t count) {
    Managers::Base::ResourceManager& resources = *Managers::Manager::Resource();
    if (auto* grade = row.template Get<engine::ui::Image>(Row::Images::IMG_Grade)) {
        grade->sprite = resources.Load<engine::Sprite>(Utils::EnumToString(item.GetGrade()));
    }
    if (auto* icon = row.template Get<engine::ui::Image>(Row::Images::IMG_Equipment)) {
        icon->sprite = resources.Load<engine::Sprite>(item.GetResource());
    }
    if (auto* name = row.template Get<engine::ui::Text>(Row::Texts::T_Grade)) {
        const Data::DbGrade* grade = Data::DbGrade::Get(item.GetGrade());
        name->text = grade ? Utils::LocalString::Get(grade->NameId) : std::string();
    }
    if (auto* copies = row.template Get<engine::ui::Text>(Row::Texts::T_Count)) {
        copies->text = Define::AddUnit(std::to_string(count), 3, 2);
    }
}

}  // namespace UIs
