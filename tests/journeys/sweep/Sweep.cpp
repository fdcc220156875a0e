// What the script beside this file needs of a journey. With TUMBO_SURVEY=<folder>, each journey lists there what could
// interrupt it and when; with TUMBO_INTERRUPT=<one of those>, such as drop@frame:812, that happens to it.

#include "devtools/menu/DebugMenuDialog.h"
#include "devtools/menu/DebugMenuManager.h"
#include "journeys/sweep/Trial.h"
#include "platform/core/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"
#include "robot/HubWorldBase.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Testing {
namespace {

QString NameOf(Interruption interruption, const Moment& moment) {
    return EnumName(interruption) + (moment.kind == Moment::Kind::Step ? "@step:" : "@frame:") +
           QString::number(moment.index);
}

/// Which screens are up and how far they have opened or closed, and what the app has of a robot.
QString DescribeState(Journey& journey) {
    if (!SceneInstance<UIManager>::Find())
        return "starting";
    QStringList facts;
    for (const QQuickItem* item : UIManager::GetUICanvas()->childItems()) {
        if (const auto* dialog = qobject_cast<const BaseDialog*>(item))
            facts << dialog->LumEventDialogName() + '=' + QString::number(int(dialog->CurrentDialogState()));
        else if (item->isVisible() && !item->objectName().startsWith("DimBackground"))
            facts << item->objectName();
    }
    // The developers' menu lies over everything on a canvas of its own; each of its tabs is a state.
    if (const DebugMenuManager* menu = DebugMenuManager::Instance(); menu && menu->Dialog())
        facts << "debug_menu_tab=" + QString::number(menu->Dialog()->CurrentTab());
    for (const auto& [holds, fact] : {std::pair{journey.engine.ReadWorld().connected, "connected"},
                                      {Viz::VizManager::Enabled(), "viz"},
                                      {HubWorldBase::Instance() != nullptr, "hub"},
                                      {!Input::IsTouchEnabled(), "locked"},
                                      {FrameLoop::IsPaused(), "paused"}}) {
        if (holds)
            facts << fact;
    }
    return facts.join(' ');
}

/// Writes a line for each moment and interruption: the test, the interruption's name, whether the moment is a `step`,
/// the first frame after a `change` of state or any other `frame`, and the state.
class Survey : public QObject, public ::testing::EmptyTestEventListener {
public:
    explicit Survey(QString folder) : _folder(std::move(folder)) { Journey::MomentReached += {this, &Survey::Note}; }

private:
    void OnTestStart(const ::testing::TestInfo& test) override {
        _test = QString(test.test_suite_name()) + '.' + test.name();
        _lines.clear();
    }

    void Note(Journey& journey, const Moment& moment) {
        if (!journey.IsRunning() || !journey.isSwept)
            return;
        QString state = DescribeState(journey);
        QString kind = "step";
        if (moment.kind == Moment::Kind::Frame)
            kind = std::exchange(_state, state) == state ? "frame" : "change";
        else
            state += " with " + Screen::TappableButtons().join(' ');
        for (const Interruption interruption : EnumValues<Interruption>()) {
            if (Trial::IsPossible(interruption))
                _lines += QStringList{_test, NameOf(interruption, moment), kind, state}.join('\t').toUtf8() + '\n';
        }
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        QFile file(_folder + '/' + QString(_test).replace('/', '-'));
        if (!QDir().mkpath(_folder) || !file.open(QFile::WriteOnly) || file.write(_lines) < 0)
            ADD_FAILURE() << "Cannot write " << qPrintable(file.fileName());
    }

    const QString _folder;
    QString _test;
    QString _state;
    QByteArray _lines;
};

class Interrupter : public QObject, public ::testing::EmptyTestEventListener {
public:
    explicit Interrupter(QString name) : _name(std::move(name)) {
        Journey::MomentReached += {this, &Interrupter::Consider};
    }

private:
    void Consider(Journey& journey, const Moment& moment) {
        if (!_trial)
            _trial.emplace(journey);
        _trial->Watch();
        journey.takesScreenshots = false;
        const auto interruption = ParseEnum<Interruption>(_name.section('@', 0, 0));
        if (!interruption || NameOf(*interruption, moment) != _name)
            return;
        _hasStruck = true;
        std::cout << qPrintable(_name + " in \"" + moment.step + "\": " + DescribeState(journey)) << std::endl;
        _trial->Run(*interruption, moment.index);
        Journey::End();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        _trial.reset();
        if (!std::exchange(_hasStruck, false))
            ADD_FAILURE() << "The journey did not come to " << qPrintable(_name);
    }

    const QString _name;
    std::optional<Trial> _trial;
    bool _hasStruck = false;
};

class SweepEnvironment : public ::testing::Environment {
    void SetUp() override {
        ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
        if (const QString name = qEnvironmentVariable("TUMBO_INTERRUPT"); !name.isEmpty())
            listeners.Append(new Interrupter(name));
        else if (const QString folder = qEnvironmentVariable("TUMBO_SURVEY"); !folder.isEmpty())
            listeners.Append(new Survey(folder));
    }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SweepEnvironment);

} // namespace
} // namespace Quor::Tumbo::Testing
