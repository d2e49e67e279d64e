#pragma once

#include "data/DbDungeonRewards.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace UIs {

// The picture of a training level's reward that pops out of the target, hops twice to one side
// and fades; then the drop object goes back to its pool.
class TrainingRewardItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Particles/RewardItem";
    static constexpr const char* kItem = "IMG_Item";
    static constexpr float kRaise = 0.3f;
    static constexpr float kLongFade = 0.6f;
    static constexpr float kShortFade = 0.3f;

    // Where the drop lands, from where it starts: one side or the other, a little lower.
    static engine::Vector3 Target(engine::Vector3 start);

    void Init();
    // Starts at the field's first monster; needLong fades slower. Nothing without a monster.
    void Set(const Data::DbTrainingGroundReward& reward, bool needLong);

private:
    void Land(engine::Vector3 target, bool needLong);
    void Fade(bool needLong);

    bool isInit_ = false;
    engine::Handle<engine::SpriteRenderer> itemImg_;
};

}  // namespace UIs
