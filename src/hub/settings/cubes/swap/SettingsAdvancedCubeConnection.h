#pragma once

#include "ui/dialogs/BaseModal.h"

namespace Quor::Tumbo {

class CubeConnectionWidget;

/// The screen for swapping cubes by hand: the three slots side by side, dimmed while it listens for cubes or swaps one.
class SettingsAdvancedCubeConnection : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* refreshButton MEMBER _refreshButton REQUIRED)
    Q_PROPERTY(QUrl cubeConnectionWidget MEMBER _cubeConnectionWidget REQUIRED)
    Q_PROPERTY(QQuickItem* cubeConnectionWidgetParent MEMBER _cubeConnectionWidgetParent REQUIRED)
    Q_PROPERTY(QQuickItem* backgroundDimmer MEMBER _backgroundDimmer REQUIRED)

public:
    /// Listens for so many real seconds, then lists what was heard. It ends at once while another is running.
    Routine RefreshAll(float timeToRefresh);
    void HandleRefreshButton();
    void ToggleRefresh(bool show) { _backgroundDimmer->setVisible(show); }

protected:
    void Awake() override;

private:
    TumboButton* _refreshButton = nullptr;
    QUrl _cubeConnectionWidget;
    QQuickItem* _cubeConnectionWidgetParent = nullptr;
    QQuickItem* _backgroundDimmer = nullptr;

    std::vector<CubeConnectionWidget*> _cubeConnectionWidgets;
    bool _isRefreshing = false;
};

} // namespace Quor::Tumbo
