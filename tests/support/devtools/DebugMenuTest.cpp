#include "support/devtools/DebugMenuTest.h"

#include "engine/console/DevFlags.h"

namespace Quor::Tumbo::Testing {

void DebugMenuTest::SetUpUi(const QString& locale) {
    DevFlags::Instance().SetShowsDebugMenu(true);
    UiTest::SetUpUi(locale);
    Open(Bundled("debug_prefabs", "DebugMenuCanvas"));
    ConnectRobot();
    Step();
}

void DebugMenuTest::OpenMenu() {
    Tap("debug_menu_button");
    if (!Dialog())
        throw std::runtime_error("The debug menu did not open.");
}

void DebugMenuTest::TapTab(const QString& tabName) {
    TapControl("debug_tab_" + tabName);
    Step();
}

QQuickItem* DebugMenuTest::OpenPane(const QString& tabName) {
    if (!Dialog())
        OpenMenu();
    TapTab(tabName);
    QQuickItem* pane = Dialog() ? Dialog()->CurrentPane() : nullptr;
    return pane ? pane : throw std::runtime_error("The pane " + tabName.toStdString() + " did not open.");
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
    field->setProperty("text", "");
    Type(text);
    PressKey(Qt::Key_Return, "\r");
    Step();
}

QString DebugMenuTest::TextOf(const QString& objectName) {
    return Control(objectName)->property("text").toString();
}

} // namespace Quor::Tumbo::Testing
