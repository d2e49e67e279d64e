/*
 * Handles the clip event by looking the name up in the atlas of the sprite now shown, so an object
 * needs a first sprite before poses work.
 */
#include "engine/render/SpritePose.h"

#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpritePose::RegisterEvent() { AnimationEvents::Register(kEvent, &SpritePose::Pose); }

void SpritePose::Pose(const std::string& sprite) {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->atlas) return;
    // A null result keeps the current sprite.
    if (const Sprite* pose = renderer->sprite->atlas->GetSprite(sprite)) renderer->sprite = pose;
}

}  // namespace engine
