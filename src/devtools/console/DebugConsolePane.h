#pragma once

#include "engine/console/DebugConsoleData.h"
#include "platform/scene/Template.h"
#include "ui/plain/DebugPane.h"

#include <map>

namespace Quor::Tumbo {

/// A category of the console: its title and its lines.
class ConsoleCategoryPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* uIContainer MEMBER UIContainer REQUIRED)
    Q_PROPERTY(QQuickItem* titleText MEMBER TitleText REQUIRED)

public:
    QQuickItem* UIContainer = nullptr;
    QQuickItem* TitleText = nullptr;
    QString CategoryName;
};

/// The developer console: a panel per category of `DebugConsoleData`, sorted, with a search filter that outlives the
/// pane. It rebuilds only when entries have come or the filter has changed; lines are made once per pane, and only
/// those that the filter shows. A frame makes at most as many lines as fill the pane's height, so that the pane opens
/// in one frame and the lines below the view follow in the next few.
class DebugConsolePane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* uIContainer MEMBER _uIContainer REQUIRED)
    Q_PROPERTY(QQuickItem* paneStatusText MEMBER _paneStatusText REQUIRED)
    Q_PROPERTY(QQuickItem* searchFilterField MEMBER _searchFilterField REQUIRED)
    Q_PROPERTY(QUrl templateVarUIText MEMBER _templateVarUIText REQUIRED)
    Q_PROPERTY(QUrl templateVarUICheckbox MEMBER _templateVarUICheckbox REQUIRED)
    Q_PROPERTY(QUrl templateVarUIButton MEMBER _templateVarUIButton REQUIRED)
    Q_PROPERTY(QUrl templateVarUISlider MEMBER _templateVarUISlider REQUIRED)
    Q_PROPERTY(QUrl categoryPanelTemplate MEMBER _categoryPanelTemplate REQUIRED)

public:
    Template GetTemplateForType(const DebugConsoleVarData& entry) const;
    /// Makes the missing lines that there is room for in this frame and shows those that pass the filter; true when
    /// one did, or the filter is empty.
    bool RefreshCategory(QQuickItem* parent, const QString& categoryName, const QString& filterText);
    void SetStatusText(const QString& text);
    /// The filter, kept for the next pane.
    static QString& SearchFilterText();

protected:
    void Start() override;
    void Update() override;

private:
    void HandleFilterUpdate(const QString& text);
    void Rebuild();

    QQuickItem* _uIContainer = nullptr;
    QQuickItem* _paneStatusText = nullptr;
    QQuickItem* _searchFilterField = nullptr;
    QUrl _templateVarUIText;
    QUrl _templateVarUICheckbox;
    QUrl _templateVarUIButton;
    QUrl _templateVarUISlider;
    QUrl _categoryPanelTemplate;
    std::map<QString, QPointer<ConsoleCategoryPanel>> _categoryPanels;
    /// Of the pane's height, what the lines made in this frame have not yet taken.
    qreal _roomForNewLines = 0;
    bool _isEveryLineMade = true;
};

} // namespace Quor::Tumbo
