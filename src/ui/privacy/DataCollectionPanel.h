#pragma once

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class ResponseLocale;
}

/// Tells the engine whether usage data may be collected and, in the regions that ask for consent, shows a panel on
/// which to choose. The choice is not saved here.
class DataCollectionPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dataCollectionPanel MEMBER _dataCollectionPanel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* dataCollectionToggleButton MEMBER _dataCollectionToggleButton REQUIRED)
    Q_PROPERTY(QQuickItem* dataCollectionIndicator MEMBER _dataCollectionIndicator REQUIRED)
    Q_PROPERTY(QString lumEventViewName MEMBER _lumEventViewName)

public:
    void SetDataCollection(bool isEnabled);
    void ShowDataCollectionPanel();

protected:
    void Awake() override;

private:
    void HandleLocaleResponse(const ExternalInterface::ResponseLocale& message);
    void HandleDataCollectionToggle();

    QQuickItem* _dataCollectionPanel = nullptr;
    TumboButton* _dataCollectionToggleButton = nullptr;
    QQuickItem* _dataCollectionIndicator = nullptr;
    QString _lumEventViewName;
    bool _isToggleBound = false;
};

} // namespace Quor::Tumbo
