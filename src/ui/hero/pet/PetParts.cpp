#include "ui/hero/pet/PetParts.h"

#include <utility>

namespace UIs {

std::unique_ptr<Utils::EventsManager> PetParts::Watch(engine::Component* owner, std::function<void()> handler,
                                                      std::vector<Utils::WatchedField> fields) {
    Utils::EventsManager::Config config;
    config.handler = std::move(handler);
    config.updatedField = std::move(fields);
    return std::make_unique<Utils::EventsManager>(owner, std::move(config));
}

}  // namespace UIs
