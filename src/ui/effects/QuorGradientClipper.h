/*
 * Takes its clipping setup from QML properties that are read at two different moments. The images,
 * the graphic and `screenSpace` count in `Awake`, so changing them later does not choose another
 * shader. The clipping values count in `OnEnable`, and a change waits for the next enabling.
 */
#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// Fades out the edges of an image. Each start is the share of the image, from the opposite edge, that stays solid.
class QuorGradientClipper : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* maskingFrame MEMBER _maskingFrame REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* backgroundImage MEMBER _backgroundImage)
    Q_PROPERTY(QUrl graphic MEMBER _graphic)
    Q_PROPERTY(bool screenSpace MEMBER _screenSpace)
    Q_PROPERTY(float topClippingStart MEMBER _topClippingStart)
    Q_PROPERTY(float bottomClippingStart MEMBER _bottomClippingStart)
    Q_PROPERTY(float leftClippingStart MEMBER _leftClippingStart)
    Q_PROPERTY(float rightClippingStart MEMBER _rightClippingStart)
    Q_PROPERTY(bool specifyEndClipping MEMBER _specifyEndClipping)
    Q_PROPERTY(float topClippingEnd MEMBER _topClippingEnd)
    Q_PROPERTY(float bottomClippingEnd MEMBER _bottomClippingEnd)
    Q_PROPERTY(float leftClippingEnd MEMBER _leftClippingEnd)
    Q_PROPERTY(float rightClippingEnd MEMBER _rightClippingEnd)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    TumboImage* _maskingFrame = nullptr;
    // Optional. It gets the same graphic as the frame, but no clipping.
    TumboImage* _backgroundImage = nullptr;
    // When empty, both images keep the sprites they have.
    QUrl _graphic;
    bool _screenSpace = false;
    float _topClippingStart = 1, _bottomClippingStart = 1, _leftClippingStart = 1, _rightClippingStart = 1;
    bool _specifyEndClipping = false;
    // Used only if `_specifyEndClipping` is set.
    float _topClippingEnd = 0, _bottomClippingEnd = 0, _leftClippingEnd = 0, _rightClippingEnd = 0;
    // Borrowed from the pool; null if it had none to give.
    Material* _clippingMaterial = nullptr;
};

} // namespace Quor::Tumbo
