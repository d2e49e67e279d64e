/*
 * Reaches the transform and the refresh through owner_, which must be set; stores a changed flag
 * before refreshing.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return live_; }

}  // namespace engine
