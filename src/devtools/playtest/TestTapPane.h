#pragma once

#include "ui/plain/DebugPane.h"

#include <map>

namespace Quor::Tumbo {

namespace ExternalInterface {
class BlockTapFilterStatus;
class VerifyDebugConsoleVarMessage;
} // namespace ExternalInterface

/// Tests the cubes' tap detection: a tapped cube changes colour, and the engine's tap threshold and filter can be set.
class TestTapPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* intensityButton MEMBER _intensityButton REQUIRED)
    Q_PROPERTY(QQuickItem* intensityInput MEMBER _intensityInput REQUIRED)
    Q_PROPERTY(QQuickItem* filterEnabledCheckbox MEMBER _filterEnabledCheckbox REQUIRED)

public:
    static constexpr const char* _kTapIntensityMinKey = "TapIntensityMin";

    /// Taps counted by cube id while the pane is open.
    const std::map<int, int>& CubeTappedAmount() const { return _cubeTappedAmount; }

protected:
    void Start() override;
    void OnPaneDestroyed() override;

private:
    void HandleInitIntensity(const ExternalInterface::VerifyDebugConsoleVarMessage& message);
    void HandleInitEnabled(const ExternalInterface::BlockTapFilterStatus& status);
    void OnBlockTapped(int id, int times, float timestamp);

    QQuickItem* _intensityButton = nullptr;
    QQuickItem* _intensityInput = nullptr;
    QQuickItem* _filterEnabledCheckbox = nullptr;
    std::map<int, int> _cubeTappedAmount;
};

} // namespace Quor::Tumbo
