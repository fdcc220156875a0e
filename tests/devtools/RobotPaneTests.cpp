/*
 * Drives the robot tabs of the debug menu through their controls and checks both ends: what the
 * pane shows and which messages leave for the robot. Tests that judge outgoing traffic clear the
 * record of sent messages just before the action in question, so that opening a tab or typing a
 * search does not count towards it. Messages handed in with Deliver play the engine's part, and
 * Step or Wait lets frames and time pass until answers and queued callbacks have arrived. The
 * fixture adds typed access to a pane and small counts over messages and buttons.
 */
#include "devtools/robotpanes/AnimationPane.h"
#include "devtools/robotpanes/BehaviorPane.h"
#include "devtools/robotpanes/DebugDisplayPane.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/MoodCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/EngineReports.h"
#include "messages/reports/NeedsReports.h"
#include "platform/scene/PhoneScreen.h"
#include "support/devtools/DebugMenuTest.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

class RobotPanes : public DebugMenuTest {
protected:
    template <class Pane>
    Pane* Open(const QString& tab) {
        // The cast gives null when the tab opens a pane of another class, so the tab's name and
        // the template argument have to match.
        return dynamic_cast<Pane*>(OpenPane(tab));
    }
    // Picks the SetEmotion messages out of the mood messages sent since the last ClearSent, in
    // sending order. GetIf yields null for the union's other members, which are skipped.
    std::vector<SetEmotion> SentEmotions() {
        std::vector<SetEmotion> emotions;
        for (const MoodMessage& message : Sent<MoodMessage>()) {
            if (const auto* emotion = message.MoodMessageUnion().GetIf<SetEmotion>())
                emotions.push_back(*emotion);
        }
        return emotions;
    }
    static int ShownButtons(const AnimationPane& pane) {
        // The member pointer serves as the predicate. The count has the range's signed difference
        // type, hence the cast before it is compared with an int.
        return int(std::ranges::count_if(pane.ButtonList(), &AnimationPane::SearchableButton::_IsShown));
    }
};

TEST_F(RobotPanes, AnimationSearchIgnoresLetterCaseAndAButtonPlaysItsTriggerAtOnce) {
    auto* pane = Open<AnimationPane>("Animations");
    // Before a search is typed there is one shown button per trigger, which gives the later counts
    // their upper limit.
    EXPECT_EQ(ShownButtons(*pane), int(AnimationTrigger::Count));
    Screenshot("debug-animations");
    TypeInto("animation_search", "IDLE");
    const int upper = ShownButtons(*pane);
    TypeInto("animation_search", "idle");
    EXPECT_EQ(ShownButtons(*pane), upper);
    // Equal counts for both spellings would also come from a search that finds nothing or hides
    // nothing; the two bounds rule both out.
    EXPECT_GT(upper, 0);
    EXPECT_LT(upper, int(AnimationTrigger::Count));
    EXPECT_EQ(pane->ShownNames().size(), upper);

    TypeInto("animation_search", "BouncerGetIn");
    Step();
    // Cleared after the typing, so the single queued action counted below comes from the tap.
    ClearSent();
    TapControl("animation_BouncerGetIn");
    const auto queued = Sent<QueueSingleAction>();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].position(), QueueActionPosition::NOW);
    EXPECT_EQ(queued[0].action().GetIf<PlayAnimationTrigger>()->trigger(), AnimationTrigger::BouncerGetIn);
}

