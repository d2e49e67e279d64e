#include "ui/hero/pet/PetParts.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "data/DbCurrency.h"
#include "data/DbPet.h"
#include "engine/ui/Image.h"
#include "rules/DesignRow.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PlayerPetBattleInfo.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/widgets/UI_Star.h"

namespace UIs {

void PetParts::ShowBookIcon(engine::ui::Image* image, Data::CurrencyType book) {
    const std::string& icon = Controller::DesignRow<Data::DbCurrency>(book).Resource;
    if (image) NoticeParts::Show(*image, Managers::Manager::Resource()->Load<engine::Sprite>(icon));
}

void PetParts::BindClick(engine::GameObject* control, std::function<void()> action) {
    Utils::Extension::BindEvent(
        control, Functions::TrueCondition, [action = std::move(action)](engine::ui::PointerEventData&) { action(); },
        Utils::UIEffectType::None, true);
}

void PetParts::ShowPet(const PetView& view, const Data::DbPet* pet, int growth, int awakening) {
    if (pet) {
        EquipmentView::ShowIcon(view.icon, *pet);
    } else if (view.icon) {
        NoticeParts::Show(*view.icon, Managers::Manager::Resource()->Load<engine::Sprite>(Define::EmptySprite));
    }
    EquipmentView::ShowGradeFrame(view.grade, pet ? pet->Grade : Data::GradeType::Normal);
    EquipmentView::SetText(view.gradeName, pet ? EquipmentView::GradeName(pet->Grade) : std::string());
    EquipmentView::SetText(view.level, pet ? EquipmentView::GrowthLevel(growth) : std::string());
    if (view.stars) view.stars->Set(pet ? awakening : 0);
}

void PetParts::ShowParticipant(const ParticipantView& view, const PlayerPetBattleInfo& info) {
    EquipmentView::SetText(view.rank, std::to_string(info.rank));
    EquipmentView::SetText(view.name, info.nickname);
    EquipmentView::SetText(view.title, info.TitleText());
    if (view.medal)
        NoticeParts::Show(*view.medal, Managers::Manager::Resource()->Load<engine::Sprite>(info.MedalSprite()));
}

std::unique_ptr<Utils::EventsManager> PetParts::Watch(engine::Component* owner, std::function<void()> handler,
                                                      std::vector<Utils::WatchedField> fields) {
    Utils::EventsManager::Config config;
    config.handler = std::move(handler);
    config.updatedField = std::move(fields);
    return std::make_unique<Utils::EventsManager>(owner, std::move(config));
}

}  // namespace UIs
