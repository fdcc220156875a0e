/*
 * Plays a user's way through the whole app, from launch to quitting, and reports where it gets
 * stuck. The runs of a journey share one data folder, and `BeginEmptyRun` hands the phone's state
 * on, so a later launch finds what an earlier one left. Steps and frames alike pass through
 * `Reach`, which tells the listeners of `MomentReached`, who may act in between. A condition that
 * does not come true in time ends in `Fail`, which describes the screen and leaves the test by an
 * exception.
 */
#include "support/app/Journey.h"

#include "app/host/AppRun.h"
#include "hub/home/NeedsHubView_2018.h"
#include "platform/core/SceneInstance.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "standin/engine/robot/Geometry.h"
#include "ui/dialogs/BaseDialog.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <QScopedValueRollback>

namespace Quor::Tumbo::Testing {
namespace {

constexpr const char* kReturningUser = R"({"DefaultProfile": {
    "FirstTimeUserFlow": false, "ProfileCreated": true,
    "OnboardingStages": {"InitialSetup": 99, "MeetTumbo": 99, "PlayMeter_2018": 99, "Trick_2018": 99,
                         "RewardBox_2018": 99, "FeedRepair_2018": 99, "NotificationsPermission": 99,
                         "GameRequests": 99, "End": 1}}})";

} // namespace

Journey::Journey() {
    _hasEnded = false;
    options.dataFolder = Folder();
    options.locale = DefaultLocale();
    options.size = DefaultScreenSize();
    options.isFixedStep = true;
    options.showsTabletop = false;
    ExtractResources();
}

void Journey::BeFreshInstall() {
    EXPECT_TRUE(QDir(Folder()).removeRecursively() && QDir().mkpath(Folder()));
}

void Journey::BeReturningUser() {
    WriteDataFile("SaveData.json", kReturningUser);
}

void Journey::WriteDataFile(const QString& path, const QByteArray& contents) {
    if (path == "SaveData.json")
        QFile::remove(Folder() + "/SaveData.json.sha256"); // It would tell that the file is not what the app wrote.
    QFile file(Folder() + '/' + path);
    // The folder must exist before the file can be opened, so the order of these operands matters.
    // Empty contents pass, as writing 0 bytes is no error.
    EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()) && file.open(QFile::WriteOnly) && file.write(contents) >= 0);
}

Standin::PhoneState Journey::BeginEmptyRun() {
    // Read before the restart and given to the new phone after it, so the phone's state outlives
    // the run.
    const Standin::PhoneState state = phone().State();
    _isRunning = false;
    PlatformTest::RestartRun();
    Phone::Install(std::make_shared<Standin::StandinPhone>(state));
    return state;
}

void Journey::Launch() {
    BeginStep("Launch");
    const bool hasDisplay = QGuiApplication::platformName() != u"offscreen";
    // `BeginEmptyRun` is evaluated as an argument, so the last run has ended before this one
    // begins.
    AppRun::Begin(options, {.screen = hasDisplay ? PhoneScreen::Kind::Window : PhoneScreen::Kind::Headless,
                            .network = network,
                            .phone = BeginEmptyRun()});
    if (hasDisplay)
        PhoneScreen::Get().Window()->show();
    _isRunning = true;
}

void Journey::Boot() {
    Launch();
    WaitFor("the main scene", IsMainSceneOpen);
}

void Journey::Quit() {
    BeginStep("Quit");
    BeginEmptyRun();
}

bool Journey::IsMainSceneOpen() {
    return std::ranges::any_of(Scene::Root()->childItems(),
                               [](const QQuickItem* scene) { return scene->objectName().startsWith("MainScene"); });
}

void Journey::ConnectToHub() {
    if (!_isRunning) {
        if (!QFile::exists(Folder() + "/SaveData.json"))
            BeReturningUser();
        Boot();
    }
    Tap("connect_button");
    WaitForHub();
}

void Journey::WaitForHub(double seconds) {
    WaitFor("the hub", IsHubOpen, seconds);
}

bool Journey::IsHubOpen() {
    const UIManager* ui = SceneInstance<UIManager>::Find();
    const auto* hub = ui ? qobject_cast<NeedsHubView_2018*>(ui->CurrentView()) : nullptr;
    return hub && hub->CurrentDialogState() == DialogState::Open;
}

void Journey::SpendInBackground(double seconds) {
    BeginStep("Spend time in the background");
    FrameLoop::SetPaused(true);
    Wait(seconds);
    FrameLoop::SetPaused(false);
    Step();
}

