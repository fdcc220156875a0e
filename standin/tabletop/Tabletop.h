#pragma once

#include "messages/shared/UnlockEnums.h"
#include "standin/control/EngineControl.h"
#include "standin/tabletop/TablePiece.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QTextToSpeech;

namespace Quor::Tumbo::Standin {

/// The panel beside the phone's screen, where a person sees the stand-in robot and handles it and its cubes. It stands
/// outside the app: the touch lock, the background and the app's screen captures do not concern it.
class Tabletop : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The app has loaded the texts and the look that the panel is drawn with.
    Q_PROPERTY(bool ready MEMBER _isReady NOTIFY changed)
    Q_PROPERTY(Quor::Tumbo::Standin::TablePiece* robot READ Robot CONSTANT)
    Q_PROPERTY(Quor::Tumbo::Standin::TablePiece* charger READ Charger CONSTANT)
    /// The first, second and third cube.
    Q_PROPERTY(QList<Quor::Tumbo::Standin::TablePiece*> cubes READ Cubes CONSTANT)
    Q_PROPERTY(QString expression MEMBER _expression NOTIFY expressionChanged)
    Q_PROPERTY(QString caption MEMBER _caption NOTIFY captionChanged)
    /// The robot says the words of its caption, which then stands in a speech bubble.
    Q_PROPERTY(bool speaking READ IsSpeaking NOTIFY captionChanged)
    Q_PROPERTY(QString facePicture MEMBER _facePicture NOTIFY changed)
    Q_PROPERTY(int chosenCube MEMBER _chosenCube NOTIFY changed)
    Q_PROPERTY(bool robotLifted READ IsRobotLifted NOTIFY changed)
    Q_PROPERTY(bool robotOnCharger READ IsRobotOnCharger NOTIFY changed)
    /// What a trick waits for the child's hand to do: a `Gesture`, 0 for nothing.
    Q_PROPERTY(int awaitedGesture READ AwaitedGesture NOTIFY changed)
    Q_PROPERTY(float liftShare READ LiftShare NOTIFY headMoved)
    Q_PROPERTY(bool faceShown READ IsFaceShown NOTIFY changed)
    Q_PROPERTY(bool severalFacesShown READ AreSeveralFacesShown NOTIFY changed)
    Q_PROPERTY(bool appInBackground MEMBER _isAppInBackground NOTIFY changed)
    /// Degrees, up positive.
    Q_PROPERTY(float headDegrees READ HeadDegrees NOTIFY headMoved)
    Q_PROPERTY(bool headlight READ IsHeadlightOn NOTIFY changed)
    /// How the person holds the phone: shares of the full tilt, right and away from them positive.
    Q_PROPERTY(QPointF tilt MEMBER _tilt NOTIFY tiltChanged)
    /// Millimetres across the picture of the table, and the lift in millimetres from the robot's middle, ahead and
    /// across, as the robot faces right.
    Q_PROPERTY(qreal shownWidth READ ShownWidth CONSTANT)
    Q_PROPERTY(QRectF lift READ Lift CONSTANT)
    /// Where the project picker opens: the person's downloads or documents, whichever there is, else their home.
    /// Where the project picker opens: where it was last, or the first of the usual places that there is.
    Q_PROPERTY(QUrl importFolder READ ImportFolder WRITE SetImportFolder NOTIFY changed)

public:
    static constexpr qreal kWidthInUnits = 480;

    /// Puts a panel beside the run's screen.
    static Tabletop* Open(std::shared_ptr<EngineControl> engine);

    TablePiece* Robot() const { return _robot; }
    TablePiece* Charger() const { return _charger; }
    const QList<TablePiece*>& Cubes() const { return _cubes; }
    bool IsRobotLifted() const { return _world.lifted; }
    bool IsRobotOnCharger() const { return _world.onCharger; }
    int AwaitedGesture() const { return int(_world.awaitedGesture); }
    /// From 0, down, to 1.
    float LiftShare() const;
    bool IsFaceShown() const { return _world.shownPerson != 0; }
    bool AreSeveralFacesShown() const { return _world.shownPeople > 1; }
    bool IsSpeaking() const;
    float HeadDegrees() const;
    bool IsHeadlightOn() const { return _world.headlight; }
    QUrl ImportFolder() const;
    void SetImportFolder(const QUrl& folder) { _lastImportFolder = folder; }
    static qreal ShownWidth();
    static QRectF Lift() { return {kLiftFront - kLiftDepth, -kLiftHalfWidth, kLiftDepth, 2 * kLiftHalfWidth}; }
    /// The folders that the picker offers at a tap, those that exist now: each with its `name`, `icon` and `folder`.
    Q_INVOKABLE static QVariantList importPlaces();

