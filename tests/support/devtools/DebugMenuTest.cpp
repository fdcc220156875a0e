/*
 * Works the debug menu through its own controls, found by object name. The set-up opens the canvas
 * and connects the robot; `OpenPane` then opens the dialog if need be and taps the tab. Most
 * helpers step a frame after a change, so that the test sees its effect. What cannot be found or
 * opened ends in an exception.
 */
#include "support/devtools/DebugMenuTest.h"

#include "devtools/automation/AutomationFileIO.h"
#include "engine/console/DevFlags.h"

namespace Quor::Tumbo::Testing {

// Empty lines are dropped, so an index into the result is not a line number of the file. A line of
// spaces stays.
std::vector<std::string> ScriptLines(const QString& name) {
    std::vector<std::string> lines;
    for (const QString& line : ReadLines(AutomationPath(name))) {
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    }
    return lines;
}

void DebugMenuTest::SetUpUi(const QString& locale) {
    DevFlags::Instance().SetShowsDebugMenu(true);
    UiTest::SetUpUi(locale);
    Open(TemplateFrom("PerformanceManager {}")); // as the main scene has
    _canvas = Open(Bundled("debug_prefabs", "DebugMenuCanvas"));
    ConnectRobot();
    Step();
}

QQuickItem* DebugMenuTest::ShowBeneath(const QString& qmlItems) {
    QQuickItem* items = Open(TemplateFrom("import Tumbo.DevTools; Item { anchors.fill: parent\n" + qmlItems + "\n}"));
    // Brings the canvas back above the items just opened, which could otherwise cover the debug
    // button.
    MoveToFront(_canvas);
    Step();
    return items;
}

void DebugMenuTest::OpenMenu() {
    Tap("debug_menu_button");
    if (!Dialog())
        throw std::runtime_error("The debug menu did not open.");
}

void DebugMenuTest::TapTab(const QString& tabName) {
    // A tab below the fold is scrolled into view first, as a developer would.
    QQuickItem* tab = Control("debug_tab_" + tabName);
    QQuickItem* list = Control("DebugMenuTabs");
    // Measured within the list's content, so the present scroll position does not matter.
    const qreal top = tab->mapToItem(list->property("contentItem").value<QQuickItem*>(), QPointF()).y();
    const qreal range = std::max(0.0, list->property("contentHeight").toReal() - list->height());
    // Aims to put the tab's top at the middle of the list, within the scroll range. With a height
    // of 400 and content of 1000, a tab at 700 scrolls to 500, and one at 900 to 600 rather than
    // 700.
    list->setProperty("contentY", std::clamp(top - list->height() / 2, 0.0, range));
    Step();
    TapControl("debug_tab_" + tabName);
    Step();
}

QQuickItem* DebugMenuTest::OpenPane(const QString& tabName) {
    if (!Dialog())
        OpenMenu();
    TapTab(tabName);
    // Asked for again, since the tap may have changed it; a missing dialog and a missing pane fail
    // alike.
    QQuickItem* pane = Dialog() ? Dialog()->CurrentPane() : nullptr;
    return pane ? pane : throw std::runtime_error("The pane " + tabName.toStdString() + " did not open.");
}

void DebugMenuTest::Choose(const QString& dropdown, const QString& option) {
    const int index = int(Control(dropdown)->property("model").toStringList().indexOf(option));
    if (index < 0)
        throw std::runtime_error(option.toStdString() + " is not offered.");
    Control(dropdown)->setProperty("currentIndex", index);
    Step();
}

void DebugMenuTest::TapControl(const QString& objectName) {
    QQuickItem* control = Control(objectName);
    if (!control->isVisible())
        throw std::runtime_error(objectName.toStdString() + " is hidden.");
    Tap(control);
}

void DebugMenuTest::TypeInto(const QString& objectName, const QString& text) {
    QQuickItem* field = Control(objectName);
    field->forceActiveFocus();
    // Emptied first, so that the typed text replaces the old one instead of joining it.
    field->setProperty("text", "");
    Type(text);
    PressKey(Qt::Key_Return, "\r");
    Step();
}

QString DebugMenuTest::TextOf(const QString& objectName) {
    return Control(objectName)->property("text").toString();
}

} // namespace Quor::Tumbo::Testing
