/*
 * Builds one record per animation trigger and lets a search hide or show them without changing
 * their order. The grid reads the names from ShownNames and hands back a position among them,
 * which PlayShown turns into a trigger for the robot. Each change to the records must be followed
 * by shownNamesChanged, or the grid keeps its old names.
 */
#include "devtools/robotpanes/AnimationPane.h"

#include "devtools/panes/PaneSupport.h"
#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"

namespace Quor::Tumbo {

void AnimationPane::SearchableButton::UpdateActive(const QString& searchString) {
    _IsShown = searchString.isEmpty() || _ButtonText.contains(searchString, Qt::CaseInsensitive);
}

// Five hundred buttons would take many frames to make, so the grid makes only those in sight from this list.
void AnimationPane::Start() {
    _buttonList.reserve(std::size_t(AnimationTrigger::Count));
    for (int value = 0; value < int(AnimationTrigger::Count); ++value)
        _buttonList.push_back({AnimationTrigger(value), EnumName(AnimationTrigger(value))});
    emit shownNamesChanged();
    PlainTextField(_searchFieldButton).OnChanged({this, &AnimationPane::SearchValueChanged});
}

QStringList AnimationPane::ShownNames() const {
    QStringList names;
    for (const SearchableButton& button : _buttonList) {
        if (button._IsShown)
            names << button._ButtonText;
    }
    return names;
}

void AnimationPane::PlayShown(int index) const {
    // The index counts only shown records, as the grid does: if just records 0 and 2 are shown,
    // index 1 picks record 2.
    auto shown = _buttonList | std::views::filter(&SearchableButton::_IsShown) | std::views::drop(index);
    const RobotPtr robot = DebugPanes::Robot();
    if (index < 0 || shown.empty() || !robot)
        return;
    robot->SendAnimationTrigger(shown.front()._Trigger, {}, QueueActionPosition::NOW, true, false, false, false, 1);
}

void AnimationPane::SearchValueChanged(const QString& searchString) {
    // Hidden records are tested too, so a shorter search brings them back.
    for (SearchableButton& button : _buttonList)
        button.UpdateActive(searchString);
    emit shownNamesChanged();
}

} // namespace Quor::Tumbo
