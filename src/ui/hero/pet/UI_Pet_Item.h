#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/UI_PetRow.h"

namespace UIs {

// A pet of the pet popup's list, owned or not, marked while it sits in a slot. A touch opens its
// detail.
class UI_Pet_Item : public UI_PetRow {
public:
    static engine::ScreenDecl Declaration();

    void OnEnable() override;
    void OnDisable() override;

    void Set(const Data::DbPet& pet);

private:
    void WhenSlotsChanged();

    std::unique_ptr<Utils::EventsManager> equipmentEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventHandler_;
};

}  // namespace UIs
