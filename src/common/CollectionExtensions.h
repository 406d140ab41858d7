/// Membership, comparisons, indices and random picks for lists of any element type.
#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "common/HierarchyExtensions.h"
#include "engine/math/Random.h"

namespace vantrel::Extensions {

template <class Collection>
using ElementOf = std::ranges::range_value_t<Collection>;

template <class Collection>
bool Contains(const Collection& collection, const ElementOf<Collection>& element) {
    return std::find(std::begin(collection), std::end(collection), element) != std::end(collection);
}

template <class List>
void AddIfNotInList(List& list, const ElementOf<List>& element) {
    if (!Contains(list, element)) list.push_back(element);
}

/// Removes the first equal element only.
template <class List>
void RemoveIfIsInList(List& list, const ElementOf<List>& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found != list.end()) list.erase(found);
}

/// Whether they are equally long and every element of `list` is in `otherList`, wherever and however often.
template <class List>
bool IsEqualToList(const List& list, const List& otherList) {
    return std::size(list) == std::size(otherList) &&
           std::ranges::all_of(list, [&](const auto& element) { return Contains(otherList, element); });
}

template <class List>
bool HasSameElementsAs(const List& listA, const List& listB) {
    return IsEqualToList(listA, listB);
}

/// First occurrences stay, in their order.
template <class List>
void RemoveDuplicates(List& list) {
    List unique;
    for (const auto& element : list) AddIfNotInList(unique, element);
    list = std::move(unique);
}

/// An entry whose object has been destroyed counts.
template <class T>
bool HasNull(const std::vector<Handle<T>>& list) {
    return Contains(list, nullptr);
}

template <std::derived_from<Component> T>
std::vector<Handle<T>> GetListWithoutNullsAndValuesBeingDestroyed(std::vector<Handle<T>> list) {
    std::erase_if(list, [](const Handle<T>& entry) { return !entry || IsNullOrBeingDestroyed(&entry->object()); });
    return list;
}

template <std::ranges::sized_range Collection>
bool IsEmpty(const Collection& collection) {
    return std::ranges::empty(collection);
}

template <std::ranges::sized_range Collection>
bool ValueAtIndexExists(const Collection& collection, int index) {
    return index >= 0 && index < std::ranges::ssize(collection);
}

template <std::ranges::sized_range Collection>
ElementOf<Collection> GetValueAtIndexOrDefault(const Collection& collection, int index) {
    if (!ValueAtIndexExists(collection, index)) return {};
    return *std::ranges::next(std::ranges::begin(collection), index);
}

/// The middle element of an odd number is not beyond half.
template <std::ranges::sized_range List>
bool IndexIsBeyondHalfIndex(const List& list, int index) {
    return index > (std::ranges::ssize(list) - 1) / 2;
}

/// The type's default for an empty list.
template <std::ranges::sized_range List>
ElementOf<List> GetRandom(const List& list) {
    if (IsEmpty(list)) return {};
    return GetValueAtIndexOrDefault(list, Random::Range(0, static_cast<int>(std::ranges::size(list))));
}

/// Throws std::out_of_range for an index that the collection does not have.
template <std::ranges::sized_range Collection>
void RequireIndex(const Collection& collection, int index) {
    if (!ValueAtIndexExists(collection, index))
        throw std::out_of_range(fmt::format("There is no index {} among {}.", index, std::ranges::size(collection)));
}

/// A copy without the first equal element.
template <std::ranges::sized_range Array>
std::vector<ElementOf<Array>> Remove(const Array& array, const ElementOf<Array>& element) {
    std::vector<ElementOf<Array>> copy(std::begin(array), std::end(array));
    RemoveIfIsInList(copy, element);
    return copy;
}

/// A copy without that element. Throws std::out_of_range.
template <std::ranges::sized_range Array>
std::vector<ElementOf<Array>> RemoveAtIndex(const Array& array, int index) {
    RequireIndex(array, index);
    std::vector<ElementOf<Array>> copy(std::begin(array), std::end(array));
    copy.erase(copy.begin() + index);
    return copy;
}

}  // namespace vantrel::Extensions