    /// Cubes count from 1. The one handled last is the one that is shaken.
    Q_INVOKABLE void tapCube(int cube);
    Q_INVOKABLE void moveCube(int cube, QPointF place);
    Q_INVOKABLE void shakeCube() { _engine->ShakeCube(_chosenCube); }
    /// From upright onto its side, then upside down, then upright again.
    Q_INVOKABLE void turnCube();
    Q_INVOKABLE void toggleLifted();
    /// Onto the charger, or off it onto the table just in front.
    Q_INVOKABLE void toggleCharger();
    /// Does with the hand what the running trick waits for.
    Q_INVOKABLE void makeGesture() { _engine->MakeGesture(_world.awaitedGesture); }
    /// Beside two faces, shows the one alone.
    Q_INVOKABLE void toggleFace() { _engine->ShowFace(IsFaceShown() && !AreSeveralFacesShown() ? 0 : 1); }
    /// A stranger stands beside the first person.
    Q_INVOKABLE void toggleSeveralFaces() { _engine->ShowFace(AreSeveralFacesShown() ? 0 : 1, 1); }
    Q_INVOKABLE void dropWifi() { _engine->DropLink(); }
    Q_INVOKABLE void completeStarLevel() { _engine->CompleteStarLevel(); }
    Q_INVOKABLE void toggleBackground();
    /// The robot asks to play quick tap, if the app lets it ask now.
    Q_INVOKABLE void askForGame() { _engine->AskForGame(int32_t(UnlockId::QuickTapGame)); }
    /// Hands the file's text to the app, as the phone does with a shared project.
    Q_INVOKABLE void importProject(const QUrl& file);
    /// While the tilt pad is held: shares of the full tilt, −1 to 1.
    Q_INVOKABLE void holdTilt(QPointF share);
    Q_INVOKABLE void releaseTilt();

signals:
    /// Of all the rest but the face and the caption, which change as the robot plays while the rest stays.
    void changed();
    void expressionChanged();
    void captionChanged();
    /// The head or the lift, which move in many frames in a row while the rest of the panel stays as it is.
    void headMoved();
    void tiltChanged();

private:
    void HandleStringsLoaded();
    void Follow();
    void Show();
    void ShowPieces();
    void ShowHead();
    /// Whether the panel beside the pieces, the head and the lift would look the same for both worlds.
    static bool LooksAlike(const World& one, const World& other);
    /// The same, leaving out the expression and the caption.
    static bool RestLooksAlike(const World& one, const World& other);
    void FollowTilt();
    /// Aloud, when there is a display to sit in front of; a run without one, such as a test's, stays silent.
    void SayAloud(const QString& words);

    std::shared_ptr<EngineControl> _engine;
    World _world;
    /// What the rest of the panel showed last, which the pieces' moves leave alone.
    std::optional<World> _shown;
    float _shownHeadAngle = 0;
    float _shownLiftHeight = 0;
    bool _isReady = false;
    bool _isAppInBackground = false;
    int _chosenCube = 1;
    QPointF _tilt;
    TablePiece* _robot = new TablePiece(this);
    TablePiece* _charger = new TablePiece(this);
    QList<TablePiece*> _cubes{new TablePiece(this), new TablePiece(this), new TablePiece(this)};
    QString _expression;
    QUrl _lastImportFolder;
    QString _caption;
    bool _isSpeakingShown = false;
    QString _wordsSaid;
    QPointer<QTextToSpeech> _voice;
    QString _facePicture; ///< A data URL, or empty while the face shows its expression.
};

} // namespace Quor::Tumbo::Standin
