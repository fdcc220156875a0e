/*
 * Lets a debug page steer the robot's behaviour: control events become requests to the robot, and
 * two reply messages come back to fill the dropdowns. Choosing the Selection activity asks for the
 * behaviour list; the activity button asks for the reaction map while the pane holds none. That
 * map is indexed by trigger value, but the trigger dropdown is sorted by name, so the code gets
 * from one to the other by parsing the selected name, not by position.
 */
#include "devtools/robotpanes/BehaviorPane.h"

#include "devtools/panes/PaneSupport.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "viz/manager/VizManager.h"

#include <algorithm>

namespace Quor::Tumbo {

using namespace ExternalInterface;
using Viz::VizManager;

void BehaviorPane::Start() {
    VizManager::SetEnabled(true);
    PlainDropdown(_chooserDropdown).OnValueChanged({this, &BehaviorPane::OnChooserDropdownChanged});
    PlainDropdown(_reactionTriggerDropdown).OnValueChanged({this, &BehaviorPane::OnReactionTriggerDropdownChanged});
    PlainButton(_chooserButton).OnClick({this, &BehaviorPane::OnChooserButton});
    PlainButton(_behaviorButton).OnClick({this, &BehaviorPane::OnBehaviorButton});
    PlainButton(_reactionTriggerButton).OnClick({this, &BehaviorPane::OnReactionTriggerButton});

    QStringList activities;
    for (int value = 0; value < int(HighLevelActivity::Count); ++value)
        activities.push_back(EnumName(HighLevelActivity(value)));
    PlainDropdown(_chooserDropdown).SetOptions(activities);

    // The handlers are registered before OnChooserDropdownChanged, called below, can send its
    // request, so the reply finds them in place.
    if (auto* link = RobotEngineManager::Instance()) {
        link->AddCallback<RespondAllBehaviorsList>({this, &BehaviorPane::HandleAllBehaviorsList});
        link->AddCallback<RespondReactionTriggerMap>({this, &BehaviorPane::HandleReactionTriggerMap});
    }
    PlainDropdown(_reactionTriggerBehaviorDropdown).SetInteractable(false);
    PlainDropdown(_reactionTriggerDropdown).SetInteractable(false);
    PlainButton(_reactionTriggerButton).SetInteractable(false);
    _reactionTriggerBehaviorMap.clear();
    // Called directly so that the behaviour controls start out locked, and so that the list is
    // requested if Selection is already the chosen option.
    OnChooserDropdownChanged(PlainDropdown(_chooserDropdown).Value());
}

void BehaviorPane::OnPaneDestroyed() {
    VizManager::SetEnabled(false);
}

// Without the view the line keeps what it last said.
void BehaviorPane::Update() {
    const VizManager* viz = VizManager::Instance();
    if (!viz)
        return;
    QStringList moods;
    for (const std::string& event : viz->RecentMoodEvents())
        moods.push_back(QString::fromStdString(event));
    // The strings go in through one arg call, which fills the places in a single pass, so a "%1"
    // inside a mood event stays plain text.
    PlainLabel(_infoLabel)
        .SetText(QString("Current Behavior: %1\nRecent Mood Events: %2\nLast Reaction Trigger: %3\n")
                     .arg(EnumName(viz->GetBehaviorID()), moods.join(", "), QString::fromStdString(viz->Reaction())));
}

void BehaviorPane::OnChooserDropdownChanged(int index) {
    // The old options must go first, because HandleAllBehaviorsList appends to whatever options it
    // finds.
    PlainDropdown(_behaviorDropdown).ClearOptions();
    PlainButton(_behaviorButton).SetInteractable(false);
    PlainDropdown(_behaviorDropdown).SetInteractable(false);
    const RobotPtr robot = DebugPanes::Robot();
    if (robot && HighLevelActivity(index) == HighLevelActivity::Selection)
        robot->RequestAllBehaviorsList();
}

void BehaviorPane::OnChooserButton() {
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot)
        return;
    robot->ActivateHighLevelActivity(HighLevelActivity(PlainDropdown(_chooserDropdown).Value()));
    // A reply sizes the map even when it has no entries, so clicks after it don't ask again;
    // clicks before it do.
    if (_reactionTriggerBehaviorMap.empty())
        robot->RequestReactionTriggerMap();
}

