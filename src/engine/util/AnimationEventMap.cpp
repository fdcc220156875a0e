/*
 * Keeps a list with a pair for each trigger below Count, so that authors can give each an
 * animation name. NewMap discards the names; MapUpdate keeps them and only fills gaps.
 */
#include "engine/util/AnimationEventMap.h"

#include "platform/json/Json.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

void PlixAnimPair::Describe(JsonFields& f) {
    f("PlixEvent", PlixEvent);
    f("AnimName", AnimName);
}

void AnimationEventMap::NewMap() {
    Pairs.clear();
    for (int value = 0; value < int(AnimationTrigger::Count); ++value)
        Pairs.push_back({AnimationTrigger(value)});
}

bool AnimationEventMap::MapUpdate(QString& newStuff) {
    newStuff.clear();
    for (int value = 0; value < int(AnimationTrigger::Count); ++value) {
        const auto trigger = AnimationTrigger(value);
        // A trigger that already has a pair is left alone, together with its chosen name.
        if (std::ranges::find(Pairs, trigger, &PlixAnimPair::PlixEvent) == Pairs.end()) {
            newStuff += Format("- {0} -", trigger);
            Pairs.push_back({trigger});
        }
    }
    if (newStuff.isEmpty())
        return false;
    // New pairs were appended at the end, so sorting puts the list back in trigger order.
    std::ranges::stable_sort(Pairs, AnimPairComparer());
    return true;
}

void AnimationEventMap::Describe(JsonFields& f) {
    f("Pairs", Pairs);
}

} // namespace Quor::Tumbo
