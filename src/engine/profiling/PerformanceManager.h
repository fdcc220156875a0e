#pragma once

#include "platform/scene/SceneObject.h"

#include <vector>

namespace Quor::Tumbo {

/// Keeps a graphics quality level for others to read: it starts from the phone's memory and goes down, never up, when
/// the frame rate stays well below its target.
class PerformanceManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// For each level from the lowest, the share of the target frame rate at or below which it is chosen.
    Q_PROPERTY(QList<qreal> lowThresholdPercents MEMBER _lowThresholdPercents)
    /// How many one-second samples are averaged, and the least number of seconds between two checks.
    Q_PROPERTY(int avgFPSSampleSize MEMBER _avgFPSSampleSize)
    Q_PROPERTY(int lowEndSystemMemoryThresholdMB MEMBER _lowEndSystemMemoryThresholdMB)
    Q_PROPERTY(int lowEndVideoMemoryThresholdMB MEMBER _lowEndVideoMemoryThresholdMB)

public:
    /// Null, with an error logged, while there is none.
    static PerformanceManager* Instance();

    int GetQualitySetting() const { return _qualityLevel; }
    /// Ends the automatic checks for this run.
    void ForceSetQuality(int quality);
    /// 0 until enough samples are held.
    double CalculateAvgFPS() const;
    void CheckQualitySettingsUpdate();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override { _isBackgrounded = isPaused; }

private:
    void EndSecond();

    QList<qreal> _lowThresholdPercents;
    int _avgFPSSampleSize = 10;
    int _lowEndSystemMemoryThresholdMB = 2048;
    int _lowEndVideoMemoryThresholdMB = 512;

    std::vector<int> _fpsSamples;
    int _numFramesInSecond = 0;
    float _secondTimeTracker = 0;
    float _secondsSinceQualityCheck = 0;
    bool _isBackgrounded = false;
    bool _qualityForceSet = false;
    int _qualityLevel = 0;
};

} // namespace Quor::Tumbo
