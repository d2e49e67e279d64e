#pragma once

#include <functional>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/guild/UI_GuildSubFlag.h"

namespace UIs {

// The flag editor, shown by the guild popup over the creation page (creation mode) or over the
// information page (information mode, where the master changes the flag of the guild). A choice
// changes the preview and the flag selection at once; nothing is sent before it closes.
class UI_GuildEdit : public UIBases::UI_Base {
public:
    static constexpr int kCreationMode = 0;
    static constexpr int kInformationMode = 1;

    // Colour button n chooses colour n - 1, symbol button n symbol n - 1.
    IDLE_BIND_ENUM(Objects, B_Return, B_Color1, B_Color2, B_Color3, B_Color4, B_Color5, B_Color6, B_Color7, B_Color8,
                   B_Type1, B_Type2, B_Type3, B_Type4, B_Type5, B_Type6, B_Type7, B_Type8, B_Type9, B_Type10)
    IDLE_BIND_ENUM(Flags, UI_GuildSubFlag)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>,
                                          UIBases::Binds<UIs::UI_GuildSubFlag, Flags>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // Opening: in information mode the selection starts from the guild's own flag.
    void OnEnable() override;
    void OnDisable() override;

    void SetFlag();
    void SetMode(int mode) { editMode = mode; }
    void OnSelectColor(int color);
    void OnSelectSymbol(int symbol);
    // In information mode a changed flag goes to the server; then the shell hears of it.
    void OnClosed();

    UI_GuildSubFlag* Preview() const { return Get<UI_GuildSubFlag>(Flags::UI_GuildSubFlag); }

    int editMode = -1;
    // Set by the shell before each showing; dropped when hidden.
    std::function<void()> closedCallback;
};

}  // namespace UIs
