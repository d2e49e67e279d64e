/*
 * Keeps one seam per interface at file scope and hands it out by reference, so every caller works
 * on the same instance.
 */
#include "core/FieldSceneParts.h"

namespace Scenes {

namespace {
Utils::Seam<IFieldSetUp> g_setUp("Scenes::FieldSetUp");
Utils::Seam<IFieldPlayer> g_player("Scenes::FieldPlayer");
Utils::Seam<IFieldScreens> g_screens("Scenes::FieldScreens");
}  // namespace

Utils::Seam<IFieldSetUp>& FieldSetUp() { return g_setUp; }
Utils::Seam<IFieldPlayer>& FieldPlayer() { return g_player; }
Utils::Seam<IFieldScreens>& FieldScreens() { return g_screens; }

}  // namespace Scenes