TEST_F(RobotPanes, TheStandinsBehavioursAndReactionsFillTheirListsInTheirOwnOrders) {
    auto* pane = Open<BehaviorPane>("Behaviours");
    ClearSent();
    Choose("behavior_activity", "Selection");
    EXPECT_EQ(Sent<RequestAllBehaviorsList>().size(), 1u);
    // The list is requested when the activity is chosen, and the execute button is checked once
    // there has been time for an answer.
    Wait(0.2);
    EXPECT_TRUE(Control("behavior_execute")->property("enabled").toBool());

    // The map is asked for once, until it has come.
    TapControl("behavior_activate");
    Wait(0.2);
    // Nothing was cleared since the activity was chosen, so the count below covers both taps: the
    // second, made after the wait, adds no request.
    TapControl("behavior_activate");
    EXPECT_EQ(Sent<RequestReactionTriggerMap>().size(), 1u);
    const QStringList triggers = Control("behavior_trigger")->property("model").toStringList();
    EXPECT_LT(triggers.indexOf("PetInitialDetection"), triggers.indexOf("PlacedOnCharger"));

    Choose("behavior_trigger", "PetInitialDetection");
    EXPECT_FALSE(Control("behavior_trigger_behavior")->property("enabled").toBool()); // one behaviour only
    ClearSent();
    TapControl("behavior_trigger_run");
    EXPECT_EQ(LastSent<ExecuteReactionTrigger>().reactionTriggerToBehaviorEntry().trigger(),
              ReactionTrigger::PetInitialDetection);

    Choose("behavior_trigger", "FistBump"); // none
    EXPECT_FALSE(Control("behavior_trigger_run")->property("enabled").toBool());
    Choose("behavior_trigger", "RobotPickedUp"); // two
    // The behaviour list is enabled when there is a choice to make: one behaviour leaves it
    // disabled, two enable it. The run button is disabled when there is none.
    EXPECT_TRUE(Control("behavior_trigger_behavior")->property("enabled").toBool());

    // Count and NoneTrigger are no triggers, and an entry for either is passed over.
    Deliver(RespondReactionTriggerMap({{ReactionTrigger::Count, BehaviorID::ReactToCliff},
                                       {ReactionTrigger::NoneTrigger, BehaviorID::ReactToCliff},
                                       {ReactionTrigger::CliffDetected, BehaviorID::ReactToPet}}));
    // One of the three delivered pairs is kept, yet the map has 21 entries, so triggers without a
    // behaviour have an entry too. The pair for CliffDetected is found at index 0, with ReactToPet
    // as its sole behaviour.
    EXPECT_EQ(pane->ReactionTriggerBehaviorMap().size(), 21u);
    EXPECT_EQ(pane->ReactionTriggerBehaviorMap()[0], QStringList{"ReactToPet"});
}

TEST_F(RobotPanes, TheBehaviourPaneHoldsTheVisualizationOnlyWhileItIsOpen) {
    // The earlier state is remembered instead of being assumed off, since leaving the pane must
    // restore it, whichever it was.
    const bool before = Viz::VizManager::Enabled();
    OpenPane("Behaviours");
    EXPECT_TRUE(Viz::VizManager::Enabled());
    Tap("debug_menu_back_button");
    Step(2);
    EXPECT_EQ(Viz::VizManager::Enabled(), before);
}

// The slider spans an emotion's whole scale, from -1 to 1 as the visualization's bars do, so a value below 0 stands
// where it is rather than at the left end, and the robot is told it as it is.
TEST_F(RobotPanes, ChoosingAnEmotionPutsTheSliderAtItsValueOnTheVisualizationsScaleAndSendsIt) {
    // The third round repeats the first after another tab was shown, so opening a tab again must
    // read and send the value just as the first opening did.
    for (const char* tab : {"Emotions", "Robot", "Emotions"}) {
        SCOPED_TRACE(tab);
        // The values stand in the order of the emotions: Calm is the second, at -0.6, and Brave
        // the third, at 0.7, which the choice further down relies on.
        Deliver(MoodState({0.2f, -0.6f, 0.7f, 0, 0, 0, 0, 0, 0}));
        ClearSent();
        OpenPane(tab); // Calm, at -0.6
        EXPECT_EQ(TextOf("emotion_value"), "-0.60");
        EXPECT_FLOAT_EQ(Control("emotion_slider")->property("from").toFloat(), -1);
        EXPECT_FLOAT_EQ(Control("emotion_slider")->property("to").toFloat(), 1);
        EXPECT_FLOAT_EQ(Control("emotion_slider")->property("value").toFloat(), -0.6f);
        // Opening the tab chooses an emotion by itself, and this alone sends one message with the
        // unchanged value.
        ASSERT_EQ(SentEmotions().size(), 1u);
        EXPECT_FLOAT_EQ(SentEmotions()[0].newVal(), -0.6f);
        // Leaves the tab, so that the next round opens its pane afresh.
        OpenPane("Viz");
    }

    OpenPane("Emotions");
    // Opening has just sent Calm's value; without clearing, the choice of Brave would be the
    // second message and not the first.
    ClearSent();
    Choose("emotion_select", "Brave");
    const auto sent = SentEmotions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].emotionType(), EmotionType::Brave);
    EXPECT_FLOAT_EQ(sent[0].newVal(), 0.7f);
}

