/*
 * Chooses a quality level from the device's memory at the start and lowers it when the frame rate
 * stays poor. Update counts frames until a second is full, EndSecond adds the count to a sliding
 * window, and CheckQualitySettingsUpdate compares the window's average with a threshold for each
 * level. ForceSetQuality switches these checks off.
 */
#include "engine/profiling/PerformanceManager.h"

#include "platform/core/SceneInstance.h"
#include "platform/phone/Phone.h"

#include <numeric>

namespace Quor::Tumbo {

PerformanceManager* PerformanceManager::Instance() {
    return SceneInstance<PerformanceManager>::Get();
}

void PerformanceManager::Awake() {
    constexpr int kLowEndLevel = 1;
    SceneInstance<PerformanceManager>::Claim(this);
    const DeviceFacts& device = Phone::Instance().Device();
    const bool isLowEnd = device.graphicsMemoryMb < _lowEndVideoMemoryThresholdMB ||
                          device.systemMemoryMb < _lowEndSystemMemoryThresholdMB;
    _qualityLevel = isLowEnd ? kLowEndLevel : int(device.qualityLevels.size()) - 1;
    // A negative sample size would otherwise turn into a huge request.
    _fpsSamples.reserve(std::max(_avgFPSSampleSize, 0));
}

void PerformanceManager::Update() {
    if (_isBackgrounded)
        return;
    _secondTimeTracker += Time::Delta();
    ++_numFramesInSecond;
    if (_secondTimeTracker >= 1)
        EndSecond();
}

void PerformanceManager::EndSecond() {
    _secondsSinceQualityCheck += _secondTimeTracker;
    _fpsSamples.push_back(_numFramesInSecond);
    if (std::ssize(_fpsSamples) >= _avgFPSSampleSize) {
        // The check must come before the erase below, because CalculateAvgFPS returns 0 for an
        // incomplete window.
        if (_secondsSinceQualityCheck > float(_avgFPSSampleSize) && !_qualityForceSet) {
            CheckQualitySettingsUpdate();
            _secondsSinceQualityCheck = 0;
        }
        _fpsSamples.erase(_fpsSamples.begin());
    }
    _numFramesInSecond = 0;
    // The remainder carries over: a second that closes at 1.02 leaves 0.02 for the next.
    _secondTimeTracker -= 1;
}

void PerformanceManager::ForceSetQuality(int quality) {
    _qualityLevel = quality;
    _qualityForceSet = true;
}

double PerformanceManager::CalculateAvgFPS() const {
    if (std::ssize(_fpsSamples) < _avgFPSSampleSize)
        return 0;
    return std::accumulate(_fpsSamples.begin(), _fpsSamples.end(), 0.0) / double(_fpsSamples.size());
}

void PerformanceManager::CheckQualitySettingsUpdate() {
    const double average = CalculateAvgFPS();
    // Lower levels are tried first and the loop stops short of the current one, so quality can
    // drop here but not rise. With thresholds 0.5 and 0.8, a target of 60 and level 3, an average
    // of 40 is above 30 but not above 48, which selects level 1.
    for (int level = 0; level < _lowThresholdPercents.size() && level < _qualityLevel; ++level) {
        if (average <= float(_lowThresholdPercents[level]) * float(Time::TargetFrameRate())) {
            _qualityLevel = level;
            Lum::Event("PerformanceManager.QualityLevelChange", QString::number(level));
            return;
        }
    }
}

} // namespace Quor::Tumbo
