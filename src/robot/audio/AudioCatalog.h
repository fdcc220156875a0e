#pragma once

#include "robot/audio/AudioNames.h"

#include <QStringList>

#include <vector>

namespace Quor::Tumbo {

/// One group of states or switches, with its states sorted by name.
template <class Group, class State>
struct StateMapGroup {
    QString Name;
    Group Value;
    QStringList stateNames;
    std::vector<State> states;

    const QStringList& GetStateNames() const { return stateNames; }
    State GetStateByIndex(int index) const { return states.at(std::size_t(index)); }
};

/// All groups of one family, sorted by name.
template <class Group, class State>
struct StateMap {
    QStringList groupNames;
    std::vector<StateMapGroup<Group, State>> groups;
};

/// Everything that the sound engine can be asked for, in lists for the developer panels. A list that is sorted by name
/// has "Invalid" first.
class AudioCatalog {
public:
    using GameStateGroup =
        StateMapGroup<AudioMetaData::GameState::StateGroupType, AudioMetaData::GameState::GenericState>;
    using SwitchGroup =
        StateMapGroup<AudioMetaData::SwitchState::SwitchGroupType, AudioMetaData::SwitchState::GenericSwitch>;

    /// In value order.
    static const std::vector<GameObjectType>& GetGameObjects();
    static const std::vector<GenericEvent>& GetEvents();
    static const std::vector<AudioMetaData::GameParameter::ParameterType>& GetParameters();

    static const QStringList& GetGameStateGroupNames();
    static const QStringList& GetSwitchGroupNames();
    /// Null for an index outside the names.
    static const GameStateGroup* GetGameStateGroupByIndex(int index);
    static const SwitchGroup* GetSwitchGroupByIndex(int index);
};

} // namespace Quor::Tumbo
