/*
 * Holds the authored values of one look and hands them out through plain getters; applying them is
 * left to the code that reads the set. The template writes the fields through the properties,
 * which are declared as QColor while the fields are Color, so the two types must convert into each
 * other. No property has a notify signal, so a value changed later reaches a reader only when it
 * asks again. The camera feed keeps its current set in a QPointer, which turns null when the set
 * is destroyed.
 */
#pragma once

#include "platform/graphics/Color.h"
#include "ui/inputs/SpriteState.h"

#include <QColor>
#include <QQuickItem>

namespace Quor::Tumbo {

/// One look of drone mode, by day or in night vision: the colours of the reticles, the camera picture and its frame,
/// the controls' handles, and what the look shows and hides. A template authors it on the control panel.
class DroneModeColorSet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor buttonColor MEMBER _buttonColor)
    Q_PROPERTY(QColor unfocusedReticleFillColor MEMBER _unfocusedReticleFillColor)
    Q_PROPERTY(QColor unfocusedReticleStrokeColor MEMBER _unfocusedReticleStrokeColor)
    Q_PROPERTY(QColor focusedReticleFillColor MEMBER _focusedReticleFillColor)
    Q_PROPERTY(QColor focusedReticleStrokeColor MEMBER _focusedReticleStrokeColor)
    Q_PROPERTY(QColor topCameraColor MEMBER _topCameraColor)
    Q_PROPERTY(QColor bottomCameraColor MEMBER _bottomCameraColor)
    Q_PROPERTY(QColor topGradientColor MEMBER _topGradientColor)
    Q_PROPERTY(QColor bottomGradientColor MEMBER _bottomGradientColor)
    Q_PROPERTY(Quor::Tumbo::SpriteState* speedSliderHandleSprites MEMBER _speedSliderHandleSprites)
    Q_PROPERTY(Quor::Tumbo::SpriteState* headSliderHandleSprites MEMBER _headSliderHandleSprites)
    Q_PROPERTY(Quor::Tumbo::SpriteState* liftSliderHandleSprites MEMBER _liftSliderHandleSprites)
    Q_PROPERTY(QList<QQuickItem*> objectsToShow MEMBER _objectsToShow)
    Q_PROPERTY(QList<QQuickItem*> objectsToHide MEMBER _objectsToHide)

public:
    using QObject::QObject;

    Color ButtonColor() const { return _buttonColor; }
    Color UnfocusedReticleFillColor() const { return _unfocusedReticleFillColor; }
    Color UnfocusedReticleStrokeColor() const { return _unfocusedReticleStrokeColor; }
    Color FocusedReticleFillColor() const { return _focusedReticleFillColor; }
    Color FocusedReticleStrokeColor() const { return _focusedReticleStrokeColor; }
    Color TopCameraColor() const { return _topCameraColor; }
    Color BottomCameraColor() const { return _bottomCameraColor; }
    Color TopGradientColor() const { return _topGradientColor; }
    Color BottomGradientColor() const { return _bottomGradientColor; }
    // Null when the template assigns no sprites, and so for the other two handles; a caller has to
    // allow for that.
    SpriteState* SpeedSliderHandleSprites() const { return _speedSliderHandleSprites; }
    SpriteState* HeadSliderHandleSprites() const { return _headSliderHandleSprites; }
    SpriteState* LiftSliderHandleSprites() const { return _liftSliderHandleSprites; }
    // The list is returned by reference and lives only as long as this set. It is constant, but
    // the items in it are not, so a caller can still change their visibility.
    const QList<QQuickItem*>& ObjectsToShow() const { return _objectsToShow; }
    const QList<QQuickItem*>& ObjectsToHide() const { return _objectsToHide; }

private:
    // Each colour starts as white, so one that the template leaves out is still a defined colour.
    Color _buttonColor = Color::White();
    Color _unfocusedReticleFillColor = Color::White();
    Color _unfocusedReticleStrokeColor = Color::White();
    Color _focusedReticleFillColor = Color::White();
    Color _focusedReticleStrokeColor = Color::White();
    Color _topCameraColor = Color::White();
    Color _bottomCameraColor = Color::White();
    Color _topGradientColor = Color::White();
    Color _bottomGradientColor = Color::White();
    // The set has no destructor that deletes these sprites or the items listed below; it only
    // points at them.
    SpriteState* _speedSliderHandleSprites = nullptr;
    SpriteState* _headSliderHandleSprites = nullptr;
    SpriteState* _liftSliderHandleSprites = nullptr;
    QList<QQuickItem*> _objectsToShow;
    QList<QQuickItem*> _objectsToHide;
};

} // namespace Quor::Tumbo
