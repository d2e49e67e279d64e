#pragma once

#include <vector>

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The guild button of the left column: locked until the guild opens, grey off the stage ladder,
// and opening the guild screen on the ladder only.
class UI_MainGuild : public UIBases::UI_Base {
public:
    static constexpr const char* kObjectName = "UI_MainGuild";

    IDLE_BIND_ENUM(Texts, T_Guild)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;
    // The lock mark, a direct child.
    static constexpr const char* kLock = "IMG_Lock";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    virtual void OnLanguageChanged() {}

private:
    void WhenFieldChanged();
    void Open();

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace UIs
