#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Quor::Tumbo {

/// Presses the button with this automation id for a while.
struct ButtonStep {
    QString id;
    float duration = 0;
};

/// Expects this text somewhere on the screen.
struct TextStep {
    QString text;
};

/// Takes the control with this automation id through the values, one a frame.
struct ValueStep {
    QString id;
    std::vector<float> values;
};

/// Expects a capture of the screen to have this digest.
struct ScreenStep {
    /// The MD5 digest of the file's Base64 form, in hexadecimal; empty when there is no such file.
    static QString MD5Hash(const QString& path);

    QString digest;
};

enum class StepStatus { NotRan, Passed, Failed };

/// One line of a script, "time:kind:info", and how it fared when it was played. Numbers follow the current culture.
struct AutomationStep {
    using Action = std::variant<ButtonStep, TextStep, ValueStep, ScreenStep>;

    /// The longest wait before a step, and the longest press: a line with more is no step, so that every script ends.
    static constexpr float kLongestSeconds = 3600;
    /// The longest that a whole script may wait and press, so that a run of long steps ends too.
    static constexpr float kLongestScriptSeconds = 3600;

    /// Nothing for a line that is no step.
    static std::optional<AutomationStep> BuildFromStorage(const QString& line);
    QString StorageString() const;
    /// How long it takes: its wait, and its press.
    double Seconds() const;
    QString ResultString() const;

    bool Passed() const { return status == StepStatus::Passed; }
    void SetPassed(bool hasPassed) { status = hasPassed ? StepStatus::Passed : StepStatus::Failed; }

    float time = 0; ///< Seconds since the previous step.
    Action action;
    StepStatus status = StepStatus::NotRan;
    QString systemTime; ///< When it was played.
};

/// Shared, because a screen comparison ends after its step, maybe after its script.
using AutomationSteps = std::vector<std::shared_ptr<AutomationStep>>;

} // namespace Quor::Tumbo
