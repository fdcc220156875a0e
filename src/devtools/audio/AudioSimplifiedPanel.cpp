/*
 * Fills one dropdown with groups and a second with the enum names of the chosen group, then plays
 * or stops what is picked. HandleGroupChanged keeps the group's type, and both button handlers
 * choose their audio call by it. Playing goes from the option's text back to an enum value, so the
 * options must stay names that ParseEnum can read.
 */
#include "devtools/audio/AudioSimplifiedPanel.h"

#include "platform/core/Lum.h"
#include "platform/text/EnumNames.h"
#include "robot/audio/AppAudioClient.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/plain/PlainControls.h"

#include <algorithm>

namespace Quor::Tumbo {
namespace {

struct EventGroup {
    const char* name;
    AudioSimplifiedPanel::EventType type;
    QStringList (*memberNames)();
};

template <class E>
QStringList SortedNames() {
    // Sorting parts an option's index from the enum's order, which is why playing goes by the
    // caption and not by the index.
    QStringList names = EnumNames<E>();
    std::ranges::sort(names);
    return names;
}

using enum AudioSimplifiedPanel::EventType;
// An entry's position is its option's index in the group dropdown: picking index 1 selects Sfx.
const std::array<EventGroup, 3> kEventTypeDictionary{{
    {"Ui", Ui, &SortedNames<UiSound>},
    {"Sfx", Sfx, &SortedNames<SfxSound>},
    {"Music", Music, &SortedNames<MusicState>},
}};

// Callers name E outright, since a lambda turns into this function pointer only once E is known.
// It must stay without captures for the same reason.
template <class E>
void Play(AudioSimplifiedPanel* panel, const QString& name, void (*play)(E)) {
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member)
        return;
    Lum::Debug(panel, "Playing Debug Sound " + EnumName(*member));
    play(*member);
}

} // namespace

void AudioSimplifiedPanel::Awake() {
    QStringList groups;
    for (const EventGroup& group : kEventTypeDictionary)
        groups.push_back(group.name);
    PlainDropdown groupDropdown(_eventGroupDropdown);
    groupDropdown.SetOptions(groups);
    groupDropdown.SetValue(0);
    // The handler is connected only below, so the first group is applied by hand. Without this
    // call _eventType could stay empty, and both buttons do nothing while it is.
    HandleGroupChanged(0);
    groupDropdown.OnValueChanged({this, &AudioSimplifiedPanel::HandleGroupChanged});
    PlainButton(_playButton).OnClick({this, &AudioSimplifiedPanel::HandlePlayClicked});
    PlainButton(_stopButton).OnClick({this, &AudioSimplifiedPanel::HandleStopClicked});
}

void AudioSimplifiedPanel::HandleGroupChanged(int val) {
    if (val < 0 || val >= int(kEventTypeDictionary.size()))
        return;
    const EventGroup& group = kEventTypeDictionary[std::size_t(val)];
    _eventType = group.type;
    PlainDropdown(_eventDropdown).SetOptions(group.memberNames());
    PlainDropdown(_eventDropdown).SetValue(0);
}

void AudioSimplifiedPanel::HandlePlayClicked() {
    if (!_eventType)
        return;
    const QString name = PlainDropdown(_eventDropdown).Caption();
    switch (*_eventType) {
    case Music:
        Play<MusicState>(this, name, [](MusicState state) { GameAudioClient::SetMusicState(state, false, 0); });
        break;
    case Ui:
        Play<UiSound>(this, name, [](UiSound sound) { GameAudioClient::PostUIEvent(sound); });
        break;
    case Sfx:
        Play<SfxSound>(this, name, [](SfxSound sound) { GameAudioClient::PostSFXEvent(sound); });
        break;
    }
}

void AudioSimplifiedPanel::HandleStopClicked() {
    if (!_eventType)
        return;
    switch (*_eventType) {
    case Music:
        // Music is stopped by a change to the Silent state; the other two groups stop by game
        // object, whichever sound is selected.
        GameAudioClient::SetMusicState(MusicState::Silent, false, 0);
        break;
    case Ui:
        AppAudioClient::Instance().StopAllAudioEvents(GameObjectType::UI);
        break;
    case Sfx:
        AppAudioClient::Instance().StopAllAudioEvents(GameObjectType::SFX);
        break;
    }
}

} // namespace Quor::Tumbo
