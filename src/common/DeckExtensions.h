/// Decks, which hand out the elements of a list one at a time and start over when all have had their turn.
#pragma once

#include <memory>

#include "common/CollectionExtensions.h"

namespace vantrel::Extensions {

enum class GetOrderType { FirstToLast, LastToFirst, Random };

template <class T>
class UnusedElementsListData {
public:
    using GetOrderType = Extensions::GetOrderType;

    explicit UnusedElementsListData(std::vector<T> list) : originalList(std::move(list)) {}

    const std::vector<T> originalList;
    std::vector<T> unusedElementsList = originalList;  ///< what is left of this cycle, in the original order

    void ResetUnusedElementsList() { unusedElementsList = originalList; }

    /// The type's default when the deck has no elements at all.
    T GetUnusedElement(GetOrderType getOrderType = GetOrderType::FirstToLast) {
        if (IsEmpty(unusedElementsList)) ResetUnusedElementsList();
        const int index =
            getOrderType == GetOrderType::LastToFirst ? static_cast<int>(unusedElementsList.size()) - 1 : 0;
        T drawn = getOrderType == GetOrderType::Random ? GetRandom(unusedElementsList)
                                                       : GetValueAtIndexOrDefault(unusedElementsList, index);
        RemoveIfIsInList(unusedElementsList, drawn);
        return drawn;
    }
};

using ObjectDeck = UnusedElementsListData<Handle<Object>>;

/// Every deck that has been drawn from since the engine started. Lists with the same elements share one.
std::vector<std::shared_ptr<ObjectDeck>>& unusedElementsListDatasList();

/// The registered deck of these elements, or else a new one, which is not registered.
std::shared_ptr<ObjectDeck> GetOrCreateUnusedElementsListData(std::vector<Handle<Object>> list);

template <class T>
std::shared_ptr<ObjectDeck> GetOrCreateUnusedElementsListData(const std::vector<Handle<T>>& list) {
    return GetOrCreateUnusedElementsListData(std::vector<Handle<Object>>(list.begin(), list.end()));
}

/// Draws from the deck of these elements, which keeps the order of the list that it was first drawn for.
template <class T>
Handle<T> GetUnusedElement(const std::vector<Handle<T>>& list, GetOrderType getOrderType = GetOrderType::FirstToLast) {
    const std::shared_ptr<ObjectDeck> deck = GetOrCreateUnusedElementsListData(list);
    AddIfNotInList(unusedElementsListDatasList(), deck);
    return deck->GetUnusedElement(getOrderType).template As<T>();
}

template <class T>
void ResetUnusedElementsList(const std::vector<Handle<T>>& list) {
    GetOrCreateUnusedElementsListData(list)->ResetUnusedElementsList();
}

}  // namespace vantrel::Extensions
