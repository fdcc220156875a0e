#include "standin/tabletop/Tabletop.h"

#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "standin/phone/StandinPhone.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QtMath>

namespace Quor::Tumbo::Standin {

TUMBO_ENUM_NAMES(Expression, Asleep, Neutral, Happy, Sad, Surprised, Curious, Sleepy, Dizzy)
TUMBO_ENUM_NAMES(Caption, Sleeping, WakingUp, Resting, Charging, Driving, LookingAround, HandlingCube, Speaking,
                 Greeting, Cheering, Sulking, Performing, FeelingBroken, BeingRepaired, Hungry, Eating, Hiccuping,
                 InTheAir, Dizzy, LearningFace, Updating, Singing, Guarding, AtTheEdge, Acting, LookingForFace,
                 InTheWay)

namespace {

// The picture has a rim, so that a piece at the table's edge still shows whole.
constexpr float kShownHalfSize = kTableHalfWidth + kCubeSize;
constexpr float kLowestLift = 32;
constexpr float kHighestLift = 92;
/// Letters of the longest phrase that the bubble keeps on one line when Japanese has no mark to break after.
constexpr int kLongestPhrase = 8;

/// A song's or a trick's title, and the words for an act, are a localization key after a "#". What the robot is asked
/// to say is someone's own words, and shown as they are.
/// What the robot says, where the app's Japanese would have a space: after each full-width mark that ends a phrase.
/// Words that anybody typed seldom have those spaces, and without them the bubble could only shrink its one long line.
/// A run of kana and kanji longer than a phrase may also break between any two of its letters, as Japanese is set,
/// though never before a small kana, a long-vowel mark or a closing mark, nor after an opening one.
QString WithPhraseBreaks(const QString& words) {
    static const QRegularExpression kMarkBeforeMore(QStringLiteral("(?<=[、。！？])(?=[^\\s、。！？」』）])"));
    static const QRegularExpression kLongRun(
        QStringLiteral("[\\p{Hiragana}\\p{Katakana}\\p{Han}ー々]{%1,}").arg(kLongestPhrase + 1));
    static const QRegularExpression kBreakable(QStringLiteral(
        "(?<=[\\p{Hiragana}\\p{Katakana}\\p{Han}々])(?=[^ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー々])"));
    const QChar kBreak(0x200B);
    QString broken = words;
    broken.replace(kMarkBeforeMore, QString(kBreak));
    QString result;
    qsizetype done = 0;
    for (auto runs = kLongRun.globalMatch(broken); runs.hasNext();) {
        const QRegularExpressionMatch run = runs.next();
        result += broken.mid(done, run.capturedStart() - done);
        QString letters = run.captured();
        // The run's last letter keeps what follows it, as before.
        const QChar last = letters.back();
        letters.chop(1);
        result += letters.replace(kBreakable, QString(kBreak)) + last;
        done = run.capturedEnd();
    }
    return result + broken.mid(done);
}

QString CaptionText(const World& world) {
    const QString speech = QString::fromUtf8(world.speech.data());
    const bool hasTitle = world.caption != Caption::Speaking;
    const bool isKey = hasTitle && speech.startsWith('#');
    const QString words = isKey ? Localization::Get(speech.mid(1)) : WithPhraseBreaks(speech);
    const QString caption = Localization::GetWithArgs("tabletop.caption." + EnumName(world.caption), {words});
    const QString alsoSaid = QString::fromUtf8(world.alsoSaid.data());
    if (alsoSaid.isEmpty())
        return caption;
    return caption + "\n" + Localization::GetWithArgs("tabletop.caption.Speaking", {WithPhraseBreaks(alsoSaid)});
}

/// The robot's face as it shows the app's picture: its rows come bottom first, and lit pixels glow cyan.
QString FacePictureUrl(const std::array<uint8_t, 1024>& bits) {
    QImage picture(128, 64, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int i = 0; i < 128 * 64; ++i) {
        if ((bits[std::size_t(i / 8)] >> (7 - i % 8)) & 1)
            picture.setPixel(i % 128, 63 - i / 128, qRgb(90, 230, 255));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

} // namespace

Tabletop* Tabletop::Open(std::shared_ptr<EngineControl> engine) {
    PhoneScreen& screen = PhoneScreen::Get();
    auto* panel = Scene::Instantiate<Tabletop>(QUrl("qrc:/qml/Tumbo/Tabletop/TabletopPanel.qml"), screen.Canvas());
    if (!panel)
        return nullptr;
    panel->_engine = std::move(engine);
    screen.SetSidePanel(panel, kWidthInUnits);
    Localization::StringsLoaded += {panel, &Tabletop::HandleStringsLoaded};
    FrameLoop::Stepping += {panel, &Tabletop::Follow};
    Runtime::Ending += {panel, [panel] { delete panel; }};
    return panel;
}

qreal Tabletop::ShownWidth() {
    return 2 * kShownHalfSize;
}

float Tabletop::LiftShare() const {
    return std::clamp((_world.liftHeight - kLowestLift) / (kHighestLift - kLowestLift), 0.0f, 1.0f);
}

void Tabletop::tapCube(int cube) {
    _engine->TapCube(_chosenCube = cube);
    emit changed();
}

void Tabletop::moveCube(int cube, QPointF place) {
    const QPointF fromMiddle = (place - QPointF(0.5, 0.5)) * 2 * kShownHalfSize;
    _engine->MoveCube(_chosenCube = cube, float(fromMiddle.x()), float(-fromMiddle.y()));
    emit changed();
}

void Tabletop::toggleLifted() {
    IsRobotLifted() ? _engine->PutRobotDown() : _engine->LiftRobot();
}

void Tabletop::toggleCharger() {
    constexpr float kInFront = 150; // of the charger's middle, clear of it
    const TablePose& charger = _world.charger.pose;
    if (_world.onCharger)
        _engine->PutOnTable(charger.x + kInFront * std::cos(charger.angle),
                            charger.y + kInFront * std::sin(charger.angle));
    else
        _engine->PutOnCharger();
}

void Tabletop::importProject(const QUrl& file) {
    // A project's text is at most some ten million characters, escaped; a larger file is none, and is not read.
    constexpr qint64 kLargestProject = 100'000'000;
    QByteArray project;
    try {
        project = ReadDataFile(file.toLocalFile(), kLargestProject);
    } catch (const FileError& error) {
        // As a phone hands over a file that it could not read: empty, which the app refuses in the child's words.
        Lum::Error("Tabletop.ImportProject", QString::fromUtf8(error.what()));
    }
    Phone::CallApp("StartupManager", "LoadBlockyardFromRawJson", QString::fromUtf8(project));
}

namespace {

struct Place {
    const char* name;
    const char* icon;
    QString folder;
};

/// Where a person keeps what they were given, in the order that the picker looks for them, and the app's shares.
std::vector<Place> Places() {
    const auto standard = [](QStandardPaths::StandardLocation location) {
        return QStandardPaths::writableLocation(location);
    };
    return {{"downloads", "download", standard(QStandardPaths::DownloadLocation)},
            {"documents", "file-earmark-text-fill", standard(QStandardPaths::DocumentsLocation)},
            {"shares", "share-fill", Phone::Instance().Device().persistentFolder + "/Exports"},
            {"home", "house-fill", QDir::homePath()}};
}

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QUrl Tabletop::ImportFolder() const {
    if (IsFolder(_lastImportFolder.toLocalFile()))
        return _lastImportFolder;
    for (const Place& place : Places()) {
        if (IsFolder(place.folder))
            return QUrl::fromLocalFile(place.folder);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QVariantList Tabletop::importPlaces() {
    QVariantList places;
    for (const Place& place : Places()) {
        if (IsFolder(place.folder))
            places.append(
                QVariantMap{{"name", place.name}, {"icon", place.icon}, {"folder", QUrl::fromLocalFile(place.folder)}});
    }
    return places;
}

float Tabletop::HeadDegrees() const {
    return qRadiansToDegrees(_world.headAngle);
}

namespace {

/// The stand-in phone's hand, when the run has that phone.
DesktopTilt* Hand() {
    auto* phone = dynamic_cast<StandinPhone*>(&Phone::Instance());
    return phone ? &phone->Tilt() : nullptr;
}

} // namespace

void Tabletop::holdTilt(QPointF share) {
    if (DesktopTilt* hand = Hand())
        hand->SetPadTilt(share);
    FollowTilt();
}

void Tabletop::releaseTilt() {
    if (DesktopTilt* hand = Hand())
        hand->SetPadTilt(std::nullopt);
}

void Tabletop::FollowTilt() {
    const DesktopTilt* hand = Hand();
    const QPointF tilt = hand ? hand->Degrees() / DesktopTilt::kMaxTiltDegrees : QPointF();
    if (tilt != _tilt) {
        _tilt = tilt;
        emit tiltChanged();
    }
}

void Tabletop::toggleBackground() {
    FrameLoop::SetPaused(!FrameLoop::IsPaused());
}

void Tabletop::HandleStringsLoaded() {
    _isReady = true;
    _world = _engine->ReadWorld();
    _shown.reset(); // the caption is in the new language's words
    Show();
}

void Tabletop::Follow() {
    if (!_isReady)
        return;
    FollowTilt();
    World world = _engine->ReadWorld();
    // These creep all the time, and the panel does not show them.
    world.needLevels = {};
    world.batteryVoltage = 0;
    if (world == _world && _isAppInBackground == FrameLoop::IsPaused())
        return;
    _world = world;
    Show();
}

void Tabletop::Show() {
    ShowPieces();
    ShowHead();
    const bool isAppInBackground = FrameLoop::IsPaused();
    if (_shown && LooksAlike(*_shown, _world) && isAppInBackground == _isAppInBackground)
        return;
    const bool isRestChanged = !_shown || !RestLooksAlike(*_shown, _world) || isAppInBackground != _isAppInBackground;
    _isAppInBackground = isAppInBackground;
    if (!_shown || _shown->showsFacePicture != _world.showsFacePicture || _shown->facePicture != _world.facePicture)
        _facePicture = _world.showsFacePicture ? FacePictureUrl(_world.facePicture) : QString();
    _shown = _world;
    if (QString expression = EnumName(_world.expression).toLower(); expression != _expression) {
        _expression = std::move(expression);
        emit expressionChanged();
    }
    if (QString caption = CaptionText(_world); caption != _caption || IsSpeaking() != _isSpeakingShown) {
        _caption = std::move(caption);
        _isSpeakingShown = IsSpeaking();
        emit captionChanged();
    }
    const QString words = _world.caption == Caption::Speaking ? QString::fromUtf8(_world.speech.data())
                                                              : QString::fromUtf8(_world.alsoSaid.data());
    if (!words.isEmpty() && words != _wordsSaid)
        SayAloud(words);
    _wordsSaid = words;
    if (isRestChanged)
        emit changed();
}

void Tabletop::ShowPieces() {
    _robot->Show(_world.pose, kShownHalfSize, _world.backpackLights);
    _charger->Show(_world.charger.pose, kShownHalfSize, _world.charger.lights);
    for (int number = 1; number < kSpareCube; ++number) {
        const Accessory& cube = _world.Cube(number);
        TablePiece& piece = *_cubes[number - 1];
        piece.Show(cube.pose, kShownHalfSize, cube.lights);
        piece.ShowState(cube.present, cube.moving, cube.height > 0);
        piece.ShowFace(cube.upAxis, cube.tip, cube.tipsOnto);
    }
}

void Tabletop::ShowHead() {
    if (_world.headAngle == _shownHeadAngle && _world.liftHeight == _shownLiftHeight)
        return;
    _shownHeadAngle = _world.headAngle;
    _shownLiftHeight = _world.liftHeight;
    emit headMoved();
}

bool Tabletop::LooksAlike(const World& one, const World& other) {
    return RestLooksAlike(one, other) && one.expression == other.expression && one.caption == other.caption &&
           one.speech == other.speech && one.alsoSaid == other.alsoSaid;
}

bool Tabletop::RestLooksAlike(const World& one, const World& other) {
    return one.lifted == other.lifted && one.onCharger == other.onCharger &&
           one.awaitedGesture == other.awaitedGesture && one.headlight == other.headlight &&
           one.showsFacePicture == other.showsFacePicture && one.facePicture == other.facePicture &&
           one.shownPerson == other.shownPerson && one.shownPeople == other.shownPeople;
}

bool Tabletop::IsSpeaking() const {
    return _world.caption == Caption::Speaking || _world.alsoSaid[0] != 0;
}

void Tabletop::SayAloud(const QString& words) {
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal")
        return;
    if (!_voice)
        _voice = new QTextToSpeech(this);
    _voice->say(words);
}

void Tabletop::turnCube() {
    const int32_t now = _world.Cube(_chosenCube).upAxis;
    const bool onASide = LightsQuarter(now) >= 0;
    _engine->TurnCube(_chosenCube, now == kUpright ? kSidesByLightsQuarter[0] : onASide ? kUpsideDown : kUpright);
}

} // namespace Quor::Tumbo::Standin