void BehaviorPane::OnBehaviorButton() {
    const RobotPtr robot = DebugPanes::Robot();
    // The dropdown position is not the enum's value, so the caption is parsed back. A caption that
    // names no behaviour sends nothing.
    const auto behavior = ParseEnum<BehaviorID>(PlainDropdown(_behaviorDropdown).Caption());
    if (robot && behavior)
        robot->ExecuteBehaviorByID(*behavior, -1);
}

void BehaviorPane::HandleAllBehaviorsList(const RespondAllBehaviorsList& message) {
    std::vector<BehaviorID> behaviors = message.behaviors();
    std::ranges::sort(behaviors);
    PlainDropdown dropdown(_behaviorDropdown);
    QStringList names = dropdown.Options();
    for (BehaviorID behavior : behaviors)
        names.push_back(EnumName(behavior));
    dropdown.SetOptions(names);
    dropdown.SetValue(0);
    if (behaviors.empty())
        return;
    PlainButton(_behaviorButton).SetInteractable(true);
    dropdown.SetInteractable(true);
}

void BehaviorPane::HandleReactionTriggerMap(const RespondReactionTriggerMap& message) {
    PlainDropdown triggers(_reactionTriggerDropdown);
    triggers.ClearOptions();
    PlainDropdown(_reactionTriggerBehaviorDropdown).ClearOptions();
    _reactionTriggerBehaviorMap.assign(std::size_t(ReactionTrigger::Count), {});

    QStringList triggerNames;
    for (int value = 0; value < int(ReactionTrigger::Count); ++value)
        triggerNames.push_back(EnumName(ReactionTrigger(value)));
    // From here on a dropdown position is not a trigger value. If value 0 were named "Zeta" and
    // value 1 "Alpha", position 0 would show "Alpha", whose behaviours lie at map index 1.
    std::ranges::sort(triggerNames);
    triggers.SetOptions(triggerNames);

    // `Count` and `NoneTrigger` are no triggers: an entry for them has no list to go into.
    for (const ReactionTriggerToBehavior& entry : message.reactionTriggerEntries()) {
        const auto index = std::size_t(entry.trigger());
        if (index < _reactionTriggerBehaviorMap.size())
            _reactionTriggerBehaviorMap[index].push_back(EnumName(entry.behaviorID()));
    }

    triggers.SetValue(0);
    if (!message.reactionTriggerEntries().empty())
        triggers.SetInteractable(true);
    // Called directly so that the behaviour dropdown and the button match the new map, whether or
    // not setting the value above raised a change.
    OnReactionTriggerDropdownChanged(triggers.Value());
}

QString BehaviorPane::SelectedTriggerName() const {
    PlainDropdown triggers(_reactionTriggerDropdown);
    // The value call yields an empty string for a position outside the list, so an empty dropdown
    // is no special case here.
    return triggers.Options().value(triggers.Value());
}

void BehaviorPane::OnReactionTriggerDropdownChanged(int /*index*/) {
    const auto trigger = ParseEnum<ReactionTrigger>(SelectedTriggerName());
    // A name that doesn't parse gets the map's size as its index, which fails the bound below and
    // gives an empty list. The same happens while the map is still empty.
    const auto index = trigger ? std::size_t(*trigger) : _reactionTriggerBehaviorMap.size();
    const QStringList behaviors =
        index < _reactionTriggerBehaviorMap.size() ? _reactionTriggerBehaviorMap[index] : QStringList();
    PlainDropdown dropdown(_reactionTriggerBehaviorDropdown);
    dropdown.SetOptions(behaviors);
    dropdown.SetValue(0);
    // With one behaviour there is nothing to choose, so the dropdown is locked but the button
    // works; with two both work, and with none neither does.
    dropdown.SetInteractable(behaviors.size() > 1);
    PlainButton(_reactionTriggerButton).SetInteractable(!behaviors.isEmpty());
}

void BehaviorPane::OnReactionTriggerButton() {
    const RobotPtr robot = DebugPanes::Robot();
    PlainDropdown behaviors(_reactionTriggerBehaviorDropdown);
    if (behaviors.Options().isEmpty() || !robot)
        return;
    const auto trigger = ParseEnum<ReactionTrigger>(SelectedTriggerName());
    const auto behavior = ParseEnum<BehaviorID>(behaviors.Options().value(behaviors.Value()));
    if (trigger && behavior)
        robot->ExecuteReactionTrigger(ReactionTriggerToBehavior(*trigger, *behavior));
}

} // namespace Quor::Tumbo
