// The openings of every screen that a tap reaches, each the first time in a run and again.

#include "Probe.h"

#include "devtools/menu/DebugMenuManager.h"
#include "games/framework/GameBase.h"
#include "games/screen/SharedMinigameView.h"
#include "hub/rewards/StarBar.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "ui/inputs/InputField.h"
#include "ui/manager/UIManager.h"

#include <QDir>
#include <QQuickWindow>
#include <QRegularExpression>
#include <private/qquickwindow_p.h>

#include <ranges>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace Quor::Tumbo::Testing {

/// What a tap can change: the dialog on top, the debug menu and its pane, the slide of the game.
struct Sight {
    const QObject* dialog = nullptr;
    const QObject* menu = nullptr;
    const QObject* pane = nullptr;
    const QObject* slide = nullptr;

    bool operator==(const Sight&) const = default;
};

enum class Until {
    Changed,   ///< until what is shown changes
    FirstSlide ///< until the game that the tap starts shows its first slide
};

/// A screen, and the buttons that lead to it one after the other, the last of which opens it.
struct Screen {
    Place from;
    std::vector<const char*> taps;
    Until until = Until::Changed;
    bool leadsToHub = false;
    /// Instead of a last tap, what a person at the table does that opens it.
    void (*deed)(Standin::EngineControl&) = nullptr;
    /// What a child does before the last tap.
    void (*before)(Probe&) = nullptr;
};

