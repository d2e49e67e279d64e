#pragma once

#include "core/DynamicScrollObject.h"
#include "engine/Object.h"
#include "ui/world/chat/ChatItem.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// One row of a chat list: the sender's nickname and the message.
class UI_Chat_Item : public Features::DynamicScrollObject<ChatItem> {
public:
    static constexpr const char* kTemplateName = "UI_Chat_Item";
    static constexpr const char* kNickname = "T_Name";
    static constexpr const char* kMessage = "T_ChatMessage";

    // Finds the two texts at any depth.
    void Awake() override;
    void UpdateScrollObject(const ChatItem& chat, int index) override;

private:
    engine::Handle<engine::ui::Text> nicknameText_;
    engine::Handle<engine::ui::Text> messageText_;
};

}  // namespace UIs
