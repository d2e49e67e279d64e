#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/UI_PetRow.h"

namespace UIs {

// An owned pet of the synthesis list; a touch while an input slot is being chosen puts it there.
class UI_Pet_Synthetic_Item : public UI_PetRow {
public:
    static engine::ScreenDecl Declaration();

    void OnEnable() override;
    void OnDisable() override;

    void Set(const Data::DbPet& pet);
    // Taken out of the list: it stops following its pet.
    void Reset();
    void WhenHaveCountChanged();
    void OnSelectedButtonClicked();

private:
    std::unique_ptr<Utils::EventsManager> haveEventsManager_;
    bool reset_ = false;
};

}  // namespace UIs
