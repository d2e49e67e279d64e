#pragma once

namespace Data {

class DbWisdomCollection;

// What the owning controller of an item kind answers about a wisdom collection of that kind.
class ICollectionChecker {
public:
    virtual ~ICollectionChecker() = default;

    // Whether every owned item of the collection's kind and grade has been awakened at least the
    // collection's Awakening times; true when there is no such item.
    virtual bool IsCollectionDone(const DbWisdomCollection& collection) const = 0;

protected:
    ICollectionChecker() = default;
    ICollectionChecker(const ICollectionChecker&) = default;
    ICollectionChecker& operator=(const ICollectionChecker&) = default;
};

}  // namespace Data
