#pragma once

#include "devtools/automation/AutomationStep.h"
#include "platform/core/Callback.h"
#include "platform/scene/Routine.h"

class QQuickItem;

namespace Quor::Tumbo {

/// Hides (false) or shows a button that a capture should not hold, and returns it, or null.
using SetVisibleDelegate = Callback<QQuickItem*(bool)>;

/// Carries steps out on the screen and takes captures. Much of that goes on after the step's own frame.
class AutomationVerify : public QObject {
public:
    static constexpr const char* HIDDEN_BUTTON_NAME_FILE = "HiddenButtonName.txt";
    static constexpr double kCaptureWaitSeconds = 1;

    /// The text that an object shows, if it is one that shows a text.
    static std::optional<QString> GetText(const QObject* object);
    /// The visible ones, parents first.
    static std::vector<QQuickItem*> ObjectsWithText();

    /// Sets the step's status: at once, or for a screen step when its comparison ends.
    void InvokeStep(const std::shared_ptr<AutomationStep>& step, const SetVisibleDelegate& setVisible);
    /// After a second, at the end of a frame.
    Routine CaptureScreen(QString path, SetVisibleDelegate setVisible = {});
    void TakeScreenshot(const QString& folder, int stepNumber);

    bool IsComparing() const;
    /// Whether a release, a value, a capture or a comparison is still to come.
    bool HasPendingWork() const;

private:
    void StartWork(Routine work);
    bool VerifyButton(const ButtonStep& step);
    bool VerifyValue(const ValueStep& step);
    static bool VerifyText(const TextStep& step);
    Routine VerifyScreen(std::shared_ptr<AutomationStep> step, SetVisibleDelegate setVisible);
    SetVisibleDelegate TakeHiddenButton();

    std::vector<RoutineHandle> _work;
    std::vector<RoutineHandle> _comparisons;
    bool _isHiddenButtonRefused = false;
};

} // namespace Quor::Tumbo
