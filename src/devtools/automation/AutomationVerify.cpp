/*
 * Carries out script steps against the live scene. Buttons and controls are found by their
 * marker's id and driven with synthetic mouse events from routines that run on over later frames;
 * texts are compared at once, and screens by the digest of a capture. Running routines are kept in
 * two lists, one for comparisons and one for other work, so that a caller can wait for the
 * verdicts alone or for everything. A step's status may therefore still be open when `InvokeStep`
 * returns.
 */
#include "devtools/automation/AutomationVerify.h"

#include "devtools/automation/AutomationFileIO.h"
#include "platform/core/Lum.h"
#include "platform/dates/DateTime.h"
#include "platform/files/Files.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "ui/automation/AutomationComponents.h"
#include "ui/buttons/ButtonBase.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Quor::Tumbo {

namespace {

// The first active marker with the id wins, so of two with the same id the later one is not
// reached. Inactive markers are passed over, which lets a hidden page hold the same id as the
// shown one.
template <class Marker>
Marker* FindMarker(const QString& id) {
    for (Marker* marker : FindAllInChildren<Marker>(PhoneScreen::Get().Canvas())) {
        if (marker->IsActiveAndEnabled() && marker->Id == id)
            return marker;
    }
    return nullptr;
}

// Straight to the item: scripts do not record scrolling, so it may well be out of sight.
void SendPointer(QQuickItem* item, QEvent::Type type) {
    // A release comes frames or seconds after its press, and the item may have been destroyed by
    // then.
    if (Scene::IsDestroyed(item))
        return;
    const QPointF middle(item->width() / 2, item->height() / 2);
    // The last button argument is the state after the event: the left button is down after a
    // press, and none is after a release.
    QMouseEvent event(type, middle, item->mapToScene(middle), item->mapToGlobal(middle), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &event);
}

Routine Press(QPointer<QQuickItem> button, float seconds) {
    SendPointer(button, QEvent::MouseButtonPress);
    co_await Seconds(seconds);
    SendPointer(button, QEvent::MouseButtonRelease);
}

// Each value stands for one frame, so three values put the release three frames after the press.
// The pointers are weak because either item may go in between; if only the control goes, the
// pressed item still gets its release.
Routine Slide(QPointer<QQuickItem> pressed, QPointer<QQuickItem> control, std::vector<float> values) {
    SendPointer(pressed, QEvent::MouseButtonPress);
    for (const float value : values) {
        if (control)
            control->setProperty("value", value);
        co_await NextFrame();
    }
    SendPointer(pressed, QEvent::MouseButtonRelease);
}

bool AnyIsRunning(const std::vector<RoutineHandle>& routines) {
    return std::ranges::any_of(routines, &RoutineHandle::IsRunning);
}

// Finished routines are dropped before each addition, so a long script does not pile up dead
// handles.
void Keep(std::vector<RoutineHandle>& routines, RoutineHandle routine) {
    std::erase_if(routines, std::not_fn(&RoutineHandle::IsRunning));
    routines.push_back(std::move(routine));
}

} // namespace

std::optional<QString> AutomationVerify::GetText(const QObject* object) {
    // `displayText` comes first because, on a text input, it is what the screen shows, such as the
    // mask of a password, while `text` is the content behind it. An empty string still counts as a
    // text. The object must not be null.
    for (const char* name : {"displayText", "text"}) {
        if (const QVariant text = object->property(name); text.typeId() == QMetaType::QString)
            return text.toString();
    }
    return std::nullopt;
}

std::vector<QQuickItem*> AutomationVerify::ObjectsWithText() {
    auto items = FindAllInChildren<QQuickItem>(PhoneScreen::Get().Canvas());
    std::erase_if(items, [](const QQuickItem* item) { return !item->isVisible() || !GetText(item); });
    return items;
}

// For a button or a value, passing means that the marker was found and the routine started, not
// that the input had an effect. A screen step gets its status in `VerifyScreen`.
// `TakeHiddenButton` is called only when no delegate was given, because it uses up the file with
// the name.
void AutomationVerify::InvokeStep(const std::shared_ptr<AutomationStep>& step, const SetVisibleDelegate& setVisible) {
    step->systemTime = DateTime::Now().ToString("h:mm:ss tt");
    if (const auto* button = std::get_if<ButtonStep>(&step->action))
        step->SetPassed(VerifyButton(*button));
    else if (const auto* value = std::get_if<ValueStep>(&step->action))
        step->SetPassed(VerifyValue(*value));
    else if (const auto* text = std::get_if<TextStep>(&step->action))
        step->SetPassed(VerifyText(*text));
    else
        Keep(_comparisons, Routines::Start(this, VerifyScreen(step, setVisible ? setVisible : TakeHiddenButton())));
}

