#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/Template.h"

#include <memory>
#include <vector>

namespace Quor::Tumbo {

class JsonFields;

/// The authored colours of a cube's usual states, and the templates of its three views.
class CubePalette {
public:
    struct CubeColor {
        Color lightColor;   ///< For the cube's lights.
        Color uiLightColor; ///< For the screen.

        void Describe(JsonFields& f);
    };

    struct CubeCycleColors {
        std::vector<Color> lightColors;
        float cycleIntervalSeconds = 0;

        void Describe(JsonFields& f);
    };

    /// Null until one has been installed.
    static const CubePalette* Instance();
    /// The first one stays.
    static void SetInstance(std::shared_ptr<CubePalette> palette);
    /// Installs the palette of a loaded bundle in the next frame. Its templates are those of the same bundle.
    static void LoadCubePalette(const QString& assetBundleName);

    const CubeColor& OffColor() const { return _offColor; }
    const CubeColor& InViewColor() const { return _inViewColor; }
    const CubeColor& OutOfViewColor() const { return _outOfViewColor; }
    const CubeColor& ReadyColor() const { return _readyColor; }
    const CubeColor& ErrorColor() const { return _errorColor; }
    const CubeColor& CubeUprightColor() const { return _cubeUprightColor; }
    const CubeCycleColors& TapMeColor() const { return _tapMeColor; }

    /// Each is a `LightCubeSprite` that fills its parent.
    Template TopDownLightCubeSpritePrefab() const { return _topDown.prefab; }
    Template IsometricLightCubeSpritePrefab() const { return _isometric.prefab; }
    Template UpsideDownLightCubeSpritePrefab() const { return _upsideDown.prefab; }

    void Describe(JsonFields& f);

private:
    struct View {
        QString assetName;
        Template prefab;
    };

    CubeColor _offColor;
    CubeColor _inViewColor;
    CubeColor _outOfViewColor;
    CubeColor _readyColor;
    CubeColor _errorColor;
    CubeColor _cubeUprightColor;
    CubeCycleColors _tapMeColor;
    View _topDown;
    View _isometric;
    View _upsideDown;
};

} // namespace Quor::Tumbo
