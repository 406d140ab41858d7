#include "common/DeckExtensions.h"

#include "engine/core/Hooks.h"

namespace vantrel::Extensions {
namespace {

// The objects of an earlier run of the engine are gone.
const StartupHook forgetDecks([] { unusedElementsListDatasList().clear(); });

}  // namespace

std::vector<std::shared_ptr<ObjectDeck>>& unusedElementsListDatasList() {
    static std::vector<std::shared_ptr<ObjectDeck>> decks;
    return decks;
}

std::shared_ptr<ObjectDeck> GetOrCreateUnusedElementsListData(std::vector<Handle<Object>> list) {
    for (const std::shared_ptr<ObjectDeck>& deck : unusedElementsListDatasList()) {
        if (IsEqualToList(deck->originalList, list)) return deck;
    }
    return std::make_shared<ObjectDeck>(std::move(list));
}

}  // namespace vantrel::Extensions
