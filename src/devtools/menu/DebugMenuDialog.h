#pragma once

#include "devtools/menu/DebugContentPane.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "ui/plain/PlainControls.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

class TumboButtonLegacy;

/// The debug menu: one tab per pane, in the order of their names, and the open pane with its frame and back button.
class DebugMenuDialog : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/buttons/TumboButtonLegacy.h")
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::DebugContentPane> debugContentPaneData READ PaneList)
    Q_PROPERTY(QUrl tabButtonTemplate MEMBER _tabButtonTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* tabContainer MEMBER _tabContainer REQUIRED)
    Q_PROPERTY(QQuickItem* menuScrollRect MEMBER _menuScrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* contentPaneContainer MEMBER _contentPaneContainer REQUIRED)
    Q_PROPERTY(QUrl contentPaneWrapperTemplate MEMBER _contentPaneWrapperTemplate REQUIRED)
    Q_PROPERTY(QUrl backButtonTemplate MEMBER _backButtonTemplate REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButtonLegacy* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(QString openPaneName READ OpenPaneName NOTIFY openPaneChanged)

public:
    /// Builds the tabs; it opens no pane, whatever tab was open last.
    void Initialize(int lastOpenedTab);
    void OpenTab(int tabNumber);
    void CloseTab();
    /// Closes the open pane and opens that one in the next frame.
    void OnTabTapped(int tabId);
    void OnDebugMenuCloseTap();

    int CurrentTab() const { return _currentTab; }
    QQuickItem* CurrentPane() const { return _currentPaneObject; }
    /// Empty while no pane is open.
    QString OpenPaneName() const;
    QStringList PaneNames() const;

    static QQuickItem* CreateUI(const Template& source, QQuickItem* parent);

    /// With the tab that was open, or last opened. Raised once.
    Event<int> OnDebugMenuClosed;

signals:
    void openPaneChanged();

private:
    QQmlListProperty<DebugContentPane> PaneList() { return {this, &_debugContentPaneData}; }
    Routine OpenAfterClosing(int tabId);

    QList<DebugContentPane*> _debugContentPaneData;
    QUrl _tabButtonTemplate;
    QQuickItem* _tabContainer = nullptr;
    QQuickItem* _menuScrollRect = nullptr;
    QQuickItem* _contentPaneContainer = nullptr;
    QUrl _contentPaneWrapperTemplate;
    QUrl _backButtonTemplate;
    TumboButtonLegacy* _closeButton = nullptr;

    QPointer<QQuickItem> _contentPaneWrapper;
    QPointer<QQuickItem> _currentPaneObject;
    QPointer<TumboButtonLegacy> _backButtonInstance;
    int _currentTab = 0;
    bool _isClosed = false;
};

} // namespace Quor::Tumbo
