/*
 * Keeps one button for each object in the block pool tracker and shows its type, factory id,
 * signal and connection colour, with the same colour on the lights of connected cubes and the
 * charger. Start builds buttons for the known entries and subscribes to the tracker; from then on
 * the tracker's events drive text, colour, order and the list a button sits in. A click goes the
 * other way: it asks the tracker to add or remove the object. While open, the pane takes the
 * lights over from freeplay, and OnPaneDestroyed gives them back.
 */
#include "devtools/hubpanes/BlockPoolPane.h"

#include "devtools/panes/PaneSupport.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/lights/Light.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {
namespace {

constexpr Color kBusyYellow{1, 0.92156863f, 0.015686275f, 1};

// Persistence changes the colour only of a connected object: cyan inside the pool, green outside
// it. A state that no case names falls through to red.
Color ButtonColor(const BlockPoolData& entry) {
    switch (entry.ConnectionState()) {
    case BlockConnectionState::Connected:
        return entry.IsPersistent() ? Color::Cyan() : Color::Green();
    case BlockConnectionState::ConnectInProgress:
    case BlockConnectionState::DisconnectInProgress:
        return kBusyYellow;
    case BlockConnectionState::Available:
        return Color::White();
    case BlockConnectionState::Unavailable:
        return Color::Gray();
    }
    return Color::Red();
}

/// Only a connected object shines, in its button's colour.
std::uint32_t LightColor(const BlockPoolData& entry) {
    return entry.IsConnected() ? TumboPalette::ColorToUInt(ButtonColor(entry)) : 0;
}

// The same colour goes in twice. The pane passes colour 0 to leave an object dark.
void SetSteady(ObservableObject& object, std::uint32_t color, std::uint32_t onPeriod) {
    object.SetLEDs(color, color, onPeriod, 0, 0, 0);
}

// Uppercase hexadecimal without a prefix or padding: 48879 becomes "BEEF" and 10 becomes "A".
QString Hex(std::uint32_t factoryID) {
    return QString::number(factoryID, 16).toUpper();
}

} // namespace

// The order matters: old children go first, buttons for known entries come next, then the
// subscriptions, and only then the request for available objects.
void BlockPoolPane::Start() {
    auto* link = RobotEngineManager::Instance();
    // Before the engine first connects there is no pool, and the pane stays empty.
    _blockPoolTracker = link ? link->BlockPoolTracker() : nullptr;
    if (!_blockPoolTracker)
        return;
    if (const RobotPtr robot = DebugPanes::Robot())
        robot->SetEnableFreeplayLightStates(false, -1);
    PlainToggle(_enabledCheckbox).SetIsOnWithoutNotify(_blockPoolTracker->AutoBlockPoolEnabled());
    // This must run before the loop below, which puts new buttons into the same list. childItems
    // returns a list of its own, so destroying a child does not disturb the iteration.
    for (QQuickItem* child : _availableScrollView->childItems())
        Destroy(child);
    // Entries known before the pane opened raise no creation event for it, so they are passed as
    // created to get their buttons and colours.
    for (const BlockPoolDataPtr& entry : _blockPoolTracker->Blocks())
        AddOrUpdate(entry, true);

    _blockPoolTracker->OnAutoBlockPoolEnabledChanged +=
        {this, [this](bool) {
             // The change came from the tracker, so the checkbox follows without notifying.
             // Otherwise its OnChanged handler would send the value back through
             // EnableAutoBlockPool.
             PlainToggle(_enabledCheckbox).SetIsOnWithoutNotify(_blockPoolTracker->AutoBlockPoolEnabled());
         }};
    _blockPoolTracker->OnBlockDataUpdated += {this, &BlockPoolPane::HandleBlockDataUpdated};
    _blockPoolTracker->OnBlockDataUnavailable += {this, &BlockPoolPane::HandleBlockDataUnavailable};
    _blockPoolTracker->OnBlockDataConnectionChanged += {this, &BlockPoolPane::HandleBlockDataConnectionChanged};
    // Sent after the handlers are attached, so the updates it leads to reach this pane.
    _blockPoolTracker->SendAvailableObjects(true);

    // The text is set before OnChanged is attached, so filling it in does not count as an edit.
    // _filterRSSI already starts from the same constant.
    PlainTextField(_filterInput).SetText(QString::number(_DefaultRSSIFilter));
    PlainTextField(_filterInput).OnChanged({this, &BlockPoolPane::HandleFilterChanged});
    PlainToggle(_enabledCheckbox).OnChanged({this, [this](bool enable) {
                                                 // The tracker is held by a QPointer, which turns
                                                 // null if the tracker is destroyed while the pane is
                                                 // open, so each later use from a control checks it
                                                 // again.
                                                 if (_blockPoolTracker)
                                                     _blockPoolTracker->EnableAutoBlockPool(enable, 0);
                                             }});
    PlainButton(_resetButton).OnClick({this, [this] {
                                           if (_blockPoolTracker)
                                               _blockPoolTracker->ResetBlockPool();
                                       }});
}

