#pragma once

#include "platform/scene/SceneObject.h"

#include <QUrl>

namespace Quor::Tumbo {

/// Shows several panes stacked in one page; each runs as a pane of its own.
class CombinedPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> childPanels MEMBER _childPanels)
    Q_PROPERTY(QQuickItem* contentPanel MEMBER _contentPanel REQUIRED)

protected:
    void Start() override;

private:
    QList<QUrl> _childPanels;
    QQuickItem* _contentPanel = nullptr;
};

} // namespace Quor::Tumbo
