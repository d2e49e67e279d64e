#include "services/BackendClockDriver.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/BackendManager.h"

namespace Managers {

BackendClockDriver& BackendClockDriver::Attach(BackendManager& manager) {
    engine::GameObject* object = engine::GameObject::Find(kObjectName);
    if (!object) {
        object = engine::GameObject::Create(kObjectName);
        object->world().DontDestroyOnLoad(object);
    }
    BackendClockDriver* driver = object->GetOrAddComponent<BackendClockDriver>();
    driver->manager_ = &manager;
    return *driver;
}

void BackendClockDriver::FixedUpdate() {
    // The fixed step in real time: at a time scale of 2 the steps come twice as often.
    const float scale = engine::Time::timeScale();
    if (manager_ && scale > 0) manager_->FixedStep(engine::Time::fixedDeltaTime() / scale);
}

void BackendClockDriver::OnApplicationPause(bool paused) {
    if (paused) {
        if (!pausedAt_) pausedAt_ = engine::Time::unscaledTime();
        returned_ = false;
    } else {
        returned_ = pausedAt_.has_value();
    }
}

void BackendClockDriver::Update() {
    // On the first frame back, once the real clock has counted the time away.
    if (!returned_) return;
    returned_ = false;
    const double away = engine::Time::unscaledTime() - *pausedAt_;
    pausedAt_.reset();
    if (manager_) manager_->Resumed(away);
}

void BackendClockDriver::OnDestroy() { manager_ = nullptr; }

}  // namespace Managers
