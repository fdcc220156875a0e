#pragma once

#include "robot/world/IVisibleInCamera.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Quor::Tumbo {

/// What the faces of people and of pets have in common: each begins in view, and leaves it when it is missing from two
/// camera images in a row. Make one with `std::make_shared`, since its event passes it on.
template <class Self>
class TrackedFace : public IVisibleInCamera, public std::enable_shared_from_this<Self> {
public:
    bool IsInFieldOfView() const final { return _isInFieldOfView; }
    std::uint32_t LastSeenEngineTimestamp() const { return _lastSeenEngineTimestamp; }
    int NumVisionFramesSinceLastSeen() const { return _consecutiveVisionFramesNotSeen; }

    void MarkNotVisibleThisFrame() {
        if (++_consecutiveVisionFramesNotSeen > kFindFaceTimeoutFrames)
            SetIsInFieldOfView(false);
    }

    /// With whether it is in view now.
    Event<const std::shared_ptr<Self>&, bool> InFieldOfViewStateChanged;

protected:
    void MarkSeen(std::uint32_t timestamp, QRectF imageRect) {
        _lastSeenEngineTimestamp = timestamp;
        SetVizRect(imageRect);
        _consecutiveVisionFramesNotSeen = 0;
        SetIsInFieldOfView(true);
    }

    /// Keeps the face alive while its handlers run. Null during construction, when there are none.
    std::shared_ptr<Self> Hold() { return this->weak_from_this().lock(); }

private:
    static constexpr int kFindFaceTimeoutFrames = 1;

    void SetIsInFieldOfView(bool isInView) {
        if (std::exchange(_isInFieldOfView, isInView) != isInView)
            InFieldOfViewStateChanged(Hold(), isInView);
    }

    bool _isInFieldOfView = true;
    std::uint32_t _lastSeenEngineTimestamp = 0;
    int _consecutiveVisionFramesNotSeen = 0;
};

} // namespace Quor::Tumbo
