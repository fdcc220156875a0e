#include "devtools/robotpanes/AnimationPane.h"

#include "devtools/panes/PaneSupport.h"
#include "platform/scene/Scene.h"
#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"

namespace Quor::Tumbo {

void AnimationPane::SearchableButton::UpdateActive(const QString& searchString) const {
    _Button->setVisible(searchString.isEmpty() || _ButtonText.contains(searchString, Qt::CaseInsensitive));
}

void AnimationPane::Start() {
    for (int value = 0; value < int(AnimationTrigger::Count); ++value)
        CreateButton(AnimationTrigger(value));
    PlainTextField(_searchFieldButton).OnChanged({this, &AnimationPane::SearchValueChanged});
}

void AnimationPane::CreateButton(AnimationTrigger trigger) {
    QQuickItem* button = Scene::Instantiate(Template(_animationButtonTemplate), _scrollViewContent);
    if (!button)
        return;
    const QString name = EnumName(trigger);
    PlainLabel(FindByName("Text", button)).SetText(name);
    PlainButton(button).OnClick({this, [trigger] {
                                     if (const RobotPtr robot = DebugPanes::Robot())
                                         robot->SendAnimationTrigger(trigger, {}, QueueActionPosition::NOW, true, false,
                                                                     false, false, 1);
                                 }});
    _buttonList.push_back({button, name});
}

void AnimationPane::SearchValueChanged(const QString& searchString) {
    for (const SearchableButton& button : _buttonList)
        button.UpdateActive(searchString);
}

} // namespace Quor::Tumbo
