#pragma once

#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

class UI_PromotionSalary_Item;

// The promotion tab's salaries: one row per promotion held, added as promotions are won, and the
// button that claims every open salary at once.
class UI_Promotion : public UIBases::UI_Base {
public:
    static constexpr int kClaimAllTitle = 210213;

    IDLE_BIND_ENUM(Images, B_GetAll)
    IDLE_BIND_ENUM(Positions, SalaryParent)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::GameObject, Positions>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void GetAllSalaries();
    std::size_t SalaryRowCount() const { return rows_.size(); }

private:
    void AddSalaryRows();
    void WhenSalariesChanged();

    std::vector<engine::Handle<UI_PromotionSalary_Item>> rows_;
    std::unique_ptr<Utils::EventsManager> salaryEventsManager_;
    std::unique_ptr<Utils::EventsManager> promotionEventsManager_;
};

}  // namespace UIs
