/*
 * Wires one button to a static reset, which resets the robot first and then replaces the save
 * data.
 */
#include "devtools/playtest/PlaytestSettingsPane.h"

#include "devtools/panes/PaneSupport.h"

namespace Quor::Tumbo {

void PlaytestSettingsPane::Start() {
    PlainButton(_resetPlaytestSession).OnClick({this, &PlaytestSettingsPane::ResetSession});
}

void PlaytestSettingsPane::ResetSession() {
    DebugPanes::HandleResetRobot();
    DebugPanes::ReplaceSaveData();
}

} // namespace Quor::Tumbo
