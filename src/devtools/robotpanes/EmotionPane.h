#pragma once

#include "ui/plain/DebugPane.h"

#include <optional>

namespace Quor::Tumbo {

/// Reads and sets one of the robot's nine emotions.
class EmotionPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slider MEMBER _slider REQUIRED)
    Q_PROPERTY(QQuickItem* emotionValue MEMBER _emotionValue REQUIRED)
    Q_PROPERTY(QQuickItem* emotionSelect MEMBER _emotionSelect REQUIRED)

protected:
    void Start() override;
    void Update() override;

private:
    void HandleDropDownChanged(int index);
    void HandleSliderChanged(float value);

    QQuickItem* _slider = nullptr;
    QQuickItem* _emotionValue = nullptr;
    QQuickItem* _emotionSelect = nullptr;
    /// The robot's value of the chosen emotion when the pane last heard it.
    std::optional<float> _heard;
};

} // namespace Quor::Tumbo
