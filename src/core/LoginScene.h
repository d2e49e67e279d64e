#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Button;
}

namespace Scenes {

// The login scene: prepares the device and the settings, loads every design table, then
// connects: backend client, server status, platform sign-in; each failure shows one panel of
// the login screen and ends the chain. After the sign-in it loads the user information, the
// user data, the guild and the mail box; the load countdown then starts the preloading.
class LoginScene : public engine::Component {
public:
    // Devices with less memory than this drop two mipmap levels of every texture.
    static constexpr int kLowMemoryMB = 2000;
    static constexpr int kLowMemoryTextureLimit = 2;
    static constexpr int kTargetFrameRate = 60;

    // Set by the scene's builder; none when the build offers no guest login.
    engine::Handle<engine::ui::Button> guestLogin;

    static int TextureLimitFor(int systemMemoryMB);

    // Guest button, texture limit, settings table, screen sleep.
    void Awake() override;
    // Frame rate, game services, time scale, design tables, then the connection.
    void Start() override;

private:
    void NetworkInit();
    void OnGuestLogin();
    void OnLoginResult(bool success);
    engine::Routine UserInformation();
};

}  // namespace Scenes
