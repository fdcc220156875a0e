#pragma once

#include "platform/json/Json.h"

namespace Quor::Tumbo {

class GameEventWrapper;

/// An authored test of a game event and of the app's state. This root class is always met, and it is what a document
/// gets for an object that names no "$type".
class GoalCondition {
public:
    enum class ComparisonType { GREATER, LESS, EQUAL, GREATER_INCLUSIVE, LESS_INCLUSIVE, NOT };
    friend TUMBO_ENUM_NAMES(ComparisonType, GREATER, LESS, EQUAL, GREATER_INCLUSIVE, LESS_INCLUSIVE, NOT)

        /// The classes that a document may name. It has those of this library; the conditions that read the robot or a
        /// running game are added before a document is loaded: `JsonTypes().Add<Foo>("Quor.Tumbo.Foo")`.
        static JsonTypeTable<GoalCondition>& JsonTypes();

    /// False for a `type` that has no name.
    static bool CompareConditionValues(float value, float target, ComparisonType type);

    virtual ~GoalCondition() = default;

    /// The event may be null. Changes nothing.
    virtual bool ConditionMet(const GameEventWrapper* /*event*/) const { return true; }
    virtual void Describe(JsonFields& /*f*/) {}

protected:
    /// Whether the value keeps to the bounds that are in use, both inclusive.
    template <class Number>
    static bool IsWithin(Number value, bool useMin, Number min, bool useMax, Number max) {
        return (!useMin || value >= min) && (!useMax || value <= max);
    }
};

/// A condition that only an event with this kind of record can meet.
template <class Record>
class EventCondition : public GoalCondition {
public:
    bool ConditionMet(const GameEventWrapper* event) const final {
        const auto* record = dynamic_cast<const Record*>(event);
        return record && IsMetBy(*record);
    }

protected:
    virtual bool IsMetBy(const Record& event) const = 0;
};

} // namespace Quor::Tumbo
