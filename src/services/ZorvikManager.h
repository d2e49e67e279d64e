#pragma once

#include "engine/Component.h"

namespace Managers {

// The game's facade for a publisher platform's services. No such platform is attached: each
// operation writes a warning line naming it.
class ZorvikManager final : public engine::Component {
public:
    // The running one, or a new persistent object "ZorvikManager" carrying it.
    static ZorvikManager& I();

    static void LogOut();
    void ShowPromotion();
    void GetRemotePushInfo();
    void SetLocalPushAndQuit();
    void ShowReview();
    void ShowTerms();
    void ShowInquiry();
};

}  // namespace Managers
