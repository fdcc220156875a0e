#pragma once

#include "hub/sparks/detail/SparksDetailModal.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class BehaviorTransition;
}

/// The details of the singing trick: which song the robot sings now, and the list of the songs that it knows. A song
/// that the robot's going to sleep interrupted goes on once the robot has driven off its charger.
class TumboSingsDetailModal : public SparksDetailModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* songPlayingDescription MEMBER _songPlayingDescription REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* playlistButton MEMBER _playlistButton REQUIRED)
    /// A `TumboSingsSongListModal`.
    Q_PROPERTY(QUrl songListModal MEMBER _songListModal REQUIRED)

public:
    void InitializeSparksDetailModal(UnlockableInfoPtr unlockInfo, bool isEngineDriven) override;
    void OnSparkButtonPressed() override;

protected:
    void CleanUp() override;

private:
    void ResetSongPlayingDescription();
    void HandleBehaviorTransition(const ExternalInterface::BehaviorTransition& message);
    void HandleTumboSleepCancelled();
    void ResumeTrick();
    void OpenSongList();

    TumboText* _songPlayingDescription = nullptr;
    TumboButton* _playlistButton = nullptr;
    QUrl _songListModal;
    bool _resumeTrickOnDriveOffCharger = false;
};

} // namespace Quor::Tumbo
