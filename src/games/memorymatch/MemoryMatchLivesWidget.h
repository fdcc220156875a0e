#pragma once

#include "platform/scene/SceneObject.h"

#include <utility>

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/meters/SegmentedBar.h")

namespace Quor::Tumbo {

class SegmentedBar;
class TumboImage;

/// One side's lives on the turn slide, and whether it is that side's turn. Its template shows the inactive side
/// smaller and paler.
class MemoryMatchLivesWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* portraitImage MEMBER _portraitImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::SegmentedBar* livesCountBar MEMBER _livesCountBar REQUIRED)
    Q_PROPERTY(bool myTurn READ MyTurn NOTIFY turnChanged)
    Q_PROPERTY(int lives READ Lives NOTIFY livesChanged)
    Q_PROPERTY(QString name READ Name NOTIFY nameChanged)

public:
    void UpdateStatus(int lives, int maxLives);
    void SetTurn(bool isMyTurn);
    void SetPortrait(const QUrl& portrait);
    void SetName(const QString& name);
    /// Paints the picture of a life, lost and not, while it is hidden.
    void PaintLivesAhead();
    const QString& Name() const { return _name; }
    bool MyTurn() const { return _myTurn; }
    int Lives() const { return _lives; }

signals:
    void turnChanged();
    void livesChanged();
    void nameChanged();

private:
    TumboImage* _portraitImage = nullptr;
    SegmentedBar* _livesCountBar = nullptr;
    bool _myTurn = false;
    int _lives = 0;
    /// The lives and the most of them that the bar shows, none at first.
    std::pair<int, int> _barShows{-1, -1};
    QString _name;
};

} // namespace Quor::Tumbo
