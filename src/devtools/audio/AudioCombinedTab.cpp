/*
 * Joins a label and a toggle into a tab. A user's change and a call to Select both end by telling
 * the group and raising OnSelect.
 */
#include "devtools/audio/AudioCombinedTab.h"

#include "ui/plain/PlainControls.h"
#include "ui/plain/PlainToggleGroup.h"

namespace Quor::Tumbo {

void AudioCombinedTab::Awake() {
    PlainToggle(_toggle).OnChanged({this, &AudioCombinedTab::HandleToggleToggled});
}

void AudioCombinedTab::HandleToggleToggled(bool val) {
    if (!val)
        return;
    if (_group)
        _group->TurnedOn(_toggle);
    OnSelect();
}

void AudioCombinedTab::Select() {
    // Set silently, because a notification would run HandleToggleToggled and raise OnSelect twice.
    PlainToggle(_toggle).SetIsOnWithoutNotify(true);
    if (_group)
        _group->TurnedOn(_toggle);
    OnSelect();
}

QString AudioCombinedTab::Text() const {
    return PlainLabel(_label).Text();
}

void AudioCombinedTab::SetText(const QString& text) {
    PlainLabel(_label).SetText(text);
}

// The group is used at once and must not be null.
void AudioCombinedTab::SetToggleGroup(PlainToggleGroup* toggleGroup) {
    _group = toggleGroup;
    toggleGroup->Add(_toggle);
}

bool AudioCombinedTab::IsOn() const {
    return PlainToggle(_toggle).IsOn();
}

} // namespace Quor::Tumbo
