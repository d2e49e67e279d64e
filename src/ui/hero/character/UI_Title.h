#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Text.h"

namespace UIs {

// The title tab's header: the worn title in its colour and its level.
class UI_Title : public UIBases::UI_Base {
public:
    static constexpr int kNoTitleText = 210046;

    IDLE_BIND_ENUM(Texts, T_MyTitleInfo, T_MyTitleLevel)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void WhenTitleChanged();

private:
    std::unique_ptr<Utils::EventsManager> titleEventManager_;
};

}  // namespace UIs