TEST_F(RobotPanes, TheEmotionsAreTheMoodThatTheVisualizationShows) {
    Wait(2); // the engine tells its mood every second
    OpenPane("Emotions");
    EXPECT_EQ(TextOf("emotion_value"), "0.50") << "calm, resting on its charger";

    // The pane follows the mood as it moves, as the visualization's bars do, and tells the robot nothing of it.
    ClearSent();
    Deliver(MoodState({0, 0.3f, 0, 0, 0, 0, 0, 0, 0}));
    Step();
    EXPECT_EQ(TextOf("emotion_value"), "0.30");
    EXPECT_FLOAT_EQ(Control("emotion_slider")->property("value").toFloat(), 0.3f);
    EXPECT_TRUE(SentEmotions().empty());
}

// What the slider sets, the robot keeps: its mood says so, the visualization shows it, and the pane opens at it again.
TEST_F(RobotPanes, AnEmotionMovedOnTheSliderReachesTheRobotAndStaysThere) {
    // RobotPanes declares an Open of its own, which hides inherited functions of that name, so
    // this call has to be qualified.
    const auto* view = PlatformTest::Open<Viz::VizManager>(Bundled("debug_prefabs", "VizManager"));
    Wait(2);
    OpenPane("Robot"); // Calm, 0.50 on the charger
    QQuickItem* slider = Control("emotion_slider");
    // Turns a value into a point on the canvas: the scale from -1 to 1 is laid over the track
    // between the paddings. For -0.4 the share is (-0.4 + 1) / 2 = 0.3 of the track, and for 0.5
    // it is 0.75.
    const auto at = [&](float value) {
        const double padding = slider->property("leftPadding").toDouble();
        const double track = slider->width() - padding - slider->property("rightPadding").toDouble();
        return slider->mapToItem(PhoneScreen::Get().Canvas(),
                                 {padding + track * (value + 1) / 2, slider->height() / 2});
    };
    Drag(at(0.5f), at(-0.4f));
    // A drag lands near its target, not exactly on it. The value reached is therefore read back,
    // and the later checks compare with it far more strictly than with -0.4.
    const float set = slider->property("value").toFloat();
    EXPECT_NEAR(set, -0.4f, 0.05f);
    // Two seconds cover the engine's mood report, which comes once a second, so the robot's values
    // below are the reported ones.
    Wait(2);
    ASSERT_NE(CurrentRobot(), nullptr);
    EXPECT_NEAR(CurrentRobot()->EmotionValues()[std::size_t(EmotionType::Calm)], set, 1e-4);
    OpenPane("Viz");
    Wait(1.5);
    ASSERT_GT(view->Emotions().size(), 1u);
    EXPECT_NEAR(view->Emotions()[1], set, 1e-4);
    OpenPane("Robot");
    EXPECT_EQ(TextOf("emotion_value"), QString::number(set, 'f', 2));
}

TEST_F(RobotPanes, TheLightFakesReachTheirListenersANextFrameAndLeaveTheMenuOpen) {
    std::vector<EngineErrorCode> heard;
    // Owner of the callback. Being declared after the list that the callback fills, it is
    // destroyed before that list.
    const QObject listener;
    RobotTest::Manager().AddCallback<EngineErrorCodeMessage>(
        {&listener, [&](const auto& message) { heard.push_back(message.errorCode()); }});
    OpenPane("Connection");
    TapControl("connection_dark");
    TapControl("connection_good");
    Step(2);
    // Both codes must arrive, in the order of the taps, and the dialog must still be there after
    // the two frames.
    EXPECT_EQ(heard, (std::vector{EngineErrorCode::ImageQualityTooDark, EngineErrorCode::ImageQualityGood}));
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(RobotPanes, TheDeviceShowsTheVersionFromTheMetaDataUntilTheEngineNamesItsBuild) {
    OpenPane("Device");
    EXPECT_EQ(TextOf("display_build"), TUMBO_APP_VERSION);
    Wait(0.2);
    EXPECT_FALSE(TextOf("display_run").isEmpty());
    Deliver(DeviceDataMessage({{DeviceDataType::BuildVersion, "engine 9"}, {DeviceDataType::DeviceModel, "x"}}));
    // The model in the same message must not get in the way: the build's name alone replaces the
    // app's version.
    EXPECT_EQ(TextOf("display_build"), "engine 9");

    // Ends on true, so the overlay is showing when the menu is closed below.
    for (const bool shown : {true, false, true}) {
        TapControl("display_overlay");
        Step();
        EXPECT_EQ(DebugDisplayPane::RobotStateTextFieldInstance() != nullptr, shown);
    }
    Tap("debug_menu_close_button"); // the overlay outlives the menu
    Step(2);
    EXPECT_NE(DebugDisplayPane::RobotStateTextFieldInstance(), nullptr);
}

} // namespace
} // namespace Quor::Tumbo::Testing
