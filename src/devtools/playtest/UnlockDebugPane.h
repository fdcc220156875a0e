/*
 * Declares a pane with seven buttons and a drop-down of unlock names. The bulk changes are static
 * because they need no widget, so other code can run them without a pane; only the change to a
 * single unlock reads the drop-down.
 */
#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

/// Locks and unlocks features and songs, opens every difficulty, and marks the minigames as played or not.
class UnlockDebugPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* lockButton MEMBER _lockButton REQUIRED)
    Q_PROPERTY(QQuickItem* unlockButton MEMBER _unlockButton REQUIRED)
    Q_PROPERTY(QQuickItem* unlockSelection MEMBER _unlockSelection REQUIRED)
    Q_PROPERTY(QQuickItem* unlockDifficultiesButton MEMBER _unlockDifficultiesButton REQUIRED)
    Q_PROPERTY(QQuickItem* unlockAllSongsButton MEMBER _unlockAllSongsButton REQUIRED)
    Q_PROPERTY(QQuickItem* lockAllSongsButton MEMBER _lockAllSongsButton REQUIRED)
    Q_PROPERTY(QQuickItem* unlockMinigamesButton MEMBER _unlockMinigamesButton REQUIRED)
    Q_PROPERTY(QQuickItem* lockMinigamesButton MEMBER _lockMinigamesButton REQUIRED)

public:
    // SetAllSongsUnlocked treats an unlock as a song when its enum name contains this text, so a
    // renamed or new song must keep it.
    static constexpr const char* _kSongUnlockPrefix = "Singing_";

    // Covers locking as well: false locks every song.
    static void SetAllSongsUnlocked(bool unlocked);
    static void UnlockDifficulties();
    static void UnlockMinigames();
    static void LockMinigames();

protected:
    void Start() override;

private:
    // Acts on the name shown in the drop-down at the moment of the click.
    void SetSelectedUnlocked(bool unlocked);

    QQuickItem* _lockButton = nullptr;
    QQuickItem* _unlockButton = nullptr;
    // Filled by Start with the sorted names of UnlockId.
    QQuickItem* _unlockSelection = nullptr;
    QQuickItem* _unlockDifficultiesButton = nullptr;
    QQuickItem* _unlockAllSongsButton = nullptr;
    QQuickItem* _lockAllSongsButton = nullptr;
    QQuickItem* _unlockMinigamesButton = nullptr;
    QQuickItem* _lockMinigamesButton = nullptr;
};

} // namespace Quor::Tumbo
