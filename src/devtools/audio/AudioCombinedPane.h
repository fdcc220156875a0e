#pragma once

#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>

namespace Quor::Tumbo {

class AudioCombinedTab;
class PlainToggleGroup;

/// One sub-pane of `AudioCombinedPane`, and the label of its tab.
class AudioTabOption : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/plain/PlainControls.h")
    Q_PROPERTY(QUrl paneTemplate MEMBER Template)
    Q_PROPERTY(QString name MEMBER Name)

public:
    using QObject::QObject;

    QUrl Template;
    QString Name;
};

/// Hosts several audio panels behind tabs and shows one at a time; each choice makes its panel afresh.
class AudioCombinedPane : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::AudioTabOption> options READ OptionList)
    Q_PROPERTY(Quor::Tumbo::PlainToggleGroup* toggleGroup MEMBER _toggleGroup REQUIRED)
    Q_MOC_INCLUDE("ui/plain/PlainToggleGroup.h")
    Q_PROPERTY(QQuickItem* tabContainer MEMBER _tabContainer REQUIRED)
    Q_PROPERTY(QUrl tabTemplate MEMBER _tabTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* panelTray MEMBER _panelTray REQUIRED)

public:
    /// The sub-pane shown now.
    QQuickItem* CurrentTab() const { return _currentTab; }

protected:
    void Awake() override;

private:
    QQmlListProperty<AudioTabOption> OptionList() { return {this, &_options}; }
    void CreateTabForOption(const AudioTabOption& option, bool selected);
    void ShowOption(const QUrl& paneTemplate);

    QList<AudioTabOption*> _options;
    PlainToggleGroup* _toggleGroup = nullptr;
    QQuickItem* _tabContainer = nullptr;
    QUrl _tabTemplate;
    QQuickItem* _panelTray = nullptr;
    QPointer<QQuickItem> _currentTab;
};

} // namespace Quor::Tumbo
