#pragma once

#include "ui/alerts/AlertModal.h"

namespace Quor::Tumbo {

class BlockPoolData;

/// An alert that shows one light cube: its picture, its number and how strong its signal is.
class ConnectToCubeAlertModal : public AlertModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl lightCubeOneSprite MEMBER _lightCubeOneSprite REQUIRED)
    Q_PROPERTY(QUrl lightCubeTwoSprite MEMBER _lightCubeTwoSprite REQUIRED)
    Q_PROPERTY(QUrl lightCubeThreeSprite MEMBER _lightCubeThreeSprite REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* idText MEMBER _idText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* strengthText MEMBER _strengthText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* cubeIcon MEMBER _cubeIcon REQUIRED)

public:
    void UpdateInfo(const BlockPoolData& data);

private:
    QUrl _lightCubeOneSprite;
    QUrl _lightCubeTwoSprite;
    QUrl _lightCubeThreeSprite;
    TumboText* _idText = nullptr;
    TumboText* _strengthText = nullptr;
    TumboImage* _cubeIcon = nullptr;
};

} // namespace Quor::Tumbo
