#pragma once

#include "ui/dialogs/ModalPriorityData.h"

#include <QString>

namespace Quor::Tumbo {

struct AlertModalData;

/// The checks before a game starts, to be combined with `|`. That for cubes has no bit, because it is always made.
enum class ChallengeEdgeCases {
    CheckForCubes = 0,
    CheckForDriveOffCharger = 1,
    CheckForDizzy = 2,
    CheckForOnTreads = 4,
    CheckForHiccups = 8,
    CheckForOS = 16,
};

constexpr ChallengeEdgeCases operator|(ChallengeEdgeCases a, ChallengeEdgeCases b) {
    return ChallengeEdgeCases(int(a) | int(b));
}

/// Checks that the robot is ready for a game or an activity, and tells the user of the first reason why it is not.
class ChallengeStartEdgeCaseAlertController {
public:
    ChallengeStartEdgeCaseAlertController(const ModalPriorityData& basePriority,
                                          ChallengeEdgeCases checkEdgeCaseBitfield)
        : _basePriority(basePriority), _edgeCaseBitfield(checkEdgeCaseBitfield) {}

    /// True when the challenge must not start: an alert says why, or there is no robot.
    bool ShowEdgeCaseAlertIfNeeded(const QString& titleLocKey, int cubesRequired, bool isOSSupported,
                                   const QString& requiredOSVersion) const;
    bool CheckEdgeCase(ChallengeEdgeCases edgeCase) const {
        return (_edgeCaseBitfield | edgeCase) == _edgeCaseBitfield;
    }
    /// Closes the hiccups alert.
    void CleanUp() const;

private:
    void Open(const AlertModalData& alert) const;

    ModalPriorityData _basePriority;
    ChallengeEdgeCases _edgeCaseBitfield;
};

} // namespace Quor::Tumbo
