#pragma once

#include "devtools/menu/DebugMenuManager.h"
#include "support/ui/UiTest.h"

namespace Quor::Tumbo::Testing {

/// The lines of a file in the persistent data folder that are not empty, as a script or results log has them.
std::vector<std::string> ScriptLines(const QString& name);

/// A run with the shipped debug canvas above the main canvas and a `PerformanceManager`, its button shown, and the
/// stand-in robot connected. A pane's test opens the menu and its tab as a developer would.
class DebugMenuTest : public UiTest {
protected:
    void SetUpUi(const QString& locale) override;

    /// Opens these QML items beneath the debug canvas, as a screen of the app would be.
    QQuickItem* ShowBeneath(const QString& qmlItems);

    static DebugMenuManager& Manager() { return *DebugMenuManager::Instance(); }
    static DebugMenuDialog* Dialog() { return Manager().Dialog(); }
    /// Taps the debug button and then the tab of that name; returns the pane's root.
    QQuickItem* OpenPane(const QString& tabName);
    void OpenMenu();
    void TapTab(const QString& tabName);
    /// The pane's control of that `objectName`; throws without one.
    template <class T = QQuickItem>
    static T* Control(const QString& objectName) {
        return Named<T>(objectName);
    }
    /// Chooses the option of a drop-down as a finger on its open list would; throws where it is not offered.
    void Choose(const QString& dropdown, const QString& option);
    /// Real pointer events on a plain control; it must be visible.
    void TapControl(const QString& objectName);
    /// Focuses a text field, replaces its text by typing and presses Return.
    void TypeInto(const QString& objectName, const QString& text);
    /// A texts's `text` property.
    static QString TextOf(const QString& objectName);

private:
    QQuickItem* _canvas = nullptr;
};

} // namespace Quor::Tumbo::Testing
