/*
 * Takes a pooled object, shows the formatted damage on it and hands it back through a callback
 * when the number finishes; without a pool or an object from it, nothing happens.
 */
#include "field/DamageNumbers.h"

#include <string>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/PoolManager.h"
#include "core/Poolable.h"
#include "engine/GameObject.h"
#include "engine/text/DamageNumber.h"

namespace Fight {
namespace {

constexpr int kPoolSize = 10;

}  // namespace

void ShowDamageNumber(const platform::BigInteger& damage, engine::Vector3 at, float size, std::string_view style) {
    Managers::Base::PoolManager* pools = Managers::Manager::Pool();
    if (!pools || !pools->damage) return;
    Features::Poolable* taken = pools->Pop(pools->damage, kPoolSize, nullptr);
    if (!taken) return;
    auto* number = taken->gameObject().GetOrAddComponent<engine::text::DamageNumber>();
    // Set before Show on every use; the pool is looked up anew because it may be gone by then.
    number->onFinished = [](engine::text::DamageNumber& done) {
        if (auto* pool = Managers::Manager::Pool()) pool->Push(done.GetComponent<Features::Poolable>());
    };
    number->Show(Define::AddUnit(damage, 3, 2), at, size, style);
}

}  // namespace Fight
