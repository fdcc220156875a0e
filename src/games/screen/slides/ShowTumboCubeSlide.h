#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "ui/cubes/CubePalette.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class IconProxy;
class TumboText;

/// Asks for the cubes that a game needs, and lights one icon for each cube that the robot sees.
class ShowTumboCubeSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// A row or a column of cube icons.
    Q_PROPERTY(QQuickItem* cubeContainer MEMBER _cubeContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* cubePrefab MEMBER _cubePrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* showTumboCubesLabel MEMBER _showTumboCubesLabel REQUIRED)
    Q_PROPERTY(QQuickItem* transparentCubeContainer MEMBER _transparentCubeContainer REQUIRED)
    Q_PROPERTY(QQuickItem* tumboImageTransform MEMBER _tumboImageTransform)

public:
    void Initialize(int numCubesToShow, const CubePalette::CubeColor& inViewColor,
                    const CubePalette::CubeColor& outViewColor, bool showTransparentCube);
    /// The first `numberCubes` icons are lit.
    void LightUpCubes(int numberCubes);
    /// The icons of these indices are lit.
    void LightUpCubes(const std::vector<int>& cubeIndices);
    /// The label asks for the cubes until the robot sees them all, and then says that it has found them, so that a
    /// child who sees the continue button lit is not asked for a cube that is already there.
    void SayCubesFound(int numberCubes);
    void RotateTumboImageTo(float degrees, float duration);
    void SetLabelText(const QString& text);
    /// Between the cubes of the row, in the slide's units.
    void SetCubeSpacing(float space);
    void DestroyTween() { _tween.Kill(); }
    bool ShowTransparentCube() const { return _showTransparentCube; }
    void SetShowTransparentCube(bool show);
    const std::vector<IconProxy*>& CubeImages() const { return _cubeImages; }

protected:
    void OnDestroy() override { DestroyTween(); }

private:
    void Tint(IconProxy& icon, bool lit) const;

    QQuickItem* _cubeContainer = nullptr;
    QQmlComponent* _cubePrefab = nullptr;
    TumboText* _showTumboCubesLabel = nullptr;
    QQuickItem* _transparentCubeContainer = nullptr;
    QQuickItem* _tumboImageTransform = nullptr;
    std::vector<IconProxy*> _cubeImages;
    Color _inViewColor;
    Color _outViewColor;
    Tween _tween;
    bool _showTransparentCube = false;
};

} // namespace Quor::Tumbo