namespace {

constexpr const char* kDroneCard = "large_start_activity_buttonunlockable.Explorer.Title";
constexpr const char* kFacesCard = "large_start_activity_buttonunlockable.MeetTumbo.Title";
constexpr const char* kSayTextCard = "large_start_activity_buttonunlockable.TumboSays.Title";
constexpr const char* kPerformancesCard = "large_start_activity_buttonunlockable.TumboPerforms.Title";

void TypeName(Probe& probe) {
    probe.Await("the name's field", [] {
        const auto* field = FindInChildren<InputField>(PhoneScreen::Get().Canvas());
        return field && field->IsFocused();
    });
    probe.Type("Mia");
}

void CompleteStarLevel(Standin::EngineControl& engine) {
    engine.CompleteStarLevel();
}

/// Every screen that the hub and the start screen lead to, each after those that it is reached through. The debug
/// menu's panes follow, one for each of its tabs.
const Screen kScreens[] = {
    {Place::Hub, {"settings_button"}},
    {Place::Hub, {"help_button"}},
    {Place::Hub, {"repair_need_meter_button"}},
    {Place::Hub, {"energy_need_meter_button"}},
    {Place::Hub, {"open_games_button"}},
    {Place::Hub, {"open_tricks_button"}},
    {Place::Hub, {"open_free_play_button"}},
    {Place::Hub, {"open_games_button", "KeepawayGame"}},
    {Place::Hub, {"open_games_button", "QuickTapGame"}},
    {Place::Hub, {"open_games_button", "MemoryMatchGame"}},
    {Place::Hub, {"open_games_button", "KeepawayGame", "spark_specific_game_button"}, Until::FirstSlide},
    {Place::Hub, {"open_games_button", "QuickTapGame", "spark_specific_game_button"}, Until::FirstSlide},
    {Place::Hub, {"open_games_button", "MemoryMatchGame", "spark_specific_game_button"}, Until::FirstSlide},
    {Place::Hub, {"open_tricks_button", "spark_cell_RollCube"}},
    {Place::Hub, {"open_tricks_button", "spark_cell_TumboSings"}},
    {Place::Hub, {"open_tricks_button", "spark_cell_TumboSings", "song_list_modal_opened"}},
    {Place::Hub, {kDroneCard}, Until::FirstSlide},
    {Place::Hub, {kDroneCard, "drone_mode_instructions_continue_button"}},
    {Place::Hub, {kFacesCard}, Until::FirstSlide},
    {.from = Place::Hub, .taps = {kFacesCard, "enter_name_done"}, .before = TypeName},
    {Place::Hub, {kSayTextCard}, Until::FirstSlide},
    {Place::Hub, {kPerformancesCard}, Until::FirstSlide},
    {.from = Place::Hub, .taps = {}, .deed = CompleteStarLevel},
    {Place::Hub, {"settings_button", "identify_cubes_button"}},
    {Place::Hub, {"settings_button", "auto_connect_button"}},
    {Place::Hub, {"settings_button", "cube_help_button"}},
    {Place::Hub, {"settings_button", "settings_sleep_tumbo_button"}},
    {Place::Hub, {"settings_button", "toggle_edu_mode_button"}},
    {Place::Hub, {"settings_button", "enable_sdk_button"}},
    {Place::Hub, {"settings_button", "support_button"}},
    {Place::Hub, {"settings_button", "support_button", "open_erase_tumbo_view_button"}},
    {Place::Hub, {"settings_button", "acknowledgements_link"}},
    {Place::Hub, {"settings_button", "privacyPolicy_link"}},
    {Place::Hub, {"settings_button", "termsOfUse_link"}},
    {Place::StartScreen, {"settings_button"}},
    {Place::StartScreen, {"help_button"}},
    {.from = Place::StartScreen, .taps = {"connect_button"}, .leadsToHub = true},
    {Place::Hub, {"debug_menu_button"}},
};

/// The debug menu's tabs, by the object names that it gives them.
const char* const kDebugTabs[] = {
    "debug_tab_Animations",     "debug_tab_Audio",       "debug_tab_Behaviours",   "debug_tab_Connection",
    "debug_tab_Console",        "debug_tab_Cube pool",   "debug_tab_Device",       "debug_tab_Emotions",
    "debug_tab_Features",       "debug_tab_Firmware",    "debug_tab_Game request", "debug_tab_Hub",
    "debug_tab_Inventory",      "debug_tab_Log",         "debug_tab_Minigame",     "debug_tab_Needs",
    "debug_tab_Notifications",  "debug_tab_Performance", "debug_tab_Playtest",     "debug_tab_Recording",
    "debug_tab_Remote control", "debug_tab_Restore",     "debug_tab_Robot",        "debug_tab_Save data",
    "debug_tab_Tap test",       "debug_tab_Unlocks",     "debug_tab_Viz",          "debug_tab_Viz Camera",
};

std::vector<Screen> AllScreens() {
    std::vector<Screen> screens(std::begin(kScreens), std::end(kScreens));
    for (const char* tab : kDebugTabs)
        screens.push_back({Place::DebugMenu, {tab}});
    return screens;
}

std::string NameOf(const Screen& screen) {
    std::string name = screen.from == Place::Hub ? "hub" : screen.from == Place::StartScreen ? "start" : "debug";
    for (const char* tap : screen.taps)
        name += std::string("/") + tap;
    return screen.deed ? name + "/star-level" : name;
}

/// What opening a screen cost, the first time and again.
struct Opening {
    std::string name;
    Cost first;
    Cost again;
};

/// The slowest opening by that measure, in frames, with its screen's name.
void ReportSlowest(const char* name, const std::vector<Opening>& openings, Cost Opening::*time, double Cost::*measure) {
    const Opening& slowest =
        *std::ranges::max_element(openings, {}, [&](const Opening& each) { return each.*time.*measure; });
    Report(name, slowest.*time.*measure / FrameLoop::kFixedStepSeconds, slowest.name);
}

void ReportOpenings(const std::vector<Opening>& openings) {
    if (openings.empty())
        return; // TUMBO_PROBE_SCREENS chose none
    ReportSlowest("firstOpeningFrames", openings, &Opening::first, &Cost::work);
    ReportSlowest("secondOpeningFrames", openings, &Opening::again, &Cost::work);
    ReportSlowest("firstOpeningWallFrames", openings, &Opening::first, &Cost::wall);
    ReportSlowest("secondOpeningWallFrames", openings, &Opening::again, &Cost::wall);
    Report("screens", double(openings.size()));
}

/// The modal on top, else the view: a hub page is a view.
Sight Seen() {
    Sight sight;
    const UIManager* manager = UIManager::Instance();
    sight.dialog =
        manager->CurrentModal() ? static_cast<const QObject*>(manager->CurrentModal()) : manager->CurrentView();
    if (const DebugMenuManager* debug = DebugMenuManager::Instance(); debug && debug->Dialog()) {
        sight.menu = debug->Dialog();
        sight.pane = debug->Dialog()->CurrentPane();
    }
    if (const GameBase* game = RunningGame(); game && game->SharedMinigameView())
        sight.slide = game->SharedMinigameView()->CurrentSlide();
    return sight;
}

bool IsOpen(const Screen& screen, const Sight& before) {
    if (screen.until == Until::Changed)
        return Seen() != before;
    const GameBase* game = RunningGame();
    return game && game->SharedMinigameView() && game->SharedMinigameView()->CurrentSlide();
}

/// A game waits on the robot's get-in animation before it asks for its screen: those frames are the robot's time.
/// So is the star bar's show before it opens the crate.
bool WaitsOnRobot() {
    if (RunningGame() && !HasGameScreen())
        return true;
    const StarBar* bar = FindInChildren<StarBar>(PhoneScreen::Get().Canvas());
    return bar && StarBar::DisableTouchEventsForState(bar->CurrentState());
}

/// The work from the tap until the screen is laid out and its pictures are painted, without drawing it. A window would
/// polish only before its next drawing, so that is done here. A game's frames come at their pace, since its hub's
/// dialogs close first; those that only wait on the robot are not counted. The engine's transfers, in which the
/// stand-in paints and encodes its camera pictures, are the engine's work, as in the plays.
[[gnu::noinline]] Cost Open(const Screen& screen, const Sight& before, const std::function<void()>& opener) {
    opener();
    EngineTime::Install();
    Cost cost;
    const bool isPaced = screen.until == Until::FirstSlide || screen.deed;
    const double end = SecondsNow() + kPatienceSeconds;
    for (int frames = 0; (isPaced || frames < 60) && !IsOpen(screen, before) && SecondsNow() < end; ++frames) {
        const bool waited = WaitsOnRobot();
        if (isPaced) {
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameLoop::kFixedStepSeconds));
            QCoreApplication::processEvents();
        }
        const Cost frame = EngineTime::AppCostOf([] { FrameLoop::Step(); });
        if (!waited || !WaitsOnRobot())
            cost += frame;
    }
    cost += EngineTime::AppCostOf([] {
        FrameLoop::Step();
        QQuickWindowPrivate::get(PhoneScreen::Get().Window())->polishItems();
    });
    EngineTime::Uninstall();
    return cost;
}

} // namespace

