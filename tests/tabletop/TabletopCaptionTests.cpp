// The tabletop's bubble: what the robot says, and what it does, in plain words.

#include "tabletop/TabletopTest.h"

namespace Quor::Tumbo::Testing {
namespace {

TEST_F(OnTheTabletop, WhatTheRobotSaysStandsInABubbleAsItWasTyped) {
    OpenPanel();
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    ASSERT_TRUE(robot);
    robot->SayTextWithEvent("#button.quit <b>now</b>", AnimationTrigger::TumboSaysSpeakLoop);
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsSpeaking(); }, 3));
    Wait(0.2);
    const auto* caption = qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()));
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->DisplayText().contains("#button.quit <b>now</b>")) << caption->DisplayText().toStdString();
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-speaking");
}

TEST_F(OnTheTabletop, JapaneseWordsWithoutSpacesBreakAfterTheirMarksAndStayReadable) {
    Restart("ja-JP");
    OpenPanel();
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    ASSERT_TRUE(robot);
    const auto* caption = qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()));
    ASSERT_TRUE(caption);
    // With marks to break after, and with a long run of kana that has none.
    for (const char* words : {"こんにちは、Yuki！きょうもいっしょに、たくさんあそぼうね。",
                              "こんにちは、Yuki！きょうもいっしょあそぼうね"}) {
        robot->SayTextWithEvent(words, AnimationTrigger::TumboSaysSpeakLoop);
        ASSERT_TRUE(WaitUntil([this] { return Panel().IsSpeaking(); }, 3));
        Wait(0.2);
        // On a few lines, at the size of the panel's buttons, rather than on one line of unreadable letters.
        EXPECT_GE(caption->DrawnFontSize(), 12) << words;
        EXPECT_FALSE(caption->IsOverflowing()) << words;
        SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-speaking-ja");
        ASSERT_TRUE(WaitUntil([this] { return !Panel().IsSpeaking(); }, 30));
    }
    // A tall panel beside a phone of 4:3 gives the words a row of their own, where they are as large as on a wide one.
    PhoneScreen::Get().Resize({1440, 1080});
    robot->SayTextWithEvent("こんにちは、 Yuki！ きょうも いっしょに あそぼうね。",
                            AnimationTrigger::TumboSaysSpeakLoop);
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsSpeaking(); }, 3));
    Wait(0.2);
    EXPECT_GE(caption->DrawnFontSize(), 28);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-speaking-ja-4x3");
}

TEST_F(OnTheTabletop, ItSaysWhatTheRobotDoesInPlainWordsAndWarnsOfTheTablesEdge) {
    OpenPanel();
    const auto caption = [this] {
        return qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()))->DisplayText();
    };
    engine.PutOnTable(0, 0);
    Wait(1);
    const std::pair<AnimationTrigger, QString> acts[] = {
        {AnimationTrigger::CubePouncePounceNormal, "Tumbo pounces!"},
        {AnimationTrigger::MemoryMatchPointCenterFast, "Tumbo points at a cube."},
        {AnimationTrigger::MemoryMatchTumboFollowTapsSoundOnly, "Tumbo watches the cubes."},
        {AnimationTrigger::GameSetupReaction, "Tumbo gets ready to play."},
        {AnimationTrigger::DroneModeBackwardDrivingEnd, "Tumbo is rolling along."},
        {AnimationTrigger::BlockyardSurprise, "Tumbo is surprised!"},
        {AnimationTrigger::BlockyardDancingMambo, "Tumbo dances!"},
        {AnimationTrigger::BlockyardRattleSnake, "Hiss! Tumbo is a rattlesnake."},
        {AnimationTrigger::BlockyardScaryTumbo, "Tumbo plays pretend!"},
        {AnimationTrigger::BlockyardBlink, "Tumbo is playing."},
    };
    for (const auto& [trigger, words] : acts) {
        robot()->SendAnimationTrigger(trigger);
        Wait(0.3);
        EXPECT_EQ(caption(), words);
        Wait(2);
    }
    engine.PutOnTable(240, 0);
    Wait(0.5);
    robot()->DriveStraightAction(50, 100, false);
    Wait(1);
    EXPECT_EQ(caption(), "Whoa! Tumbo is at the edge of the table.");
    EXPECT_EQ(robot()->CurrentReactionTrigger(), ReactionTrigger::CliffDetected);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-edge");
    // What it says while the warning stands shows beneath it.
    robot()->SayTextWithEvent("hi", AnimationTrigger::TumboSaysSpeakLoop);
    Wait(0.3);
    EXPECT_EQ(caption(), "Whoa! Tumbo is at the edge of the table.\n“hi”");
    EXPECT_TRUE(Panel().IsSpeaking());
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-edge-speaking");
}

TEST_F(OnTheTabletop, TheBubbleFollowsAFaceScanAndATrickFromStartToEnd) {
    OpenPanel();
    const auto caption = [this] {
        return qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()))->DisplayText();
    };
    engine.PutOnTable(0, 0);
    Wait(1);
    robot()->SetFaceToEnroll(0, "Mia");
    Wait(0.5);
    EXPECT_EQ(caption(), "Tumbo is looking for a face.");
    engine.ShowFace(1);
    Wait(0.2);
    EXPECT_EQ(caption(), "Tumbo is learning your face.");
    robot()->CancelFaceEnrollment();
    engine.HideFace();
    Wait(3);

    robot()->ActivateHighLevelActivity(HighLevelActivity::Freeplay);
    robot()->EnableSparkUnlock(UnlockId::RollCube);
    std::set<QString> said;
    // The app's own actions, which hold the trick up, such as a turn towards the child, change nothing, until the
    // robot cheers at the end.
    for (int step = 0; step < 40 && !said.contains("Tumbo cheers!"); ++step) {
        Wait(0.2);
        if (step % 4 == 0)
            robot()->TurnTowardsLastFacePose(1);
        Wait(0.05);
        said.insert(caption());
    }
    EXPECT_FALSE(said.contains("Tumbo is waiting for you."))
        << QStringList(said.begin(), said.end()).join(" / ").toStdString();
    EXPECT_TRUE(said.contains("Tumbo is doing a trick: Roll a Cube")) << said.size();
}

} // namespace
} // namespace Quor::Tumbo::Testing