// Undoes Start: it drops the four subscriptions, then, if a robot is there, stops the reports,
// turns freeplay lights on again and clears the colours the pane set. A null tracker means there
// is nothing to undo, because Start stopped early or the tracker is gone.
void BlockPoolPane::OnPaneDestroyed() {
    if (!_blockPoolTracker)
        return;
    _blockPoolTracker->OnAutoBlockPoolEnabledChanged.RemoveAll(this);
    _blockPoolTracker->OnBlockDataUpdated.RemoveAll(this);
    _blockPoolTracker->OnBlockDataUnavailable.RemoveAll(this);
    _blockPoolTracker->OnBlockDataConnectionChanged.RemoveAll(this);
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot)
        return;
    _blockPoolTracker->SendAvailableObjects(false);
    robot->SetEnableFreeplayLightStates(true, -1);
    for (const auto& [id, cube] : robot->LightCubes())
        SetSteady(*cube, 0, 0);
    if (const ActiveObjectPtr charger = robot->Charger())
        SetSteady(*charger, 0, 0);
}

// Persistence alone picks the list. A connected object outside the pool stays in the available
// one.
QQuickItem* BlockPoolPane::ListOf(const BlockPoolData& entry) const {
    return entry.IsPersistent() ? _enabledScrollView : _availableScrollView;
}

void BlockPoolPane::AddButton(const BlockPoolData& entry) {
    // A repeated creation report for the same factory id keeps the existing button, so ids and
    // buttons stay one to one.
    if (_factoryIDToButton.contains(entry.FactoryID()))
        return;
    QQuickItem* button = Scene::Instantiate(Template(_buttonTemplate), ListOf(entry));
    if (!button)
        return;
    button->setObjectName("object_" + Hex(entry.FactoryID()));
    // The handler captures the id and not the entry, so each click looks up the current entry in
    // the tracker.
    PlainButton(button).OnClick({this, [this, id = entry.FactoryID()] { HandleButtonClick(id); }});
    _factoryIDToButton[entry.FactoryID()] = button;
}

// A created entry gets a button, a colour and lights, while a plain update touches only text and
// visibility. Colour changes after creation come through the unavailable, connection and click
// handlers.
void BlockPoolPane::AddOrUpdate(const BlockPoolDataPtr& entry, bool created) {
    if (created) {
        AddButton(*entry);
        if (const RobotPtr robot = DebugPanes::Robot()) {
            if (const LightCubePtr cube = robot->GetLightCubeWithFactoryID(entry->FactoryID())) {
                EnableButton(entry->FactoryID(), true, ButtonColor(*entry));
                SetSteady(*cube, LightColor(*entry), Light::FOREVER);
            } else {
                const ActiveObjectPtr object = robot->GetActiveObjectWithFactoryID(entry->FactoryID());
                EnableButton(entry->FactoryID(), true, ButtonColor(*entry));
                // The lookup can return null or another kind of active object; only a basic
                // charger is lit here, though the button is enabled and coloured either way.
                if (object && object->ObjectType() == ObjectType::Charger_Basic)
                    SetSteady(*object, LightColor(*entry), Light::FOREVER);
            }
        }
    }
    // Runs after AddButton, so a new button gets its text and visibility in the same call.
    UpdateButton(*entry);
}

// The filter hides only objects that are neither connected nor in the pool. With the default of
// 58, such an object shows at RSSI 58 and is hidden at 59, while a connected one at 90 still
// shows.
bool BlockPoolPane::IsShown(const BlockPoolData& entry) const {
    return entry.IsConnected() || entry.IsPersistent() || entry.RSSI() <= _filterRSSI;
}

void BlockPoolPane::UpdateButton(const BlockPoolData& entry) {
    const auto button = _factoryIDToButton.find(entry.FactoryID());
    // The id may have no button, or the QPointer may have gone null with its item; both are passed
    // over.
    if (button == _factoryIDToButton.end() || !button->second)
        return;
    button->second->setVisible(IsShown(entry));
    PlainButton(button->second)
        .SetText(EnumName(entry.ObjectType()) + "\nID: " + Hex(entry.FactoryID()) +
                 " \n RSSI: " + QString::number(entry.RSSI()));
}

