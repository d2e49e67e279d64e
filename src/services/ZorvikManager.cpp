/*
 * Stands in for a publisher platform by logging a warning for each operation; only the account
 * deletion does real work, through a connection that SetConnection must supply first. The
 * connection is kept apart from the component instance, so deleting an account needs no instance.
 */
#include "services/ZorvikManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "services/BackendManager.h"
#include "services/PersistentSingle.h"

namespace Managers {
namespace {

engine::Handle<ZorvikManager> g_instance;
BackendManager* g_connection = nullptr;

}  // namespace

ZorvikManager& ZorvikManager::I() { return PersistentSingle(g_instance, "ZorvikManager"); }

void ZorvikManager::SetConnection(BackendManager* connection) { g_connection = connection; }

void ZorvikManager::LogOut() { engine::Log::Warning("LogOut()"); }

void ZorvikManager::DeleteAccount() {
    engine::Log::Warning("DeleteAccount()");
    // Throws instead of returning quietly, so a caller cannot take an account for deleted when no
    // connection was there to delete it.
    if (!g_connection) throw std::logic_error("ZorvikManager::DeleteAccount before the backend connection exists");
    g_connection->DeleteAccount();
}
void ZorvikManager::ShowPromotion() { engine::Log::Warning("ShowPromotion()"); }
void ZorvikManager::GetRemotePushInfo() { engine::Log::Warning("GetRemotePushInfo()"); }
void ZorvikManager::SetLocalPushAndQuit() { engine::Log::Warning("SetLocalPushAndQuit()"); }
void ZorvikManager::ShowReview() { engine::Log::Warning("ShowReview()"); }
void ZorvikManager::ShowTerms() { engine::Log::Warning("ShowTerms()"); }
void ZorvikManager::ShowInquiry() { engine::Log::Warning("ShowInquiry()"); }

}  // namespace Managers