Routine AutomationVerify::CaptureScreen(QString path, SetVisibleDelegate setVisible) {
    co_await Seconds(kCaptureWaitSeconds);
    // Hiding comes before the wait for the end of the frame, so that this frame is drawn without
    // the button when it is captured. A failed write only warns, so the button is shown again in
    // that case too.
    const QPointer<QQuickItem> hidden = setVisible(false);
    co_await EndOfFrame();
    if (!LiesInFolder(path, AutomationPath({})))
        qWarning("%s leads out of the data folder; nothing is written there", qUtf8Printable(path));
    else if (!PhoneScreen::Get().Capture().save(path, "PNG"))
        qWarning("Could not write %s", qUtf8Printable(path));
    if (hidden)
        hidden->setVisible(true);
}

void AutomationVerify::TakeScreenshot(const QString& folder, int stepNumber) {
    StartWork(CaptureScreen(folder + "/StepNumber" + QString::number(stepNumber) + ".png"));
}

void AutomationVerify::StartWork(Routine work) {
    Keep(_work, Routines::Start(this, std::move(work)));
}

bool AutomationVerify::IsComparing() const {
    return AnyIsRunning(_comparisons);
}

// Pending presses and slides count here but not in `IsComparing`, since their steps already have a
// status.
bool AutomationVerify::HasPendingWork() const {
    return IsComparing() || AnyIsRunning(_work);
}

bool AutomationVerify::VerifyButton(const ButtonStep& step) {
    const auto* marker = FindMarker<AutomationIdComponent>(step.id);
    if (!marker) {
        qInfo("Did not find the button %s", qUtf8Printable(step.id));
        return false;
    }
    qInfo("Found Button: %s", qUtf8Printable(step.id));
    // The marker is a child of the item that it marks, so the pointer goes to its parent.
    StartWork(Press(marker->parentItem(), step.duration));
    return true;
}

bool AutomationVerify::VerifyValue(const ValueStep& step) {
    const auto* marker = FindMarker<AutomationValueComponent>(step.id);
    if (!marker) {
        qInfo("Did not find the value based object %s", qUtf8Printable(step.id));
        return false;
    }
    qInfo("Found Slider: %s", qUtf8Printable(step.id));
    StartWork(Slide(marker->parentItem(), marker->ValueBasedObj(), step.values));
    return true;
}

bool AutomationVerify::VerifyText(const TextStep& step) {
    // The whole text must be equal, case included; a part of a longer text does not match.
    return std::ranges::any_of(ObjectsWithText(), [&](const QQuickItem* item) { return GetText(item) == step.text; });
}

// Takes the shared pointer by value, so the step outlives the script's own list while the capture
// is under way.
Routine AutomationVerify::VerifyScreen(std::shared_ptr<AutomationStep> step, SetVisibleDelegate setVisible) {
    const QString path = AutomationPath("verify.png");
    co_await CaptureScreen(path, setVisible);
    step->SetPassed(ScreenStep::MD5Hash(path) == std::get<ScreenStep>(step->action).digest);
    QFile::remove(path);
}

SetVisibleDelegate AutomationVerify::TakeHiddenButton() {
    const QString path = AutomationPath(HIDDEN_BUTTON_NAME_FILE);
    QString name;
    // `exists` follows a link and is false for a dangling one; the second test sends such a link
    // to the read as well.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        try {
            name = QString::fromUtf8(ReadDataFile(path));
        } catch (const FileError& error) {
            // Said once: the file goes, or else it would be refused again at every screen step.
            if (!std::exchange(_isHiddenButtonRefused, true))
                Lum::Error("Automation.HiddenButton", QString(error.what()) + "; no button is hidden");
        }
    }
    // Removed whether or not it could be read, so a name serves one screen step.
    QFile::remove(path);
    // The button is looked up when the capture calls this, not now. One that is already hidden
    // gives null, so `CaptureScreen` does not show it afterwards.
    return {this, [name](bool isVisible) -> QQuickItem* {
                QQuickItem* named = name.isEmpty() ? nullptr : FindByName(name);
                QQuickItem* button = named ? FindInChildren<ButtonBase>(named) : nullptr;
                if (!button || !button->isVisible())
                    return nullptr;
                button->setVisible(isVisible);
                return button;
            }};
}

} // namespace Quor::Tumbo
