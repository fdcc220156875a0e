#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// The picture on the performance screen's play button, which turns into a stop sign while the show runs.
class TumboPerformsPlayButtonIcon : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* playImage MEMBER _playImage REQUIRED)
    Q_PROPERTY(QQuickItem* stopImage MEMBER _stopImage REQUIRED)

public:
    void SetIconToPlayOrStop(bool playEnabled) {
        _playImage->setVisible(playEnabled);
        _stopImage->setVisible(!playEnabled);
    }

private:
    QQuickItem* _playImage = nullptr;
    QQuickItem* _stopImage = nullptr;
};

} // namespace Quor::Tumbo
