/*
 * Steers the app to the hub by looking at the screen every half second and acting on what it
 * finds. Each look fills in forms, moves things on the table for the tutorial and then taps at
 * most one button. Buttons whose names match a pattern go first; others get their turn only after
 * a spell without taps. The tap counts and the idle time are shared between the looks, and decide
 * when a button that leads nowhere is passed over.
 */
#include "support/app/Player.h"

#include "devtools/menu/DebugMenuManager.h"
#include "games/faces/FaceEnrollmentInstructionsModal.h"
#include "hub/onboarding/stages/ChargeTumboStage.h"
#include "hub/onboarding/stages/ShowCubeStage.h"
#include "messages/shared/ObjectEnums.h"
#include "robot/HubWorldBase.h"
#include "standin/engine/robot/Geometry.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/buttons/TumboHoldButton.h"
#include "ui/inputs/InputField.h"
#include "ui/pickers/WheelDatePicker.h"

namespace Quor::Tumbo::Testing {
namespace {

constexpr double kSecondsBetweenLooks = 0.5;
constexpr double kPatienceSeconds = 10;
constexpr double kGiveUpSeconds = 300;
constexpr int kTriesOfTheObvious = 3;
constexpr float kFullBatteryVolts = 4.1f;

// An item already marked as destroyed does not count, even if it is still in the tree and visible.
template <class T>
bool IsShown() {
    const std::vector<T*> all = FindAllInChildren<T>(Scene::Root());
    return std::ranges::any_of(all, [](const T* item) { return !item->IsDestroyed() && item->isVisible(); });
}

/// The developers' menu counts as something over the hub, though it lies on a canvas of its own.
bool IsOnTheBareHub() {
    // The menu may not exist, hence the null check. A hub without a tappable button does not count
    // as reached.
    const DebugMenuManager* menu = DebugMenuManager::Instance();
    return Journey::IsHubOpen() && !UIManager::Instance()->AreAnyModalsOpen() && !(menu && menu->IsDialogOpen()) &&
           !Screen::TappableButtons().isEmpty();
}

} // namespace

void Player::PutEverythingRight() {
    Standin::EngineControl& engine = _journey.engine;
    engine.MendAll();
    engine.PutRobotDown();
    engine.SetBatteryVoltage(kFullBatteryVolts);
    for (int cube = 1; cube < Standin::kSpareCube; ++cube)
        engine.ReturnCube(cube);

    Standin::PhoneState& phone = _journey.phone().State();
    phone.storage = {};
    phone.location = {};
    // Everything about the Wi-Fi returns to its defaults except the scanned list, which is read
    // before the assignment replaces it.
    phone.wifi = {.scanned = phone.wifi.scanned};
}

void Player::FindTheHub() {
    // Each search starts with fresh counts, so buttons used up in an earlier one are obvious
    // again.
    _timesTried.clear();
    _secondsIdle = 0;
    // Counts only the waits between looks, so a five-second hold in `Tap` does not bring giving up
    // nearer.
    for (double seconds = 0; !IsOnTheBareHub(); seconds += kSecondsBetweenLooks) {
        if (seconds > kGiveUpSeconds)
            _journey.Fail("There is no way from here to the hub");
        _journey.Wait(kSecondsBetweenLooks);
        _secondsIdle += kSecondsBetweenLooks;
        // The wait may itself have led to the hub, where one more tap could lead away again.
        if (Journey::IsMainSceneOpen() && !IsOnTheBareHub())
            Act();
    }
}

void Player::Act() {
    FillInForms();
    DoWhatTheTutorialAsks();
    QStringList buttons = Screen::TappableButtons();
    // A player leaves the developers' menu alone, and closes it when a developer has left it open.
    if (buttons.contains("debug_menu_close_button")) {
        Tap("debug_menu_close_button");
        return;
    }
    // Removed from the list, so that trying the least used button cannot open the menu either.
    buttons.removeAll("debug_menu_button");
    const auto obvious = std::ranges::find_if(buttons, [this](const QString& button) { return LeadsOn(button); });
    // The first obvious button wins. Without one, and with no tap for 10 seconds (20 looks), the
    // least tried gets its turn: of counts 3, 0 and 1, the second.
    if (obvious != buttons.end())
        Tap(*obvious);
    else if (_secondsIdle >= kPatienceSeconds && !buttons.isEmpty())
        Tap(std::ranges::min(buttons, {}, [this](const QString& button) { return TimesTried(button); }));
}

void Player::FillInForms() {
    for (InputField* field : FindAllInChildren<InputField>(Scene::Root())) {
        if (field->isVisible() && field->Text().isEmpty())
            field->SetText(Standin::WifiState::kRobotPassword); // does for a name too
    }
    // About eight years back. A picker set to this date is no longer later than it, so the next
    // look leaves it alone.
    const DateTime longAgo = DateTime::Today().AddDays(-3000);
    for (WheelDatePicker* picker : FindAllInChildren<WheelDatePicker>(Scene::Root())) {
        if (picker->isVisible() && picker->date() > longAgo)
            picker->SetDate(longAgo);
    }
}

void Player::DoWhatTheTutorialAsks() {
    Standin::EngineControl& engine = _journey.engine;
    if (IsShown<ChargeTumboStage>() && !engine.ReadWorld().onCharger) {
        engine.PutRobotDown();
        engine.PutOnCharger();
    }
    // Repeated at each look while the stage is shown. The robot is put down first, as the cube's
    // place is worked out from its pose.
    if (IsShown<ShowCubeStage>()) {
        engine.PutRobotDown();
        engine.TurnCube(1, UpAxis::ZPositive);
        const Standin::TablePose ahead = Standin::Ahead(engine.ReadWorld().pose, 140);
        engine.MoveCube(1, ahead.x, ahead.y);
    }
    if (IsShown<FaceEnrollmentInstructionsModal>() && engine.ReadWorld().shownPerson == 0)
        engine.ShowFace(1);
}

void Player::Tap(const QString& button) {
    constexpr double kLongPressSeconds = 5;
    // Counted before the press, because the key contains the top pop-up's name and the press may
    // change that.
    ++TimesTried(button);
    _secondsIdle = 0;
    ButtonBase* item = Screen::FindButton(button);
    const bool needsHolding = FindInParents<TumboHoldButton>(item);
    _journey.Press(Journey::CenterOf(item));
    _journey.Wait(needsHolding ? kLongPressSeconds : 0);
    _journey.Release();
}

int& Player::TimesTried(const QString& button) {
    // The same button counts separately under each pop-up. A new key starts at 0, and the
    // reference lets `Tap` raise it in place.
    return _timesTried[UIManager::GetTopModalName() + '/' + button];
}

bool Player::LeadsOn(const QString& button) {
    // The `^` binds only the first group: "connect_button" matches by its start, while "continue"
    // and "okay" match anywhere in a name.
    static const QRegularExpression towardsTheRobot("^(connect|start|retry|play_sound|sounds_good)_|continue|okay");
    static const QRegularExpression awayFromAPopUp("close|cancel|okay|next_|^(ok|back|done|disable)_");
    const bool isTutorials = button.startsWith("Onboarding.") && !button.endsWith(".skip");
    // A game's way back to the hub is its quit button, and then quitting when it asks, rather than staying.
    const BaseModal* top = UIManager::Instance()->CurrentModal();
    // Decided before the patterns, as a name with "cancel" or "close" in it would otherwise count
    // as leading on and could keep the player in the game.
    if (top && top->LumEventDialogName() == "quit_minigame_alert")
        return button == "confirm_button" && TimesTried(button) < kTriesOfTheObvious;
    const bool quits = button == "open_quit_game_confirm_view_button";
    return (isTutorials || quits || button.contains(HubWorldBase::Instance() ? awayFromAPopUp : towardsTheRobot)) &&
           TimesTried(button) < kTriesOfTheObvious;
}

} // namespace Quor::Tumbo::Testing