void Probe::MeasureScreens() {
    ConnectToHub();
    Wait(5);
    const QRegularExpression chosen(qEnvironmentVariable("TUMBO_PROBE_SCREENS"));
    std::vector<Screen> screens;
    for (const Screen& screen : AllScreens()) {
        if (chosen.match(QString::fromStdString(NameOf(screen))).hasMatch())
            screens.push_back(screen);
    }
    std::vector<Opening> openings;
    for (const Screen& screen : screens)
        openings.push_back({NameOf(screen), OpeningCost(screen)});
    for (Opening& opening : openings)
        opening.again = OpeningCost(screens[std::size_t(&opening - openings.data())]);
    GoTo(Place::Hub);
    ReportOpenings(openings);
}

Cost Probe::OpeningCost(const Screen& screen) {
    GoTo(screen.from);
    if (screen.from == Place::DebugMenu) {
        const DebugMenuDialog* menu = DebugMenuManager::Instance()->Dialog();
        const std::string tab = screen.taps.back();
        if (!menu || !menu->PaneNames().contains(QString::fromStdString(tab).remove("debug_tab_")))
            throw std::runtime_error("The debug menu has no tab " + tab);
        if (menu->PaneNames().size() != qsizetype(std::size(kDebugTabs)))
            throw std::runtime_error("The debug menu has a pane that the probe does not open: add it to kDebugTabs");
    }
    const auto leading = screen.deed ? screen.taps.size() : screen.taps.size() - 1;
    for (const char* tap : screen.taps | std::views::take(leading)) {
        TapWhenShown(tap);
        Wait(1.5);
    }
    if (screen.before)
        screen.before(*this);
    const Cost cost =
        screen.deed ? Open(screen, Seen(), [&] { screen.deed(*_engine); }) : TapToOpen(screen, screen.taps.back());
    const std::string name = NameOf(screen);
    std::fprintf(stderr, "%s: %.1f ms, %.1f ms on the wall clock\n", name.c_str(), 1000 * cost.work, 1000 * cost.wall);
    // Under callgrind, with collection only in `Open`, each opening is a dump of its own.
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    Wait(1.5);
    if (screen.leadsToHub)
        AwaitButton("energy_need_meter_button");
    return cost;
}

/// A tap that comes while the hub still settles may be taken for a drag, so a second one is allowed.
Cost Probe::TapToOpen(const Screen& screen, const char* opener) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QQuickItem* button = AwaitButton(opener);
        const Sight before = Seen();
        const Cost cost = Open(screen, before, [&] { Tap(button); });
        if (IsOpen(screen, before))
            return cost;
        std::fprintf(stderr, "%s opened nothing at first\n", opener);
        Wait(1.5);
    }
    const QString picture = QDir::temp().filePath(QString("probe-%1.png").arg(opener));
    PhoneScreen::Get().Window()->grabWindow().save(picture);
    throw std::runtime_error(std::string(opener) + " opened nothing; the screen is in " + picture.toStdString());
}

} // namespace Quor::Tumbo::Testing
