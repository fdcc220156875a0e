#pragma once

#include "platform/tween/Tween.h"

#include <optional>
#include <vector>

namespace Quor::Tumbo {

/// The state behind a `Tween`: something that can be shown at any time between its start and its end.
class Timeline {
public:
    enum class Callbacks { Run, Skip };

    explicit Timeline(const QObject* target) : target(target) {}
    virtual ~Timeline() = default;

    bool IsAlive() const { return !isKilled && target; }
    bool HasEnded() const { return _hasEnded; }
    double TotalSeconds() const;

    /// Moves on to `time`, counted from before the delay, and calls the completion callback on reaching the end.
    void AdvanceTo(double time, Callbacks callbacks);
    void Rewind();

    QPointer<const QObject> target;
    double elapsed = 0;
    double delay = 0;
    int loops = 1;
    Tween::Loop loopKind = Tween::Loop::Restart;
    Ease::Type ease = Ease::Unset;
    Callback<void()> started;
    Callback<void()> completed;
    bool killsAtEnd = true;
    bool isPaused = false;
    bool isKilled = false;
    bool isNested = false;

protected:
    virtual double LoopSeconds() const = 0;
    /// Shows one loop at `time`, which may lie before the time shown last.
    virtual void Show(double time, Callbacks callbacks) = 0;
    /// Shows the state before the start, if it ever left it.
    virtual void ShowStart() = 0;

private:
    bool IsBackwards(int loop) const { return loopKind == Tween::Loop::Yoyo && loop % 2 == 1; }

    int _loop = 0;
    bool _hasStarted = false;
    bool _hasEnded = false;
};

class ValueTimeline final : public Timeline {
public:
    ValueTimeline(Callback<QVector4D()> get, Callback<void(QVector4D)> set, QVector4D end, double seconds);

    void MakeRelative() { _isRelative = true; }
    void Reverse();

private:
    double LoopSeconds() const override { return _seconds; }
    void Show(double time, Callbacks) override;
    void ShowStart() override;
    void FixEnds();

    Callback<QVector4D()> _get;
    Callback<void(QVector4D)> _set;
    std::optional<QVector4D> _start;
    QVector4D _end;
    double _seconds;
    bool _isRelative = false;
};

class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;

    void Append(std::shared_ptr<Timeline> step) { Insert(_lastAppendedAt = _seconds, std::move(step)); }
    void Join(std::shared_ptr<Timeline> step) { Insert(_lastAppendedAt, std::move(step)); }
    void Insert(double time, std::shared_ptr<Timeline> step);
    void AppendCallback(Callback<void()> call) { InsertCallback(_seconds, std::move(call)); }
    void InsertCallback(double time, Callback<void()> call);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

private:
    struct Step {
        double time;
        std::shared_ptr<Timeline> timeline; // or none, for a callback
        Callback<void()> call;
        bool hasBegun = false;
    };

    double LoopSeconds() const override { return _seconds; }
    void Show(double time, Callbacks callbacks) override;
    void ShowStart() override { UndoStepsAfter(-1); }
    void UndoStepsAfter(double time);
    void Add(Step step, double seconds);

    std::vector<Step> _steps; // in order of time
    double _seconds = 0;
    double _lastAppendedAt = 0;
    double _shownTime = 0;
};

} // namespace Quor::Tumbo
