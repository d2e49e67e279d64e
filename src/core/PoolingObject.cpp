/*
 * Keeps a pooled row's in-use flag in step with its object's active state.
 */
#include "core/PoolingObject.h"

#include "engine/GameObject.h"

namespace Features {

void PoolingObject::OnCollect() {
    isUsing_ = true;
    gameObject().SetActive(true);
}

void PoolingObject::OnRelease() {
    isUsing_ = false;
    gameObject().SetActive(false);
}

}  // namespace Features
