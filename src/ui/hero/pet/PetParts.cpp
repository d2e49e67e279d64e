#include "ui/hero/pet/PetParts.h"

#include <utility>

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "data/DbPet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/bigint/BigInteger.h"
#include "ui/hud/notices/NoticeParts.h"

namespace UIs {

std::string PetParts::LevelText(std::int32_t growth) {
    return Utils::FormatText(Utils::LocalString::Get(kLevelText), std::to_string(growth));
}

std::string PetParts::CountText(std::int32_t count) { return Define::AddUnit(platform::BigInteger(count), 3, 2); }

void PetParts::ShowIcon(engine::ui::Image* image, const Data::DbPet& pet) {
    if (image) NoticeParts::Show(*image, Managers::Manager::Resource()->Load<engine::Sprite>(pet.Resource));
}

void PetParts::ShowGrade(engine::ui::Image* image, Data::GradeType grade) {
    if (image) NoticeParts::Show(*image, NoticeParts::GradeFrame(grade));
}

std::unique_ptr<Utils::EventsManager> PetParts::Watch(engine::Component* owner, std::function<void()> handler,
                                                      std::vector<Utils::WatchedField> fields) {
    Utils::EventsManager::Config config;
    config.handler = std::move(handler);
    config.updatedField = std::move(fields);
    return std::make_unique<Utils::EventsManager>(owner, std::move(config));
}

void PetParts::SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace UIs
