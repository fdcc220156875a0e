#pragma once

#include "app/host/Options.h"
#include "support/platform/FakeNetwork.h"
#include "support/ui/UiTest.h"

namespace Quor::Tumbo::Testing {

/// A point of a journey at which something could happen to it.
struct Moment {
    enum class Kind {
        Step,  ///< Before a launch, a tap, typing, a wait for something or a screenshot.
        Frame, ///< After any frame.
    };

    Kind kind;
    int index;    ///< Among those of its kind, from 0. The same journey counts the same way every time.
    QString step; ///< The step that is about to be taken or is under way: "Tap connect_button".
};

/// The whole app, wired as the program wires it, on the test's folder and without a display. A test tells a story:
///
///     ConnectToHub();
///     Tap("settings_button");
///     WaitForText("#settings.title");
///     Screenshot("settings");
///
/// A step that cannot be taken ends the test, with the texts and buttons on the screen and a screenshot of it.
/// `options`, `phone().State()`, `engine`, `network` and the folder can be set up before a launch, and outlast it.
class Journey : public UiTest {
public:
    /// The hook for whatever is to be done to every journey. It is raised between frames, and not for the steps and
    /// frames that a handler takes itself. A handler may use all that is public here.
    static inline Event<Journey&, const Moment&> MomentReached;

    /// An empty data folder. Otherwise the resources are there already, which spares each journey their extraction.
    void BeFreshInstall();
    /// A save file of somebody who has connected before and is done with the tutorial.
    void BeReturningUser();
    /// A file below the data folder: "SaveData.json", "settings.json".
    void WriteDataFile(const QString& path, const QByteArray& contents);

    /// Starts the app, which then stands before its first frame. A running app is quit first.
    void Launch();
    /// Launches it and waits for the main scene.
    void Boot();
    /// Quits in order, as closing the window does. `Boot` starts it again.
    void Quit();
    bool IsRunning() const { return _isRunning; }
    static bool IsMainSceneOpen();

    /// From the start screen through the connection flow to the hub screen. An app that is not running is booted
    /// first, for a returning user unless there is a save file.
    void ConnectToHub();
    /// Until the hub screen has opened. A pop-up may lie over it.
    void WaitForHub(double seconds = 60);
    static bool IsHubOpen();

    /// Sends the app to the background for this long, and brings it back.
    void SpendInBackground(double seconds);

    using UiTest::Tap;
    /// Real pointer events on the button with this automation id, as soon as a finger could click it.
    void Tap(const QString& automationId, double seconds = 10);
    /// Real key events, to the field that has the focus.
    void Type(const QString& text);

    /// Until a visible label contains this; "#key" stands for its translation.
    void WaitForText(const QString& text, double seconds = 30);
    /// Until the button could be tapped.
    void WaitForButton(const QString& automationId, double seconds = 30);
    void WaitFor(const QString& what, const std::function<bool()>& condition, double seconds = 30);

    /// A finger's swipe across a row or a carousel, and how long it then waits for the row to settle.
    struct Swipe {
        QPointF from;
        QPointF to;
        double seconds = 0.3;
        double settling = 1.5;
    };
    /// Swipes, at most `most` times, until the button with this automation id could be tapped, as a child scrolls to
    /// a card that lies off the screen. A button that is there already takes no swipe.
    void SwipeUntilTappable(const QString& automationId, const Swipe& swipe, int most);

    /// A part of the tabletop panel beside the phone, by its object name: "tabletop_cube1". Throws while the tabletop
    /// is not shown.
    static QQuickItem* OnTabletop(const QString& name);
    static QQuickItem* CubeOnTabletop(int cube) { return OnTabletop(QString("tabletop_cube%1").arg(cube)); }
    /// Where a point of the table, in millimetres from its middle, lies on the tabletop panel.
    static QPointF OnPanel(float x_mm, float y_mm);

    /// Saves `screenshots/<name>.png` beside the test program, and fails the test on any of `Screen::TextFaults`.
    QImage Screenshot(const QString& name);

    /// Leaves the rest of the story untold, without failing the test. Told from `SetUp`, it ends the test's body too.
    [[noreturn]] static void End();
    /// Fails it first, with what is on the screen.
    [[noreturn]] void Fail(const QString& reason);

    using UiTest::CenterOf;
    using UiTest::engine;
    using UiTest::Folder;
    using UiTest::log;
    using UiTest::phone;
    using UiTest::Press;
    using UiTest::Release;
    using UiTest::Step;
    using UiTest::Wait;

    /// For the next launch: `options.locale = "de-DE"`, `options.size = {1024, 768}`.
    Options options;
    /// Without, `Screenshot` gives a null image and checks nothing.
    bool takesScreenshots = true;
    /// False while a journey has broken the app itself, so that it could not recover from an interruption, and where it
    /// tells in another language a story that the sweep interrupts already.
    bool isSwept = true;
    /// False while a journey throws progress away itself, as erasing the robot does, which no interruption undoes.
    bool keepsProgress = true;
    /// Nothing is sent to it until "settings.json" has an address.
    const std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();

protected:
    Journey();

    /// The app sets itself up.
    void SetUpUi(const QString& /*locale*/) override {}
    void FrameStepped() override;

private:
    Standin::PhoneState BeginEmptyRun();
    void BeginStep(const QString& step);
    void Reach(Moment::Kind kind, int& count);

    static inline bool _hasEnded = false;

    bool _isRunning = false;
    bool _isInHook = false;
    QString _step;
    int _stepCount = 0;
    int _frameCount = 0;
};

} // namespace Quor::Tumbo::Testing
