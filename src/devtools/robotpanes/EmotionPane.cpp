#include "devtools/robotpanes/EmotionPane.h"

#include "devtools/panes/PaneSupport.h"
#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"

namespace Quor::Tumbo {
namespace {

// An emotion lives between -1 and 1, as the visualization's bars show it, and the slider has that scale too: one of
// 0 to 1 put every sad or restless value at its left end.
constexpr float kSliderMin = -1;
constexpr float kSliderMax = 1;

QString TwoDecimals(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

void EmotionPane::Start() {
    PlainSlider slider(_slider);
    slider.SetRange(kSliderMin, kSliderMax);
    slider.SetValue(0.5);
    PlainDropdown select(_emotionSelect);
    select.ClearOptions();
    // Filled before it is heard: the first options are no choice.
    if (DebugPanes::Robot()) {
        QStringList names;
        for (int value = 0; value < int(EmotionType::Count); ++value)
            names.push_back(EnumName(EmotionType(value)));
        select.SetOptions(names);
    }
    select.OnValueChanged({this, &EmotionPane::HandleDropDownChanged});
    slider.OnMoved({this, [this] { HandleSliderChanged(float(PlainSlider(_slider).Value())); }});
    select.SetValue(1);
}

void EmotionPane::HandleDropDownChanged(int index) {
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot || index < 0 || index >= int(EmotionType::Count))
        return;
    const float value = robot->EmotionValues()[std::size_t(index)];
    _heard = value;
    PlainLabel(_emotionValue).SetText(TwoDecimals(value));
    // Moving the slider counts as a change, which tells the robot the value. A value beyond the slider's range, which
    // the slider had to clamp, is only shown: the robot keeps its own.
    PlainSlider slider(_slider);
    const bool changes = float(slider.Value()) != value;
    slider.SetValue(value);
    if (changes && value >= kSliderMin && value <= kSliderMax)
        HandleSliderChanged(value);
}

void EmotionPane::Update() {
    // The mood moves by itself as the robot lives: the pane shows each new value of the robot's, as the
    // visualization's bars do, and only then.
    const RobotPtr robot = DebugPanes::Robot();
    const int index = PlainDropdown(_emotionSelect).Value();
    if (!robot || !_heard || index < 0 || index >= int(EmotionType::Count))
        return;
    const float value = robot->EmotionValues()[std::size_t(index)];
    if (value == *_heard)
        return;
    _heard = value;
    PlainLabel(_emotionValue).SetText(TwoDecimals(value));
    PlainSlider(_slider).SetValue(value);
}

void EmotionPane::HandleSliderChanged(float value) {
    if (const RobotPtr robot = DebugPanes::Robot())
        robot->SetEmotion(EmotionType(PlainDropdown(_emotionSelect).Value()), value);
    PlainLabel(_emotionValue).SetText(TwoDecimals(value));
}

} // namespace Quor::Tumbo
