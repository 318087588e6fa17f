// The one ordered collection behind every col… list: 1-based positions, items held by reference
// (shared_ptr), so an item handed out by Add or Item is the stored item itself and outlives its
// removal for as long as a caller keeps it. A copy of a collection copies its items: the copy and
// the original never share an item, so an object holding a collection is a value.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/run_time_error.h"

template <class T>
class Collection {
 public:
  using ItemPtr = std::shared_ptr<T>;

  Collection() = default;
  Collection(const Collection& other) { CopyItems(other); }
  Collection& operator=(const Collection& other) {
    Collection copy(other);  // a copy that fails leaves this collection as it was
    items_.swap(copy.items_);
    return *this;
  }
  Collection(Collection&&) noexcept = default;
  Collection& operator=(Collection&&) noexcept = default;
  ~Collection() = default;

  // Removes every item (from the last position to the first).
  void Clear() { items_.clear(); }

  // Room for n items without growing again (a list about to take that many).
  void Reserve(long n) {
    if (n > 0) items_.reserve(static_cast<std::size_t>(n));
  }

  // Inserts item and returns it. index 0 appends (before is then ignored); otherwise index must
  // name an existing position: before = true puts the item at index, false at index + 1. A bad
  // index throws kErrSubscriptOutOfRange and leaves the collection unchanged.
  ItemPtr Add(T item, long index = 0, bool before = false) {
    return Insert(std::make_shared<T>(std::move(item)), index, before);
  }

  ItemPtr Insert(ItemPtr item, long index = 0, bool before = false) {
    if (index == 0) {
      items_.push_back(item);
      return item;
    }
    if (index < 1 || index > Count()) {
      throw RunTimeError(kErrSubscriptOutOfRange, "insert position outside the collection");
    }
    items_.insert(items_.begin() + (before ? index - 1 : index), item);
    return item;
  }

  // False (and no change) for a position outside 1..Count.
  bool Remove(long index) {
    if (index < 1 || index > Count()) return false;
    items_.erase(items_.begin() + (index - 1));
    return true;
  }

  long Count() const { return static_cast<long>(items_.size()); }

  // The item at a 1-based position, or an empty pointer outside 1..Count.
  ItemPtr Item(long index) const {
    if (index < 1 || index > Count()) return nullptr;
    return items_[index - 1];
  }

  // The item at a 1-based position itself, valid while the collection keeps it (no reference is
  // taken: for a reader that only looks); null outside 1..Count.
  const T* Find(long index) const {
    if (index < 1 || index > Count()) return nullptr;
    return items_[index - 1].get();
  }

  // Equal when both hold equal items (by value, not by reference) in the same order.
  bool operator==(const Collection& other) const {
    if (Count() != other.Count()) return false;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!(*items_[i] == *other.items_[i])) return false;
    }
    return true;
  }

  // Enumeration in position order (range-for).
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  void CopyItems(const Collection& other) {
    items_.reserve(other.items_.size());
    for (const auto& item : other.items_) items_.push_back(std::make_shared<T>(*item));
  }

  std::vector<ItemPtr> items_;
};
