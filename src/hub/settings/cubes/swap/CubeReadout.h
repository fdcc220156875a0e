#pragma once

#include "platform/scene/SceneObject.h"
#include "robot/pool/BlockPoolData.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboImage;
class TumboText;

/// What tells one cube from another: the picture of its type, its factory id and its signal.
class CubeReadout : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* cubeImage MEMBER _cubeImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* wifiImage MEMBER _wifiImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* cubeText MEMBER _cubeText REQUIRED)
    /// One for each slot.
    Q_PROPERTY(QList<QUrl> cubeIcons MEMBER _cubeIcons REQUIRED)
    /// For a high, a medium and a low signal.
    Q_PROPERTY(QList<QUrl> wifiIcons MEMBER _wifiIcons REQUIRED)

public:
    void SetCubeIndex(int index);
    void SetCubeText(const QString& text);
    /// `Disconnected` leaves the signal as it is.
    void SetCubeStatus(BlockConnectionStrength status);
    /// The entry's factory id and signal.
    void Show(const BlockPoolData& data);

private:
    TumboImage* _cubeImage = nullptr;
    TumboImage* _wifiImage = nullptr;
    TumboText* _cubeText = nullptr;
    QList<QUrl> _cubeIcons;
    QList<QUrl> _wifiIcons;
};

} // namespace Quor::Tumbo
