/*
 * Ties a slider to one volume type and raises OnValueChange with that type when the slider is
 * moved or SetValue changes its value.
 */
#include "devtools/audio/MixerStrip.h"

#include "platform/text/EnumNames.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {

void MixerStrip::Awake() {
    PlainSlider(_slider).OnMoved({this, [this] { OnValueChange(_volumeType, Value()); }});
}

void MixerStrip::SetVolumeType(Tumbo::VolumeType type) {
    _volumeType = type;
    PlainLabel(_label).SetText(EnumName(type));
}

float MixerStrip::Value() const {
    return float(PlainSlider(_slider).Value());
}

void MixerStrip::SetValue(float value) {
    // Compared before the slider is set, so setting the value it already has raises no event.
    const bool changes = Value() != value;
    PlainSlider(_slider).SetValue(value);
    if (changes)
        OnValueChange(_volumeType, Value());
}

} // namespace Quor::Tumbo
