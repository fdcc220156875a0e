/*
 * Turns the catalogue of audio identifiers into dropdowns and posts the current choice through the
 * audio client. Start fills the lists and connects the controls; from then on the dropdowns and
 * the slider hold the selection, and each posting method reads them afresh when it runs. A
 * selection that matches no catalogue entry ends the method before anything is posted or logged.
 * Posts and the callbacks of events meet in Log, which adds them to one text.
 */
#include "devtools/audio/AudioSoundboardPanel.h"

#include "platform/core/Time.h"
#include "platform/text/EnumNames.h"
#include "robot/audio/AppAudioClient.h"
#include "robot/audio/AudioCatalog.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {
namespace {

using AudioMetaData::GameParameter::ParameterType;

// Keeps the order of the values, so that a dropdown's index can be used on the same catalogue list
// again.
template <class List>
QStringList NamesOf(const List& values) {
    QStringList names;
    for (const auto value : values)
        names.push_back(EnumName(value));
    return names;
}

/// A state or switch is named by its number, except the invalid one.
template <class E>
QString StateText(E value) {
    // The invalid value is the one that E{} gives, which is zero; a value of 7 reads "7".
    return value == E{} ? QStringLiteral("Invalid") : QString::number(std::uint32_t(value));
}

QString TwoDecimals(float value) {
    return QString::number(value, 'f', 2);
}

// A null group empties the list, so that no state of the group chosen before stays on offer.
template <class Group>
void FillStates(PlainDropdown types, const Group* group) {
    types.SetOptions(group ? group->GetStateNames() : QStringList());
    types.SetValue(0);
}

// Lets callers pass a dropdown's value unchecked: of three values, index 2 gives the last, while
// -1 and 3 give nothing.
template <class List>
auto At(const List& values, int index) -> std::optional<typename List::value_type> {
    if (index < 0 || std::size_t(index) >= values.size())
        return std::nullopt;
    return values[std::size_t(index)];
}

} // namespace

void AudioSoundboardPanel::Awake() {
    // The posting methods use this pointer without a null check, so it must be set before any of
    // them runs.
    _audioClient = &AppAudioClient::Instance();
}

void AudioSoundboardPanel::Start() {
    FillLists();
    // The switch and the parameter go out before the event, so that they are already posted when
    // it is. The game state is not part of this; it has a button of its own.
    PlainButton(_postAllButton).OnClick({this, [this] {
                                             PostSwitchState();
                                             PostParameter();
                                             PostEvent();
                                         }});
    PlainButton(_stopAllButton).OnClick({this, &AudioSoundboardPanel::StopAll});
    PlainButton(_postEventButton).OnClick({this, &AudioSoundboardPanel::PostEvent});
    PlainButton(_postGameStateButton).OnClick({this, &AudioSoundboardPanel::PostGameState});
    PlainButton(_postSwitchStateButton).OnClick({this, &AudioSoundboardPanel::PostSwitchState});
    PlainButton(_postParameterButton).OnClick({this, &AudioSoundboardPanel::PostParameter});
    PlainSlider(_rtpcSlider).OnMoved({this, [this] { ShowSliderValue(); }});
    // Matches the first option, which FillLists has just selected, so the slider has a range
    // before a parameter is picked.
    SetUpSlider(0);
}

void AudioSoundboardPanel::FillLists() {
    const auto fill = [](QQuickItem* dropdown, const QStringList& names) {
        PlainDropdown(dropdown).SetOptions(names);
        PlainDropdown(dropdown).SetValue(0);
    };
    fill(_gameObjectDropdown, NamesOf(AudioCatalog::GetGameObjects()));
    fill(_eventDropdown, NamesOf(AudioCatalog::GetEvents()));
    fill(_gameStateGroupDropdown, AudioCatalog::GetGameStateGroupNames());
    fill(_switchStateGroupDropdown, AudioCatalog::GetSwitchGroupNames());
    fill(_parameterDropdown, NamesOf(AudioCatalog::GetParameters()));
    PlainDropdown(_gameStateGroupDropdown).OnValueChanged({this, &AudioSoundboardPanel::HandleGameStateGroupChanged});
    PlainDropdown(_switchStateGroupDropdown)
        .OnValueChanged({this, &AudioSoundboardPanel::HandleSwitchStateGroupChanged});
    PlainDropdown(_parameterDropdown).OnValueChanged({this, &AudioSoundboardPanel::SetUpSlider});
}

void AudioSoundboardPanel::HandleGameStateGroupChanged(int index) {
    FillStates(PlainDropdown(_gameStateTypeDropdown), AudioCatalog::GetGameStateGroupByIndex(index));
}

void AudioSoundboardPanel::HandleSwitchStateGroupChanged(int index) {
    FillStates(PlainDropdown(_switchStateTypeDropdown), AudioCatalog::GetSwitchGroupByIndex(index));
}

void AudioSoundboardPanel::SetUpSlider(int parameterIndex) {
    // An index outside the list counts as Invalid. That gives an extent of 0, so the slider has no
    // room to move; any other parameter gets -1 to 1.
    const auto parameter = At(AudioCatalog::GetParameters(), parameterIndex).value_or(ParameterType::Invalid);
    const float extent = parameter == ParameterType::Invalid ? 0.0f : 1.0f;
    PlainSlider(_rtpcSlider).SetRange(-extent, extent);
    // Zero lies in both ranges, so the position set for the parameter before is not carried over.
    PlainSlider(_rtpcSlider).SetValue(0);
    PlainLabel(_rtpcMinText).SetText(TwoDecimals(-extent));
    PlainLabel(_rtpcMaxText).SetText(TwoDecimals(extent));
    // Refreshed directly, so the text is right whether or not a value set from code counts as a
    // move.
    ShowSliderValue();
}

