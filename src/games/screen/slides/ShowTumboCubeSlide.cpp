/*
 * Shows a row of cube icons, tinted by which cubes have been found, with a label that counts the
 * cubes wanted. Initialize builds the row, and the LightUpCubes and SayCubesFound calls then work
 * from its size.
 */
#include "games/screen/slides/ShowTumboCubeSlide.h"

#include "engine/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "ui/images/IconProxy.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void ShowTumboCubeSlide::Initialize(int numCubesToShow, const CubePalette::CubeColor& inViewColor,
                                    const CubePalette::CubeColor& outViewColor, bool showTransparentCube) {
    _inViewColor = inViewColor.uiLightColor;
    _outViewColor = outViewColor.uiLightColor;
    _showTransparentCube = showTransparentCube;
    for (int i = 0; i < numCubesToShow; ++i) {
        auto* icon = Scene::Instantiate<IconProxy>(_cubePrefab, _cubeContainer);
        icon->IconImage->SetColor(_inViewColor);
        _cubeImages.push_back(icon);
    }
    // Needs the icons already made: it gives them the out-of-view colour, and the label takes its
    // number from the row.
    LightUpCubes(0);
    SayCubesFound(0);
    _transparentCubeContainer->setVisible(showTransparentCube);
    _tween = {};
}

void ShowTumboCubeSlide::Tint(IconProxy& icon, bool lit) const {
    icon.IconImage->SetColor(lit ? _inViewColor : _outViewColor);
    // An icon without a sprite stays hidden, whether lit or not.
    icon.setVisible(!icon.IconImage->Sprite().isEmpty());
}

void ShowTumboCubeSlide::LightUpCubes(int numberCubes) {
    for (std::size_t i = 0; i < _cubeImages.size(); ++i)
        Tint(*_cubeImages[i], int(i) < numberCubes);
    // The transparent cube stays until the whole row is lit: with 3 cubes it shows at 2 and goes
    // at 3.
    if (_showTransparentCube)
        _transparentCubeContainer->setVisible(numberCubes < int(_cubeImages.size()));
}

void ShowTumboCubeSlide::LightUpCubes(const std::vector<int>& cubeIndices) {
    for (std::size_t i = 0; i < _cubeImages.size(); ++i) {
        // Indices outside the row match no icon and are ignored.
        const bool lit = std::ranges::find(cubeIndices, int(i)) != cubeIndices.end();
        Tint(*_cubeImages[i], lit);
        if (lit)
            _cubeImages[i]->SetAlpha(1);
    }
    // Unlike the count version, a single listed cube is enough to hide the transparent one.
    if (_showTransparentCube)
        _transparentCubeContainer->setVisible(cubeIndices.empty());
}

void ShowTumboCubeSlide::SayCubesFound(int numberCubes) {
    const int wanted = int(_cubeImages.size());
    // With 3 wanted, 2 gives the plural "showCubes" text and 3 the plural "cubesFound" one; both
    // are given the number wanted, 3. An empty row never counts as found.
    const bool found = numberCubes >= wanted && wanted > 0;
    const char* key = found ? (wanted > 1 ? "minigame.label.cubesFound.plural" : "minigame.label.cubesFound.singular")
                            : (wanted > 1 ? "minigame.label.showCubes.plural" : "minigame.label.showCubes.singular");
    _showTumboCubesLabel->SetText(Localization::GetWithArgs(key, {wanted}));
}

void ShowTumboCubeSlide::RotateTumboImageTo(float degrees, float duration) {
    // Stops the previous turn first, so that two tweens do not drive the same rotation.
    _tween.Kill();
    if (_tumboImageTransform)
        _tween = Tween::Rotate(_tumboImageTransform, degrees, duration);
}

void ShowTumboCubeSlide::SetLabelText(const QString& text) {
    _showTumboCubesLabel->SetText(text);
}

void ShowTumboCubeSlide::SetCubeSpacing(float space) {
    // The row, as the picture draws it, is the one that the child lays on the table.
    if (_cubeContainer->inherits("QQuickLinearLayout"))
        _cubeContainer->setProperty("spacing", space);
}

void ShowTumboCubeSlide::SetShowTransparentCube(bool show) {
    // Turning it on only allows the cube; the next LightUpCubes call decides whether it shows.
    // Turning it off hides it at once.
    _showTransparentCube = show;
    if (!show)
        _transparentCubeContainer->setVisible(false);
}

} // namespace Quor::Tumbo
