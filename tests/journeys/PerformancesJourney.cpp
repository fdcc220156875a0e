/*
 * Takes the performance screen through its walkthrough, a show of the child's own, and changes to
 * that show. Both tests start from a fresh install and go through FollowWalkthrough(), which ends
 * with an empty playlist, so the entries they check later are their own. Talents reach the
 * playlist in two steps, a preview from the toolbox or the text field and then the add button.
 * Results are read from the playlist itself and from the log, where counts taken beforehand
 * separate new entries from old ones.
 */
#include "games/performances/TumboPerformsGame.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsUI.h"
#include "hub/world/NeedsHub_2018.h"
#include "support/app/Journey.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {
namespace {

using Ui = TumboPerformsUI;
constexpr const char* kCardButton = "large_start_activity_buttonunlockable.TumboPerforms.Title";
constexpr const char* kContinue = "Onboarding.tumbo_performs_onboarding";

class PerformancesJourney : public Journey {
protected:
    // Null when there is no hub, when the hub runs no challenge or another one, or when the game
    // has no screen yet. It is looked up at each call, so waits can poll it while the game is
    // still opening.
    static TumboPerformsUI* Screen() {
        const NeedsHub_2018* hub = NeedsHub_2018::Instance();
        auto* game = hub ? qobject_cast<TumboPerformsGame*>(hub->GetChallengeInstance()) : nullptr;
        return game ? game->Screen() : nullptr;
    }
    static bool At(Ui::StateOnboarding step) { return Screen() && Screen()->GetStateOnboarding() == step; }
    // An empty list can mean an empty playlist or no screen at all; a caller that cares must check
    // for the screen as well.
    static QList<TalentType> Entries() {
        QList<TalentType> talents;
        if (Screen())
            for (const auto& entry : Screen()->Playlist())
                talents << entry->Payload()->Talent();
        return talents;
    }

    /// Swipes the carousel to its last card, and opens it.
    void OpenPerformances() {
        SwipeUntilTappable(kCardButton, {{1500, 700}, {500, 700}, 0.6, 1}, 8);
        Tap(kCardButton, 20);
        WaitFor(
            "the toolbox", [] { return Screen() && Screen()->HasToolbox(); }, 60);
        Wait(1.5);
    }
    // Uses Screen() without a check, so the performance screen must already be open. Return hands
    // the text in; adding it to the list is a separate step.
    void Say(const QString& text) {
        Tap(Screen()->SayTextInputField());
        Type(text);
        PressKey(Qt::Key_Return);
    }
    // Without this step a previewed talent stays off the list, as pounce does in the second test.
    void AddWhenOffered() {
        WaitForButton("add_to_list", 30);
        Tap("add_to_list");
        Wait(1);
    }
    /// Does what each balloon asks, up to the empty show at its end.
    void FollowWalkthrough() {
        WaitFor("the walkthrough", [] { return At(Ui::StateOnboarding::InitialText); });
        Screenshot("performances-walkthrough");
        Tap(kContinue, 10);
        Tap("toolbox_button_excited");
        AddWhenOffered();
        Wait(0.5);
        Say("Hello friends");
        AddWhenOffered();
        Tap("toolbox_button_scared");
        AddWhenOffered();
        Tap("playlist_play");
        WaitFor(
            "the end of the first show", [] { return At(Ui::StateOnboarding::PromptClear); }, 60);
        // The same button id serves the first balloon and this last one, so the wait for
        // PromptClear is what tells the two apart.
        Tap(kContinue, 10);
        // At() is false without a screen, which keeps a missing screen from passing as an empty
        // show.
        WaitFor("an empty show", [] { return At(Ui::StateOnboarding::None) && Entries().isEmpty(); });
    }
};

TEST_F(PerformancesJourney, AChildIsShownAroundThenPutsOnAShowThatIsThereNextTime) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    ConnectToHub();
    Wait(8);
    OpenPerformances();
    FollowWalkthrough();

    // The child's own show.
    Tap("toolbox_button_scared");
    AddWhenOffered();
    Say("Ta da");
    AddWhenOffered();
    Tap("toolbox_button_hiccup"); // beside the last one, in sight
    AddWhenOffered();
    // The preview must be over before the counts below are taken, so that the rehearsals stay out
    // of what is compared after the show.
    WaitFor("the last preview", [] { return Screen()->GetStatePlay() == Ui::StatePlay::None; });
    const qsizetype previews = log.Values("tumboperforms.preview").size();
    // The walkthrough has already played a show, so the wait below looks for a rise above this
    // count, not for a first finish_playlist.
    const qsizetype shows = log.Values("tumboperforms.playlist").count("finish_playlist");
    Tap("playlist_play");
    Wait(1);
    Screenshot("performances-show");
    WaitFor(
        "the end of the show", [&] { return log.Values("tumboperforms.playlist").count("finish_playlist") > shows; },
        60);
    // The show logs its items under the same key as the rehearsals. Skipping the earlier ones with
    // mid() leaves one value per item, in playing order.
    EXPECT_EQ(log.Values("tumboperforms.preview").mid(previews), (QStringList{"scared", "say", "hiccup"}));

    Tap("open_quit_game_confirm_view_button");
    Tap("confirm_button");
    WaitForHub();
    Wait(3);
    OpenPerformances();
    // The game was left and opened again, so the list must have been kept outside its screen, and
    // the walkthrough must not start over.
    EXPECT_EQ(Entries(), (QList<TalentType>{TalentType::scared, TalentType::say, TalentType::hiccup}));
    EXPECT_EQ(Screen()->GetStateOnboarding(), Ui::StateOnboarding::None);
    Screenshot("performances-again");
}

TEST_F(PerformancesJourney, AChildSwitchesTalentsChangesTheShowAndIsToldOffForABadWord) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    ConnectToHub();
    Wait(8);
    OpenPerformances();
    FollowWalkthrough();

    Tap("toolbox_button_pounce");
    Wait(0.5);
    // Nothing is added between the two taps, so scared has to take over the preview and pounce
    // must not turn up among the entries.
    Tap("toolbox_button_scared");
    WaitFor("the switch", [] { return Screen()->PreviewPayload()->Talent() == TalentType::scared; });
    AddWhenOffered();
    Tap("toolbox_button_hiccup");
    AddWhenOffered();
    Tap("toolbox_button_hmm");
    AddWhenOffered();
    // Stops the test on a mismatch, since the removal below only makes sense from these three
    // entries.
    ASSERT_EQ(Entries(), (QList<TalentType>{TalentType::scared, TalentType::hiccup, TalentType::hmm}));

    Tap("playlist_edit");
    // Button numbers start at 1: from scared, hiccup, hmm this takes out scared and leaves hiccup,
    // hmm. The edit button is tapped before and after, to enter and leave editing.
    Tap("playlist_button_1");
    Wait(1);
    Tap("playlist_edit");
    EXPECT_EQ(Entries(), (QList<TalentType>{TalentType::hiccup, TalentType::hmm})) << "the rest move up";
    Screenshot("performances-changed");

    const qsizetype previews = log.Values("tumboperforms.preview").size();
    Say("what the fuck");
    // A preview that must not happen cannot be waited for, so the test gives it 3 seconds to show
    // up before comparing the counts.
    Wait(3);
    EXPECT_EQ(Screen()->SayTextInputField()->Text(), "");
    EXPECT_EQ(log.Values("tumboperforms.preview").size(), previews) << "a bad word is not previewed";
    EXPECT_FALSE(log.Mentions("fuck"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
