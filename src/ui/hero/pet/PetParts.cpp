/*
 * Gives the pet screens their book icon and builds the change watchers that they own.
 */
#include "ui/hero/pet/PetParts.h"

#include <utility>

#include "core/Manager.h"
#include "data/DbCurrency.h"
#include "engine/ui/Image.h"
#include "rules/DesignRow.h"
#include "ui/hud/notices/NoticeParts.h"

namespace UIs {

void PetParts::ShowBookIcon(engine::ui::Image* image, Data::CurrencyType book) {
    const std::string& icon = Controller::DesignRow<Data::DbCurrency>(book).Resource;
    // Without an image the sprite is not loaded, though the currency row has been looked up by
    // then.
    if (image) NoticeParts::Show(*image, Managers::Manager::Resource()->Load<engine::Sprite>(icon));
}

std::unique_ptr<Utils::EventsManager> PetParts::Watch(engine::Component* owner, std::function<void()> handler,
                                                      std::vector<Utils::WatchedField> fields) {
    // The field list may be empty; UI_Book_Item starts that way and names its field later.
    Utils::EventsManager::Config config;
    config.handler = std::move(handler);
    config.updatedField = std::move(fields);
    return std::make_unique<Utils::EventsManager>(owner, std::move(config));
}

}  // namespace UIs