void BlockPoolPane::ParentButton(const BlockPoolData& entry) {
    const auto button = _factoryIDToButton.find(entry.FactoryID());
    QQuickItem* list = ListOf(entry);
    if (button != _factoryIDToButton.end() && button->second && button->second->parentItem() != list)
        Scene::Reparent(button->second, list);
}

// Uses the tracker unchecked, because its one caller handles an event that the tracker raises.
void BlockPoolPane::SortButtons() {
    _blockPoolTracker->SortBlockStatesByRSSI();
    const auto& blocks = _blockPoolTracker->Blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto button = _factoryIDToButton.find(blocks[i]->FactoryID());
        // Pool members keep their place in the other list, but they still use up an index: if the
        // second of three entries is persistent, the other two get 0 and 2.
        if (!blocks[i]->IsPersistent() && button != _factoryIDToButton.end() && button->second)
            SetSiblingIndex(button->second, int(i));
    }
}

void BlockPoolPane::EnableButton(std::uint32_t factoryID, bool enabled, const Color& color) {
    const auto button = _factoryIDToButton.find(factoryID);
    if (button == _factoryIDToButton.end() || !button->second)
        return;
    PlainButton(button->second).SetInteractable(enabled);
    PlainLabel(button->second).SetColor(color);
}

// Sorting follows each update, since a new RSSI can change the order even when no button was
// added.
void BlockPoolPane::HandleBlockDataUpdated(const BlockPoolDataPtr& entry, bool created) {
    AddOrUpdate(entry, created);
    SortButtons();
}

void BlockPoolPane::HandleBlockDataUnavailable(const BlockPoolDataPtr& entry) {
    // An object that can no longer be reached stays clickable only if it is in the pool, so that
    // it can still be taken out.
    EnableButton(entry->FactoryID(), entry->IsPersistent(), ButtonColor(*entry));
}

void BlockPoolPane::HandleBlockDataConnectionChanged(const BlockPoolDataPtr& entry) {
    if (const RobotPtr robot = DebugPanes::Robot()) {
        const std::uint32_t onPeriod = entry->IsConnected() ? 500 : 0;
        const ActiveObjectPtr charger = robot->Charger();
        // The factory id must match, so a change on some other charger does not alter the lights
        // of the robot's own one.
        if (charger && charger->FactoryID() == entry->FactoryID() && entry->ObjectType() == ObjectType::Charger_Basic)
            SetSteady(*charger, LightColor(*entry), onPeriod);
        if (const LightCubePtr cube = robot->GetLightCubeWithFactoryID(entry->FactoryID()))
            SetSteady(*cube, LightColor(*entry), onPeriod);
    }
    UpdateButton(*entry);
    ParentButton(*entry);
    // This also makes a button usable again after HandleButtonClick has disabled it.
    EnableButton(entry->FactoryID(), true, ButtonColor(*entry));
}

void BlockPoolPane::HandleFilterChanged(const QString& text) {
    const auto filter = DebugPanes::ParseInt(text);
    // Text that is not a number, such as an empty field during typing, leaves the last filter in
    // force.
    if (!filter || !_blockPoolTracker)
        return;
    _filterRSSI = *filter;
    for (const BlockPoolDataPtr& entry : _blockPoolTracker->Blocks())
        UpdateButton(*entry);
}

// The pool keeps one object of each type.
void BlockPoolPane::HandleButtonClick(std::uint32_t factoryID) {
    if (!_blockPoolTracker)
        return;
    const BlockPoolDataPtr entry = _blockPoolTracker->GetObject(factoryID);
    if (!entry)
        return;
    bool typeTaken = false;
    _blockPoolTracker->ForEachObjectOfType(entry->ObjectType(), [&](const BlockPoolDataPtr& other) {
        // Entries are compared by pointer, so the clicked object does not count as its own rival.
        typeTaken = typeTaken || (other != entry && other->IsPersistent());
    });
    // Only adding is refused. With one cube of a type in the pool, a click on a second of that
    // type does nothing until the first is taken out; taking out is not held back by the type.
    if (!entry->IsPersistent() && typeTaken)
        return;
    _blockPoolTracker->SetObjectInPool(factoryID, !entry->IsPersistent());
    // Disabled while the request is under way, so a second click cannot toggle it back before the
    // connection changes.
    EnableButton(factoryID, false, ButtonColor(*entry));
    ParentButton(*entry);
}

} // namespace Quor::Tumbo
