/*
 * Builds the sorted lists of sound identifiers from the enumerations themselves, so a new member
 * appears without a change here. `SortedMembers` does the reading and sorting; events and
 * parameters use it through `SortedValues`, and groups with their states through `BuildStateMap`.
 * Each list is a function-local static, built at the first request and then shared, so the
 * references and pointers handed out stay valid while the program runs. Only the tables that tie a
 * group to its states are written by hand.
 */
#include "robot/audio/AudioCatalog.h"

#include "platform/text/EnumNames.h"

#include <algorithm>
#include <map>

namespace Quor::Tumbo {

namespace {

using NamedId = std::pair<QString, std::uint32_t>;
/// The enumeration of each group's states, by the group's name.
using StateTable = std::map<QString, std::vector<NamedId> (*)()>;

// Ids are widened to `std::uint32_t` so that this has the same return type for every enumeration.
// That lets `StateTable` hold one function pointer type for all its rows.
template <class E>
std::vector<NamedId> SortedMembers() {
    std::vector<NamedId> members;
    for (const auto& [value, name] : EnumMembers<E>())
        members.emplace_back(QString::fromLatin1(name.data(), qsizetype(name.size())), std::uint32_t(value));
    // The key is a pair, and false sorts before true, so "Invalid" comes first whatever its
    // letters. The rest compare without regard to case: "Invalid", "Mood", "Music" get (false,
    // "invalid"), (true, "mood"), (true, "music").
    std::ranges::sort(members, {}, [](const NamedId& member) {
        return std::pair(member.first != "Invalid", member.first.toLower());
    });
    return members;
}

template <class E>
std::vector<E> SortedValues() {
    std::vector<E> values;
    for (const auto& [name, id] : SortedMembers<E>())
        values.push_back(E(id));
    return values;
}

// Walks the group enumeration and not the table, so a group without a row still gets its place,
// with empty state lists. A row whose name matches no group is never read.
template <class Group, class State>
StateMap<Group, State> BuildStateMap(const StateTable& table) {
    StateMap<Group, State> map;
    for (const auto& [groupName, groupId] : SortedMembers<Group>()) {
        StateMapGroup<Group, State> group{groupName, Group(groupId), {}, {}};
        const auto row = table.find(groupName);
        for (const auto& [name, id] : row != table.end() ? row->second() : std::vector<NamedId>()) {
            group.stateNames.push_back(name);
            // The states of one group come from their own enumeration and are stored as the
            // family's generic type, with the number unchanged.
            group.states.push_back(State(id));
        }
        // Both lists grow in the same step, so an index into `groupNames` also fits `groups`. The
        // lookups by index depend on this.
        map.groupNames.push_back(groupName);
        map.groups.push_back(std::move(group));
    }
    return map;
}

// One token serves as both the row's key and the enumeration's name, so a state enumeration must
// be spelled exactly like its group's member. The namespace opened in the calling function decides
// which one is meant: `Mood` exists among both the game states and the switches.
#define STATES_OF(Group) StateTable::value_type(#Group, &SortedMembers<Group>)

const auto& GameStateMap() {
    using namespace AudioMetaData::GameState;
    static const auto kMap = BuildStateMap<StateGroupType, GenericState>({
        STATES_OF(External_Language),
        STATES_OF(External_Name),
        STATES_OF(Mood),
        STATES_OF(Music),
        STATES_OF(Music_Dimmer),
        STATES_OF(Voice_Commands_Mode),
    });
    return kMap;
}

const auto& SwitchStateMap() {
    using namespace AudioMetaData::SwitchState;
    static const auto kMap = BuildStateMap<SwitchGroupType, GenericSwitch>({
        STATES_OF(Blockyard__Music_Tiny_Orchestra),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Bass),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Bass_Mode_1),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Bass_Mode_2),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Bass_Mode_3),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Glock_Pluck),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Glock_Pluck_Mode_1),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Glock_Pluck_Mode_2),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Glock_Pluck_Mode_3),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Strings),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Strings_Mode_1),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Strings_Mode_2),
        STATES_OF(Blockyard__Music_Tiny_Orchestra_Strings_Mode_3),
        STATES_OF(External),
        STATES_OF(Freeplay_Mood),
        STATES_OF(Gameplay_Round),
        STATES_OF(Mood),
        STATES_OF(Relationship),
        STATES_OF(Sparked),
        STATES_OF(Tumbo_Sings_100Bpm),
        STATES_OF(Tumbo_Sings_120Bpm),
        STATES_OF(Tumbo_Sings_80Bpm),
        STATES_OF(Tumbo_Voice_Processing),
        STATES_OF(World_Event),
    });
    return kMap;
}

#undef STATES_OF

// `std::ssize` is signed, so a negative index is compared as it stands. With 3 groups, 0 to 2 give
// a group, while -1 and 3 give null.
template <class Group, class State>
const StateMapGroup<Group, State>* GroupAt(const StateMap<Group, State>& map, int index) {
    return index >= 0 && index < std::ssize(map.groups) ? &map.groups[std::size_t(index)] : nullptr;
}

} // namespace

const std::vector<GameObjectType>& AudioCatalog::GetGameObjects() {
    // This one skips `SortedValues` and keeps the order that `EnumValues` gives.
    static const auto kGameObjects = EnumValues<GameObjectType>();
    return kGameObjects;
}

const std::vector<GenericEvent>& AudioCatalog::GetEvents() {
    static const auto kEvents = SortedValues<GenericEvent>();
    return kEvents;
}

const std::vector<AudioMetaData::GameParameter::ParameterType>& AudioCatalog::GetParameters() {
    static const auto kParameters = SortedValues<AudioMetaData::GameParameter::ParameterType>();
    return kParameters;
}

const QStringList& AudioCatalog::GetGameStateGroupNames() {
    return GameStateMap().groupNames;
}

const QStringList& AudioCatalog::GetSwitchGroupNames() {
    return SwitchStateMap().groupNames;
}

const AudioCatalog::GameStateGroup* AudioCatalog::GetGameStateGroupByIndex(int index) {
    return GroupAt(GameStateMap(), index);
}

const AudioCatalog::SwitchGroup* AudioCatalog::GetSwitchGroupByIndex(int index) {
    return GroupAt(SwitchStateMap(), index);
}

} // namespace Quor::Tumbo
