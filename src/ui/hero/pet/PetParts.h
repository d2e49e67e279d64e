#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// What the pet screens share: where the pet popup's panels sit and their change watchers.
class PetParts {
public:
    PetParts() = delete;

    // The pet popup's template and where its panels sit in it.
    static constexpr const char* kPopupTemplate = "UI_PetInventory";
    static constexpr const char* kBiblePath = "Panel/V_Pet/Bible";
    static constexpr const char* kEquipPetPath = "Panel/UI_EquipPet";
    static constexpr const char* kBookshelfPath = "Panel/V_Book/Bookshelf";

    // The declaration of a panel that lives at objectPath inside the pet popup's template.
    template <class Panel>
    static engine::ScreenDecl DeclarePanel(const char* objectPath) {
        engine::ScreenDecl decl = UIBases::DeclareScreen<Panel>(Managers::Base::UIManager::kPopupFolder);
        decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                            Managers::Base::UIManager::kPopupFolder + kPopupTemplate;
        decl.objectPath = objectPath;
        return decl;
    }

    // The book's icon, the sprite its currency row names.
    static void ShowBookIcon(engine::ui::Image* image, Data::CurrencyType book);
    // A change watcher of the fields for the owner, with the handler as its refresh.
    static std::unique_ptr<Utils::EventsManager> Watch(engine::Component* owner, std::function<void()> handler,
                                                       std::vector<Utils::WatchedField> fields = {});
};

}  // namespace UIs