void Journey::Tap(const QString& automationId, double seconds) {
    BeginStep("Tap " + automationId);
    try {
        UiTest::Tap(automationId, seconds);
    } catch (const ::testing::AssertionException&) {
        // The end of the test is a `std::runtime_error` too. Caught below, it would be reported as
        // a second failure.
        throw;
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void Journey::Type(const QString& text) {
    BeginStep("Type " + text);
    UiTest::Type(text);
}

void Journey::WaitForText(const QString& text, double seconds) {
    WaitFor(
        "the text \"" + text + '"', [&] { return Screen::Shows(text); }, seconds);
}

void Journey::WaitForButton(const QString& automationId, double seconds) {
    WaitFor(
        "the button " + automationId, [&] { return Screen::WhyUntappable(automationId).isEmpty(); }, seconds);
}

void Journey::SwipeUntilTappable(const QString& automationId, const Swipe& swipe, int most) {
    // Looks before each swipe, so a button already in reach costs none. Running out of swipes is
    // no failure here; that is left for the next tap to report.
    for (int swipes = 0; swipes < most && !Screen::WhyUntappable(automationId).isEmpty(); ++swipes) {
        Drag(swipe.from, swipe.to, swipe.seconds);
        Wait(swipe.settling);
    }
}

void Journey::WaitFor(const QString& what, const std::function<bool()>& condition, double seconds) {
    BeginStep("Wait for " + what);
    if (!WaitUntil(condition, seconds))
        Fail(QString("Waited %1 s in vain for %2").arg(seconds).arg(what));
}

QQuickItem* Journey::OnTabletop(const QString& name) {
    QQuickItem* item = FindByName(name, PhoneScreen::Get().Window()->contentItem());
    if (!item)
        throw std::runtime_error("The tabletop is not shown.");
    return item;
}

QPointF Journey::OnPanel(float x_mm, float y_mm) {
    constexpr float kShownHalfSize = Standin::kTableHalfWidth + Standin::kCubeSize;
    QQuickItem* view = CubeOnTabletop(1)->parentItem();
    // The middle of the table, 0 and 0, gives 0.5 and 0.5. Millimetres count upwards but the
    // view's height downwards, so y is subtracted: at the upper edge it gives 0.
    const QPointF share(0.5 + x_mm / (2 * kShownHalfSize), 0.5 - y_mm / (2 * kShownHalfSize));
    return view->mapToItem(PhoneScreen::Get().Canvas(), QPointF(share.x() * view->width(), share.y() * view->height()));
}

QImage Journey::Screenshot(const QString& name) {
    BeginStep("Screenshot " + name);
    // The step above counts even when no picture is taken, so listeners see the same steps either
    // way.
    return takesScreenshots ? CheckedScreenshot(name) : QImage();
}

// GoogleTest takes this exception for the end of a test whose outcome has been reported already. Thrown from `SetUp`,
// it ends only that, so the body's first step or frame throws it again.
void Journey::End() {
    _hasEnded = true;
    throw ::testing::AssertionException({::testing::TestPartResult::kSuccess, __FILE__, __LINE__, ""});
}

void Journey::FrameStepped() {
    Reach(Moment::Kind::Frame, _frameCount);
}

void Journey::BeginStep(const QString& step) {
    // A listener's own steps leave the name alone, so `_step` still names the step of the journey
    // that it interrupted.
    if (!_isInHook)
        _step = step;
    Reach(Moment::Kind::Step, _stepCount);
}

void Journey::Reach(Moment::Kind kind, int& count) {
    // Comes before the check for a hook, so a listener cannot carry on after the end either.
    if (_hasEnded)
        End();
    // Without this, a listener that taps or waits would call itself without end, and its steps
    // would shift the count.
    if (_isInHook)
        return;
    const QScopedValueRollback inHook(_isInHook, true);
    MomentReached(*this, {kind, count++, _step});
}

void Journey::Fail(const QString& reason) {
    // Names of parameterized tests contain a slash, as in `Name/de`, which would name a folder.
    const QString picture =
        "failed-" + QString(::testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    // Taken directly, since the journey's own `Screenshot` would begin a step and may take no
    // picture.
    UiTest::Screenshot(picture);
    QStringList dialogs;
    for (const BaseDialog* dialog : FindAllInChildren<BaseDialog>(Scene::Root()))
        dialogs << dialog->LumEventDialogName() + '=' + QString::number(int(dialog->CurrentDialogState()));
    ADD_FAILURE() << qPrintable(
        QString("%1\n  texts: %2\n  buttons: %3\n  dialogs: %4\n  see screenshots/%5.png")
            .arg(reason, Screen::Texts().join(" | "), Screen::ButtonIds().join(", "), dialogs.join(", "), picture));
    // `ADD_FAILURE` only records the failure, so the test has to be left here.
    End();
}

} // namespace Quor::Tumbo::Testing
