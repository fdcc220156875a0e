#pragma once

#include "hub/care/repair/CalibrationResponse.h"

#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("hub/care/repair/TuneUpBoard.h")

namespace Quor::Tumbo {

class RepairDemeanor;
class TuneUpBoard;

/// One round of a tune-up, as a template authors it.
class TuneUpActivityRoundData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numSymbols MEMBER NumSymbols)
    Q_PROPERTY(float symbolRevealDelay MEMBER SymbolRevealDelay)

public:
    int NumSymbols = 4;
    /// Seconds from one arrow to the next.
    float SymbolRevealDelay = 1;
};

/// The game that repairs one part. In each round the player copies a pattern of arrows and the robot acts it out; after
/// the last, the engine is told of the repair. Input is only noted as it comes, and acted on in the next `Step`.
class TuneUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TuneUpBoard* board MEMBER _board REQUIRED)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TuneUpActivityRoundData> roundData READ RoundList)
    Q_PROPERTY(float tuneUpIntroTime_sec MEMBER _tuneUpIntroTime_sec)
    Q_PROPERTY(float startRoundTime_sec MEMBER _startRoundTime_sec)
    Q_PROPERTY(float mismatchDisplayDuration_sec MEMBER _mismatchDisplayDuration_sec)
    Q_PROPERTY(float robotResponseMaxTime_sec MEMBER _robotResponseMaxTime_sec)
    Q_PROPERTY(TuneUpState state READ State NOTIFY stateChanged)
    Q_CLASSINFO("DefaultProperty", "roundData")

public:
    enum TuneUpState {
        INTRO,
        START_ROUND,
        REVEAL_SYMBOLS,
        ENTER_SYMBOLS,
        PATTERN_MISMATCH,
        PATTERN_MATCHED,
        PLAY_REPAIR_SEQUENCE,
        RESPOND_ROUND_SUCCESS, ///< Not entered: the robot's reaction to a round is part of its sequence.
        RESPOND_PART_REPAIRED,
        WAIT_FOR_NEXT_ROUND, ///< It is over.
        REPAIR_SEQUENCE_INTERRUPTED,
    };
    Q_ENUM(TuneUpState)

    /// The demeanor outlives every other call.
    void Initialize(const QString& dialogName, RepairDemeanor& demeanor);
    void Begin(RepairablePartId part);
    /// Once a frame between `Begin` and `End`.
    void Step();
    void End();

    TuneUpState State() const { return _currentTuneUpState; }
    const ArrowPattern& PatternToMatch() const { return _tuneUpPatternToMatch; }
    int NumPartsRepaired() const { return _numPartsRepaired; }
    TuneUpBoard& Board() const { return *_board; }

    void SetRobotOffTreads(bool isOffTreads) { _response.IsRobotOffTreads = isOffTreads; }
    /// For a change of the needs. True when it was the answer to a repair, which the robot then celebrates.
    bool CelebrateRepairIfDue();

    /// A press or a change of state.
    Event<> OnActivity;
    /// Just before the engine is told.
    Event<> OnReportingRepair;

signals:
    void stateChanged();

private:
    QQmlListProperty<TuneUpActivityRoundData> RoundList() { return {this, &_roundData}; }
    const TuneUpActivityRoundData& Round() const;
    bool RoundsRemain() const { return _roundIndex < _numberOfRepairRounds - 1; }

    TuneUpState NextState() const;
    void ChangeState(TuneUpState next);
    void EnterState(TuneUpState state);
    void ExitState(TuneUpState next);

    void ClearPattern();
    void StartRound();
    void StartReveal();
    void UpdateReveal();
    void AppendTuneUpEntry(ArrowInput arrow);
    bool MismatchDetected() const;
    void HandleCalibratePressed();
    void PlayRepairSequence();
    void ReportRepair();
    void ReactivateUIAfterRepairSequence();

    TuneUpBoard* _board = nullptr;
    QList<TuneUpActivityRoundData*> _roundData;
    const TuneUpActivityRoundData _defaultRound;
    float _tuneUpIntroTime_sec = 1;
    float _startRoundTime_sec = 1;
    float _mismatchDisplayDuration_sec = 2;
    float _robotResponseMaxTime_sec = 30;

    QString _dialogName;
    RepairDemeanor* _demeanor = nullptr;
    CalibrationResponse _response;
    int _numberOfRepairRounds = 1;
    int _numPartsRepaired = 0;

    RepairablePartId _partToRepair = RepairablePartId::Head;
    TuneUpState _currentTuneUpState = INTRO;
    float _timeInTuneUpState_sec = 0;
    int _roundIndex = 0;
    ArrowPattern _tuneUpPatternToMatch, _tuneUpValuesEntered;
    int _symbolsShown = 0;
    float _revealTimer_sec = 0;
    bool _calibrationRequested = false;
    bool _shouldPlayPartRepairAnimation = false;
};

} // namespace Quor::Tumbo
