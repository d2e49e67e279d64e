#pragma once

#include "engine/Component.h"

namespace Managers {

class BackendManager;

// The game's facade for a publisher platform's services. No such platform is attached: each
// operation writes a warning line naming it. The account deletion is real: it goes to the
// backend connection, since a player who confirmed it must not keep an account.
class ZorvikManager final : public engine::Component {
public:
    // The running one, or a new persistent object "ZorvikManager" carrying it.
    static ZorvikManager& I();
    // The connection the account deletion goes through; none while the game is not started.
    static void SetConnection(BackendManager* connection);

    static void LogOut();
    static void DeleteAccount();
    void ShowPromotion();
    void GetRemotePushInfo();
    void SetLocalPushAndQuit();
    void ShowReview();
    void ShowTerms();
    void ShowInquiry();
};

}  // namespace Managers
