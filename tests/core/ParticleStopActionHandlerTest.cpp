/*
 * Checks what ParticleStopActionHandler does to an effect once its particle system has run out:
 * the effect is released to its pool, or a skill effect is told to end. Effects are instantiated
 * through the hub's ResourceManager from templates marked poolable, so a release shows as an idle
 * instance in the pool. The tests build an effect, run the engine past the end of the particles
 * and then compare pool, active state and end counts. The last test reads the action from a
 * template instead of setting it in code.
 */
#include "core/ParticleStopActionHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "core/EffectComponents.h"
#include "core/HubFixture.h"
#include "core/PoolManager.h"
#include "core/Poolable.h"
#include "core/ResourceManager.h"
#include "engine/anim/Animated.h"
#include "engine/template/ComponentRegistry.h"

namespace Managers::test {
namespace {

using engine::GameObject;
using Features::ParticleStopActionHandler;
using Action = ParticleStopActionHandler::ParticleStopAction;

// Counts how often its skill effect was ended.
class TestSkillEffect : public engine::Component, public Features::ISkillEnd {
public:
    int ends = 0;
    void SkillEnd() override { ++ends; }
};

class ParticleStopActionHandlerTest : public HubFixture {
protected:
    ParticleStopActionHandlerTest() {
        engine::Animated::Install(engine_);
    }

    // A pooled effect of its own template with a short one-shot particle system, on a child or on
    // the effect itself.
    GameObject* Effect(const std::string& name, Action action, bool onChild) {
        // The poolable mark decides what a release means: the instance goes back to a pool under
        // this name instead of being destroyed.
        WriteTemplate("Prefabs/Effect/" + name, R"("poolable": true)");
        GameObject* effect = Manager::Resource()->Instantiate("Effect/" + name);
        effect->AddComponent<TestSkillEffect>();
        GameObject* holder = effect;
        if (onChild) {
            holder = GameObject::Create("Particle", effect);
            // Parent and child each carry a counter, so a test can tell which of the two was
            // ended.
            holder->AddComponent<TestSkillEffect>();
        }
        auto* system = holder->AddComponent<engine::ParticleSystem>();
        // Emitting for 0.1 s with particles that live 0.1 s, the system is finished after about
        // 0.2 s of play.
        system->duration = 0.1f;
        system->startLifetime = 0.1f;
        // The action is set when the handler is already on the object, so the handler must not
        // settle on one while it is being added.
        holder->AddComponent<ParticleStopActionHandler>()->stopAction = action;
        return effect;
    }

    static std::size_t Idle(const std::string& name) {
        const Features::Pool* pool = Manager::Pool()->Find(name);
        // A missing pool and an empty one both read as 0.
        return pool ? pool->IdleCount() : 0;
    }
};

TEST_F(ParticleStopActionHandlerTest, EachStopActionReleasesOrEndsTheRightObject) {
    // Fixes the number behind each action; reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(Action::DestroyParent), 0);
    EXPECT_EQ(static_cast<int>(Action::DestroyMe), 1);
    EXPECT_EQ(static_cast<int>(Action::StopSkillInParent), 2);
    EXPECT_EQ(static_cast<int>(Action::StopSkillItSelf), 3);
    struct Case {
        Action action;
        bool onChild;
        bool pooled;     // the effect went back to its pool
        int effectEnds;  // skill ends on the effect object
        int childEnds;   // and on the particle's own object, when that is a child
    };
    // DestroyMe is tried with the handler on the effect itself, since it releases its own object;
    // DestroyParent sits on the child and releases the effect above it. The skill actions release
    // nothing: the effect stays active, and just one of the two counters goes up.
    for (const Case c : {Case{Action::DestroyParent, true, true, 0, 0}, Case{Action::DestroyMe, false, true, 0, 0},
                         Case{Action::StopSkillInParent, true, false, 1, 0},
                         Case{Action::StopSkillItSelf, true, false, 0, 1}}) {
        // Each action gets its own template name, FX_0 to FX_3, and so its own pool. An instance
        // returned in one case cannot raise the idle count of another.
        const std::string name = "FX_" + std::to_string(static_cast<int>(c.action));
        SCOPED_TRACE(name);
        const engine::Handle<GameObject> effect(Effect(name, c.action, c.onChild));
        const engine::Handle<GameObject> child(c.onChild ? effect->GetChild(0) : nullptr);
        engine_.RunFrames(40);  // past the duration and the last particle
        ASSERT_TRUE(effect) << "a pooled effect is kept, never destroyed";
        // The only instance is out while it plays, so the count goes from 0 to 1 when it is
        // returned and stays 0 otherwise.
        EXPECT_EQ(Idle(name), c.pooled ? 1u : 0u);
        EXPECT_EQ(effect->activeSelf(), !c.pooled);
        EXPECT_EQ(effect->GetComponent<TestSkillEffect>()->ends, c.effectEnds);
        if (c.onChild) {
            ASSERT_TRUE(child);
            EXPECT_EQ(child->GetComponent<TestSkillEffect>()->ends, c.childEnds);
        }
    }
}

TEST_F(ParticleStopActionHandlerTest, AnEffectTemplateNamesItsStopAction) {
    // The component types have to be registered before the template is instantiated, because the
    // template refers to the handler by its type name.
    Features::RegisterEffectComponents(engine::ComponentRegistry::Shared());
    WriteTemplate("Prefabs/Effect/FX_Named",
                  R"("components": [{"type": "ParticleStopActionHandler", "stopAction": "StopSkillItSelf"}])");
    GameObject* effect = Manager::Resource()->Instantiate("Effect/FX_Named");
    ASSERT_NE(effect, nullptr);
    auto* handler = effect->GetComponent<ParticleStopActionHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->stopAction, Action::StopSkillItSelf);
}

}  // namespace
}  // namespace Managers::test
