#pragma once

#include <functional>
#include <string>

#include "core/UI_Base.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/guild/UI_GuildSubFlag.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// One guild of the list, with its join button.
class UI_Guild_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kCountSlash = " / ";
    static constexpr const char* kLevelPrefix = "Lv.";
    static constexpr int kJoinQuestion = 210476;
    // Drawn for a guild stored without a flag.
    static constexpr int kNoFlagColor = static_cast<int>(GuildColor::Blue);
    static constexpr int kNoFlagSymbol = static_cast<int>(GuildSymbol::Hammer);

    IDLE_BIND_ENUM(Texts, T_GName, T_GJoin, T_GCount, T_GLevel)
    IDLE_BIND_ENUM(Objects, B_Join)
    IDLE_BIND_ENUM(Flags, UI_GuildSubFlag)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>,
                             UIBases::Binds<UIs::UI_GuildSubFlag, Flags>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // count out of limit, the most members the guild takes.
    void Set(const std::string& name, const std::string& joinType, int count, int limit, const std::string& indate,
             int color, int symbol, int level);
    void OnJoin();

    const std::string& Indate() const { return indate_; }

    // Run after a successful join.
    std::function<void()> JoinGuild;

private:
    engine::Routine ITryJoin();

    std::string indate_;
};

}  // namespace UIs
