#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

class HandlerListBase {
public:
    virtual ~HandlerListBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace detail

// Keeps one handler registered while it lives; destroying or resetting it removes the handler,
// so an owner that holds its subscriptions as members is never called once it is gone.
// Outliving the event is harmless.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::HandlerListBase> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& other) noexcept : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset();
    bool IsActive() const { return id_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<detail::HandlerListBase> list_;
    std::uint64_t id_ = 0;
};

// An ordered list of handlers called synchronously. A raise calls the handlers registered when it
// begins, in registration order; a handler added during a raise is first called by the next one.
// A handler removed during a raise is not called after its removal, because its owner may be
// being destroyed. A handler that throws ends the raise there.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The same handler subscribed twice is called twice. Listening leaves the owner unchanged,
    // so a const owner can be watched.
    [[nodiscard]] Subscription Subscribe(Handler handler) const {
        if (!list_) list_ = std::make_shared<List>();
        return Subscription(list_, list_->Add(std::move(handler)));
    }

    bool HasHandlers() const { return list_ && list_->live > 0; }

    void Raise(Args... args) {
        if (!HasHandlers()) return;
        // Held for the raise: a handler may destroy the event's owner.
        const std::shared_ptr<List> list = list_;
        list->Raise(args...);
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool removed = false;
    };

    class List : public detail::HandlerListBase {
    public:
        std::uint64_t Add(Handler handler) {
            slots.push_back(std::make_unique<Slot>(Slot{nextId, std::move(handler)}));
            ++live;
            return nextId++;
        }

        void Remove(std::uint64_t id) override {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if ((*it)->id != id || (*it)->removed) continue;
                --live;
                // A running handler may be removing itself: keep its slot until the raise ends.
                if (raising > 0) {
                    (*it)->removed = true;
                } else {
                    slots.erase(it);
                }
                return;
            }
        }

        void Raise(Args... args) {
            const std::size_t count = slots.size();
            ++raising;
            struct Done {
                List& list;
                ~Done() {
                    if (--list.raising == 0) std::erase_if(list.slots, [](const auto& slot) { return slot->removed; });
                }
            } done{*this};
            // Slots never move or vanish during a raise, so indices below the first count stay valid.
            for (std::size_t i = 0; i < count; ++i) {
                Slot& slot = *slots[i];
                if (!slot.removed) slot.handler(args...);
            }
        }

        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int live = 0;
        int raising = 0;
    };

    mutable std::shared_ptr<List> list_;
};

}  // namespace engine
