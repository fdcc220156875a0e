#pragma once

#include "games/performances/TumboPerformsToolbox.h"

namespace Quor::Tumbo {

/// The add ("+") button of the performance screen: it stands at the playlist's next free place while a choice can be
/// added, grows in and shrinks out, and wiggles while the child waits to add.
class TumboPerformsAddButtonMotion : public TumboPerformsToolbox {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TumboPerformsAddButtonMotion(QQuickItem* parent = nullptr);
    ~TumboPerformsAddButtonMotion() override;

    void CalculateAddPlusButtonVisibility(bool allowShow);
    TumboButton* AddButton() const;

protected:
    static constexpr const char* kWiggleTimerId = "add_to_playlist_wiggle_time";
    /// How long the add button waits for a tap before it wiggles, and again between wiggles.
    static constexpr float kWiggleInterval_sec = 3;

    void ShowAddButton();
    void HideAddButton();
    void WiggleAddButton();
    void RestartWiggleTimer();

    QUrl _addButtonPrefab;
    QList<QQuickItem*> _playListAnchors;

    QPointer<TumboButton> _addItemButtonInstance;
    int _addItemButtonInstanceIndex = -1;
    bool _addButtonShown = false;
};

} // namespace Quor::Tumbo