void AudioSoundboardPanel::ShowSliderValue() {
    PlainLabel(_rtpcValueText).SetText(TwoDecimals(float(PlainSlider(_rtpcSlider).Value())));
}

// Serves the log lines only; the posts take the game object from the catalogue by index.
QString AudioSoundboardPanel::GameObjectName() const {
    return PlainDropdown(_gameObjectDropdown).Caption();
}

void AudioSoundboardPanel::PostEvent() {
    const auto event = At(AudioCatalog::GetEvents(), PlainDropdown(_eventDropdown).Value());
    const auto gameObject = At(AudioCatalog::GetGameObjects(), PlainDropdown(_gameObjectDropdown).Value());
    if (!event || !gameObject)
        return;
    // What the client calls back for this event arrives in HandleEventCallback and so lands in the
    // same log as the post.
    _audioClient->PostEvent(*event, *gameObject, AudioCallbackFlag::EventAll,
                            {this, &AudioSoundboardPanel::HandleEventCallback});
    Log("Post Event: " + EnumName(*event) + " GameObj: " + GameObjectName());
}

void AudioSoundboardPanel::HandleEventCallback(const CallbackInfo& info) {
    Log("Callback Event PlayId: " + QString::number(info.PlayId()) + " Type: " + EnumName(info.CallbackType()));
}

void AudioSoundboardPanel::StopAll() {
    const auto gameObject = At(AudioCatalog::GetGameObjects(), PlainDropdown(_gameObjectDropdown).Value());
    if (!gameObject)
        return;
    // Goes by game object alone, so the event selected in the other dropdown makes no difference.
    _audioClient->StopAllAudioEvents(*gameObject);
    Log("Stop All GameObj GameObj: " + GameObjectName());
}

// A group without states leaves nothing to post: a state must come from the list.
void AudioSoundboardPanel::PostGameState() {
    const auto* group = AudioCatalog::GetGameStateGroupByIndex(PlainDropdown(_gameStateGroupDropdown).Value());
    // The option's index is used on group->states, so GetStateNames has to list the names in the
    // order of that container.
    const auto state = group ? At(group->states, PlainDropdown(_gameStateTypeDropdown).Value()) : std::nullopt;
    if (!state)
        return;
    _audioClient->PostGameState(group->Value, *state);
    Log("Post Game State: " + group->Name + " : " + StateText(*state));
}

// Unlike a game state, a switch is posted on one game object, so both a state and an object must
// be selected.
void AudioSoundboardPanel::PostSwitchState() {
    const auto* group = AudioCatalog::GetSwitchGroupByIndex(PlainDropdown(_switchStateGroupDropdown).Value());
    const auto state = group ? At(group->states, PlainDropdown(_switchStateTypeDropdown).Value()) : std::nullopt;
    const auto gameObject = At(AudioCatalog::GetGameObjects(), PlainDropdown(_gameObjectDropdown).Value());
    if (!state || !gameObject)
        return;
    _audioClient->PostSwitchState(group->Value, *state, *gameObject);
    Log("Post Switch State: " + group->Name + " : " + StateText(*state) + " GameObj: " + GameObjectName());
}

void AudioSoundboardPanel::PostParameter() {
    const auto parameter = At(AudioCatalog::GetParameters(), PlainDropdown(_parameterDropdown).Value());
    const auto gameObject = At(AudioCatalog::GetGameObjects(), PlainDropdown(_gameObjectDropdown).Value());
    if (!parameter || !gameObject)
        return;
    const auto value = float(PlainSlider(_rtpcSlider).Value());
    _audioClient->PostParameter(*parameter, value, *gameObject, 0, CurveType::Linear);
    // The log shows the value with up to six significant digits, while the label beside the slider
    // rounds it: 0.123456 is labelled 0.12.
    Log("Post RTPC: " + EnumName(*parameter) + " : " + QString::number(value) + " GameObj: " + GameObjectName());
}

void AudioSoundboardPanel::Log(const QString& text) {
    const QTime now = Time::LocalNow().time();
    // Twelve-hour clock without a morning or afternoon mark: 0 and 12 both give 12, and 15 gives
    // 3.
    const int hour = now.hour() % 12 == 0 ? 12 : now.hour() % 12;
    // The last field has four digits, so the milliseconds are multiplied by ten: 45 ms becomes
    // 0450. A quarter past three in the afternoon, 9 seconds and 45 ms, reads "03:15:09.0450".
    const QString stamp = QString("%1:%2:%3.%4")
                              .arg(hour, 2, 10, QChar('0'))
                              .arg(now.minute(), 2, 10, QChar('0'))
                              .arg(now.second(), 2, 10, QChar('0'))
                              .arg(now.msec() * 10, 4, 10, QChar('0'));
    // The text keeps each line since the panel was made, and the label is given the whole of it
    // every time.
    _logString += stamp + " - " + text + "\n";
    PlainLabel(_audioLog).SetText(_logString);
}

} // namespace Quor::Tumbo
