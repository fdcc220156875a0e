#include "devtools/audio/AudioCombinedTab.h"

#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {

void AudioCombinedTab::Awake() {
    PlainToggle(_toggle).OnChanged({this, &AudioCombinedTab::HandleToggleToggled});
}

void AudioCombinedTab::HandleToggleToggled(bool val) {
    if (!val)
        return;
    if (_group)
        _group->TurnedOn(this);
    OnSelect();
}

void AudioCombinedTab::Select() {
    PlainToggle(_toggle).SetIsOnWithoutNotify(true);
    if (_group)
        _group->TurnedOn(this);
    OnSelect();
}

QString AudioCombinedTab::Text() const {
    return PlainLabel(_label).Text();
}

void AudioCombinedTab::SetText(const QString& text) {
    PlainLabel(_label).SetText(text);
}

void AudioCombinedTab::SetToggleGroup(AudioTabGroup* toggleGroup) {
    _group = toggleGroup;
    toggleGroup->Add(this);
}

bool AudioCombinedTab::IsOn() const {
    return PlainToggle(_toggle).IsOn();
}

void AudioCombinedTab::TurnOff() {
    PlainToggle(_toggle).SetIsOnWithoutNotify(false);
}

void AudioTabGroup::TurnedOn(const AudioCombinedTab* tab) {
    for (const QPointer<AudioCombinedTab>& other : _tabs) {
        if (other && other != tab)
            other->TurnOff();
    }
}

} // namespace Quor::Tumbo
