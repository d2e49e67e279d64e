/*
 * Defines the six global seams that screen-related managers call through and hands each out by
 * reference, so the callers depend on interfaces alone. Installing fills all six from one
 * ScreenSeams, and uninstalling empties them again; a call outside that span ends in the seam's
 * missing-implementation report.
 */
#include "core/ScreenHooks.h"

namespace Managers::Base {

namespace {
Utils::Seam<IGuide> g_guide("Managers::Base::Guide");
Utils::Seam<IFieldCamera> g_fieldCamera("Managers::Base::FieldCamera");
Utils::Seam<IPowerSaving> g_powerSaving("Managers::Base::PowerSaving");
Utils::Seam<IQuitPopup> g_quitPopup("Managers::Base::QuitPopup");
Utils::Seam<IPlayMinute> g_playMinute("Managers::Base::PlayMinute");
Utils::Seam<IDungeonEntrance> g_dungeonEntrance("Managers::Base::DungeonEntrance");
}  // namespace

Utils::Seam<IGuide>& Guide() { return g_guide; }
Utils::Seam<IFieldCamera>& FieldCamera() { return g_fieldCamera; }
Utils::Seam<IPowerSaving>& PowerSaving() { return g_powerSaving; }
Utils::Seam<IQuitPopup>& QuitPopup() { return g_quitPopup; }
Utils::Seam<IPlayMinute>& PlayMinute() { return g_playMinute; }
Utils::Seam<IDungeonEntrance>& DungeonEntrance() { return g_dungeonEntrance; }

// Each seam keeps only an address, so the implementations must outlive the installation, while the
// ScreenSeams itself may be a temporary.
void InstallScreenSeams(const ScreenSeams& seams) {
    g_guide.Install(seams.guide);
    g_fieldCamera.Install(seams.fieldCamera);
    g_powerSaving.Install(seams.powerSaving);
    g_quitPopup.Install(seams.quitPopup);
    g_playMinute.Install(seams.playMinute);
    g_dungeonEntrance.Install(seams.dungeonEntrance);
}

// Call this before the implementations are destroyed, or the seams would keep dangling pointers.
void UninstallScreenSeams() {
    g_guide.Uninstall();
    g_fieldCamera.Uninstall();
    g_powerSaving.Uninstall();
    g_quitPopup.Uninstall();
    g_playMinute.Uninstall();
    g_dungeonEntrance.Uninstall();
}

}  // namespace Managers::Base
