#pragma once

#include <functional>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbStatCondition;
}

namespace UIs {

// The cover over a stat row whose unlock condition does not hold yet: it names the goal and,
// once the condition holds, hides itself and opens the row, once.
class UI_StatLocked : public UIBases::UI_Base {
public:
    static constexpr const char* kGoal = "T_Goal";

    static engine::ScreenDecl Declaration();

    // Unlocks at once when the condition already holds.
    void Set(const Data::IDbStatCondition& stat, std::function<void()> whenUnlocked);
    // Nothing while the condition does not hold.
    void CheckLocked();
    virtual void OnLanguageChanged();

    bool IsLocked() const;

private:
    void Unlock();

    const Data::IDbStatCondition* stat_ = nullptr;
    std::function<void()> whenUnlocked_;
    std::unique_ptr<Utils::EventsManager> lockEventsManager_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
