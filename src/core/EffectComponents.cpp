/*
 * Registers the effect components under the names by which the registry knows them; only the
 * particle handler also reads a setting.
 */
#include "core/EffectComponents.h"

#include "core/ParticleStopActionHandler.h"
#include "core/RepeatingAlpha.h"
#include "core/RepeatingScale.h"
#include "engine/Log.h"
#include "engine/template/ComponentRegistry.h"

namespace Features {

void RegisterEffectComponents(engine::ComponentRegistry& registry) {
    registry.Register<RepeatingAlpha>("RepeatingAlpha");
    registry.Register<RepeatingScale>("RepeatingScale");
    registry.Register<ParticleStopActionHandler>(
        "ParticleStopActionHandler", [](ParticleStopActionHandler& handler, engine::PropertyReader& settings) {
            const auto name = settings.String("stopAction");
            // Without the setting the handler keeps the stop action it was constructed with.
            if (!name) return;
            if (const auto action = Utils::ParseEnum<ParticleStopActionHandler::ParticleStopAction>(*name)) {
                handler.stopAction = *action;
            } else {
                // An unknown name is logged and likewise leaves the action unchanged.
                engine::Log::Error("ParticleStopActionHandler: no stop action '", *name, "'");
            }
        });
}

}  // namespace Features
