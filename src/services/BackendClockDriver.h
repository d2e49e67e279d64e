#pragma once

#include <optional>

#include "engine/Component.h"

namespace Managers {

class BackendManager;

// The component on the persistent object "@Backend" that runs the backend connection's clock at
// the engine's fixed steps and reads it again after a stay in the background.
class BackendClockDriver final : public engine::Component {
public:
    static constexpr const char* kObjectName = "@Backend";

    // The driver of "@Backend", made (and kept across scene loads) when there is none.
    static BackendClockDriver& Attach(BackendManager& manager);

    void FixedUpdate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void Detach() { manager_ = nullptr; }

private:
    BackendManager* manager_ = nullptr;
    std::optional<double> pausedAt_;
    bool returned_ = false;
};

}  // namespace Managers
