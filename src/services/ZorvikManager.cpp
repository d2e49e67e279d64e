#include "services/ZorvikManager.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/BackendManager.h"

namespace Managers {
namespace {

engine::Handle<ZorvikManager> g_instance;
BackendManager* g_connection = nullptr;

}  // namespace

ZorvikManager& ZorvikManager::I() {
    if (ZorvikManager* running = g_instance.Get()) return *running;
    engine::GameObject* object = engine::GameObject::Create("ZorvikManager");
    object->world().DontDestroyOnLoad(object);
    ZorvikManager* created = object->AddComponent<ZorvikManager>();
    g_instance = created;
    return *created;
}

void ZorvikManager::SetConnection(BackendManager* connection) { g_connection = connection; }

void ZorvikManager::LogOut() { engine::Log::Warning("LogOut()"); }

void ZorvikManager::DeleteAccount() {
    engine::Log::Warning("DeleteAccount()");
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
