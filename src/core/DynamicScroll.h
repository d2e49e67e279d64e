#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DynamicScrollBase.h"
#include "core/DynamicScrollObject.h"
#include "core/DynamicScrollRect.h"
#include "core/Pooling.h"

namespace Features {

// A recycling list of items of type T in a one-axis scroll view, shown by rows of type T1 made
// from one template: only the rows covering about two viewport lengths exist, and rows that
// scroll far enough past one edge are reused for the items coming in at the other. A screen owns
// one per scroll view and sets it up once with Initiate.
//
//     DynamicScroll<StageMoveItem, UI_StageMove_Item> stages;
//     stages.Initiate(Get<DynamicScrollRect>(Scrolls::V_Stage), items, -1, "Prefabs/UI/SubItem/UI_StageMove_Item");
template <class T, class T1>
class DynamicScroll : public DynamicScrollBase {
    static_assert(std::is_base_of_v<DynamicScrollObject<T>, T1>, "rows derive from DynamicScrollObject<T>");

public:
    Pooling<T1> objectPool;

    // Shows infoList from startIndex (negative: the first item) with rows of the template at
    // objReference, forceAmount of them made in advance. Throws std::runtime_error without a
    // scroll view, without a template path, for a startIndex past the list, and when the
    // template does not resolve.
    void Initiate(DynamicScrollRect* scrollRect, std::vector<T> infoList, int startIndex, std::string objReference,
                  bool createMoreIfNeeded = true, std::optional<int> forceAmount = std::nullopt) {
        BeginInitiate(scrollRect, infoList.size(), startIndex, objReference);
        infoList_ = std::move(infoList);
        objectPool.createMoreIfNeeded = createMoreIfNeeded;
        objectPool.Initialize(forceAmount.value_or(0), std::move(objReference), ContentObject(), false);
        EndInitiate(startIndex);
    }

    // Shows another list from startIndex; -1 keeps the index of the row now at the top (or left).
    virtual void ChangeList(std::vector<T> infoList, int startIndex = -1, bool resetContentPosition = false) {
        const int start = BeginChangeList(startIndex, resetContentPosition);
        infoList_ = std::move(infoList);
        CreateList(start);
    }

    const std::vector<T>& RawDataList() const { return infoList_; }
    // The row that was nearest the viewport's centre at the last check.
    T1* CentralizedObject() const { return static_cast<T1*>(Centralized()); }
    T1* GetCentralizedObject() { return static_cast<T1*>(FindCentralized()); }
    T1* GetLowest() const { return static_cast<T1*>(Lowest()); }
    T1* GetHighest() const { return static_cast<T1*>(Highest()); }
    // Every row of the pool, shown or not.
    void ForEach(const std::function<void(T1&)>& action) {
        for (T1* row : objectPool) action(*row);
    }

protected:
    std::size_t ItemCount() const override { return infoList_.size(); }
    std::size_t RowCount() const override { return objectPool.size(); }
    DynamicScrollObjectBase& RowAt(std::size_t index) const override { return *objectPool[index]; }
    DynamicScrollObjectBase* CollectRow() override { return objectPool.Collect(); }
    void ReleaseRow(DynamicScrollObjectBase& row) override { objectPool.Release(static_cast<T1*>(&row)); }
    void ShowItem(DynamicScrollObjectBase& row, int index) override {
        static_cast<T1&>(row).UpdateScrollObject(infoList_[static_cast<std::size_t>(index)], index);
    }

private:
    std::vector<T> infoList_;
};

}  // namespace Features
