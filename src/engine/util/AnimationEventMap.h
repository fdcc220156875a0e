#pragma once

#include "messages/shared/AnimationEnums.h"

#include <QString>

#include <vector>

namespace Quor::Tumbo {

class JsonFields;

struct PlixAnimPair {
    AnimationTrigger PlixEvent{};
    QString AnimName; ///< Empty until one has been chosen.

    void Describe(JsonFields& f);
};

struct AnimPairComparer {
    bool operator()(const PlixAnimPair& x, const PlixAnimPair& y) const { return x.PlixEvent < y.PlixEvent; }
};

/// The animation that the authors chose for each trigger.
struct AnimationEventMap {
    /// Starts again with every trigger and no names.
    void NewMap();
    /// Adds the triggers that it lacks, and lists their names in `newStuff`. Returns whether there were any.
    bool MapUpdate(QString& newStuff);

    void Describe(JsonFields& f);

    std::vector<PlixAnimPair> Pairs;
};

} // namespace Quor::Tumbo
