#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// A canvas with units of its own, which covers its parent. It keeps the reference width on screens up to 16:9 and the
/// reference height on wider ones, as `PhoneScreen` does for the main canvas.
class AdaptiveCanvasScaler : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceResolution MEMBER _referenceResolution)

public:
    static constexpr float kAspectAboveWhichWeScaleToHeight = 1.7778f;

    void RefreshScaler();
    /// 0 for the width, 1 for the height.
    float MatchWidthOrHeight() const { return _matchesHeight ? 1 : 0; }

protected:
    void Awake() override;
    void OnEnable() override { RefreshScaler(); }

private:
    QSizeF _referenceResolution{1920, 1080};
    bool _matchesHeight = false;
};

} // namespace Quor::Tumbo
