#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// The slide that asks a person to tap a cube. In a game of three it says whose turn it is, and at the end that
/// every cube has been chosen; the template shows its parts by `multiPlayer` and `step`.
class SpeedTapPlayerTapConfirmSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* mpTapPlayer1Text MEMBER _MPTapPlayer1Text REQUIRED)
    Q_PROPERTY(bool multiPlayer READ MultiPlayer NOTIFY changed)
    Q_PROPERTY(Step step READ CurrentStep NOTIFY changed)

public:
    enum class Step { Player1, Player2, Confirm };
    Q_ENUM(Step)

    /// The index -1 says that every cube has been chosen.
    void Init(int numPlayers, int playerIndex, int roundsPlayed);
    bool MultiPlayer() const { return _multiPlayer; }
    Step CurrentStep() const { return _step; }

signals:
    void changed();

private:
    TumboText* _MPTapPlayer1Text = nullptr;
    bool _multiPlayer = false;
    Step _step = Step::Player1;
};

} // namespace Quor::Tumbo
