/*
 * Covers small helpers of the app: quality levels by frame rate, typed preferences, items that
 * destroy themselves, a tween without its target, and animation triggers with their event map. The
 * tests that need a scene open a one-line QML template and advance simulated time, so durations
 * are counted in frames and not waited for. The trigger tests need no phone and work on plain
 * objects.
 */
#include "engine/profiling/PerformanceManager.h"
#include "engine/settings/QuorPrefs.h"
#include "engine/util/AnimationEventMap.h"
#include "engine/util/SerializableAnimationTrigger.h"
#include "platform/files/Preferences.h"
#include "platform/json/Json.h"
#include "platform/scene/FrameLoop.h"
#include "support/engine/PhoneTest.h"

namespace Quor::Tumbo::Testing {

// The property is a string while the member is a trigger, so setting it by name goes through the
// trigger's own conversion, as it does for authored data. A Q_OBJECT class in a .cpp file needs
// the .moc include at the end.
class TriggerHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString trigger MEMBER trigger)

public:
    SerializableAnimationTrigger trigger;
};

namespace {

class AppUtilitiesTest : public PhoneTest {
protected:
    template <class T = QQuickItem>
    T* OpenEngine(const QString& qml) {
        return Open<T>(TemplateFrom("import Tumbo.Engine; " + qml));
    }

    // The thresholds are shares of the target rate: at 30 frames a second, 0.5 means 15 and 0.75
    // means 22.5. Below 22.5 the level falls to 1, below 15 to 0.
    PerformanceManager* OpenPerformanceManager() {
        Time::SetTargetFrameRate(30);
        return OpenEngine<PerformanceManager>("PerformanceManager { lowThresholdPercents: [0.5, 0.75] }");
    }

    // Each step lasts exactly one frame at the given rate, so 20 frames a second for 9 seconds
    // makes 180 steps of 0.05 s.
    static void RunAt(int framesPerSecond, int seconds) {
        for (int frame = 0; frame < framesPerSecond * seconds; ++frame)
            FrameLoop::Step(1.0 / framesPerSecond);
    }
};

TEST_F(AppUtilitiesTest, QualityOnlyGoesDownAndOnlyAfterTenSlowSeconds) {
    const PerformanceManager* manager = OpenPerformanceManager();
    // Nine slow seconds leave level 3, and three more pass the ten and drop it to 1. Staying at 20
    // frames keeps it there, and a full 30 does not raise it again. At 14 it falls to 0 for good.
    // That makes two changes in the log.
    const struct {
        int framesPerSecond, seconds, level;
    } stretches[] = {{20, 9, 3}, {20, 3, 1}, {20, 22, 1}, {30, 22, 1}, {14, 22, 0}, {20, 22, 0}};
    for (const auto& [framesPerSecond, seconds, level] : stretches) {
        RunAt(framesPerSecond, seconds);
        EXPECT_EQ(manager->GetQualitySetting(), level) << framesPerSecond << " frames for " << seconds << " s";
    }
    EXPECT_EQ(log.Count("PerformanceManager.QualityLevelChange"), 2);
}

TEST_F(AppUtilitiesTest, QualityStartsLowWithLittleMemoryAndStaysWhereItIsForced) {
    // Has to be set before the manager is opened, because the starting level depends on it.
    phone().State().device.systemMemoryMb = 1500;
    PerformanceManager* manager = OpenPerformanceManager();
    EXPECT_EQ(PerformanceManager::Instance()->GetQualitySetting(), 1);
    manager->ForceSetQuality(3);
    // Thirty seconds at 10 frames are below both thresholds and would lower any level that is not
    // forced.
    RunAt(10, 30);
    EXPECT_EQ(manager->GetQualitySetting(), 3);
}

TEST_F(AppUtilitiesTest, APreferenceKeepsItsKeyAndItsType) {
    using enum QuorPrefs::Prefs;
    EXPECT_EQ(QuorPrefs::GetInt(AndroidAutoConnectDisabled, 7), 7);
    EXPECT_FALSE(QuorPrefs::GetObject(AndroidAutoConnectDisabled).isValid());

    QuorPrefs::SetInt(AndroidAutoConnectDisabled, 1);
    QuorPrefs::SetString(CurrentGameId, "tap");
    QuorPrefs::Save();
    // Reads the saved file through a separate object, so it sees what was really stored. The key's
    // spelling differs from the enum name; changing it would lose the values saved under it.
    EXPECT_EQ(Preferences(Folder()).GetInt("AndroidAutoConnectDISABLED"), 1);
    EXPECT_EQ(QuorPrefs::GetObject(CurrentGameId), QVariant("tap"));
    QuorPrefs::DeleteKey(CurrentGameId);
    EXPECT_FALSE(QuorPrefs::TryGetString(CurrentGameId));

    // Each preference has one fixed type. Using another throws even when nothing is stored, and
    // the message names both types.
    EXPECT_THAT([] { QuorPrefs::GetInt(QuorPrefs::Prefs::LastSelectedScene, 0); },
                testing::ThrowsMessage<std::logic_error>(
                    "pref LastSelectedScene exists as type String but attempting to use it as Int"));
    EXPECT_THROW(QuorPrefs::SetFloat(AudioVolumeMusic, 1), std::logic_error);
}

TEST_F(AppUtilitiesTest, DestroySelfStartsItsLifespanAnewWhenShownAgain) {
    const QPointer<QQuickItem> item = OpenEngine("DestroySelf {}");
    Wait(9);
    // Hiding stops the count: 9 seconds shown and 5 hidden would already exceed the lifespan of
    // about ten. Shown again, the item has the full time once more, so it lives at 9.9 seconds and
    // is gone at 10.1.
    item->setVisible(false);
    Wait(5);
    ASSERT_TRUE(item);
    item->setVisible(true);
    Wait(9.9);
    EXPECT_TRUE(item);
    Wait(0.2);
    EXPECT_FALSE(item);
}

TEST_F(AppUtilitiesTest, ATweenSurvivesItsTarget) {
    // The QPointer turns null when the item is destroyed, which must happen within the three
    // seconds.
    const QPointer<QQuickItem> item = Scene::Instantiate(TemplateFrom("import Tumbo.Engine; TweenErrorTest {}"));
    ASSERT_TRUE(item);
    Wait(3);
    EXPECT_FALSE(item);
}

TEST(AnimationTriggers, AnAuthoredTriggerIsNoneUntilItIsNamed) {
    TriggerHolder holder;
    // Count stands for no trigger, so an unset one differs from every real value, including 0.
    EXPECT_EQ(holder.trigger.Value(), AnimationTrigger::Count);
    holder.setProperty("trigger", "GoToSleepGetOut");
    EXPECT_EQ(FromJson<SerializableAnimationTrigger>(ToJson(holder.trigger)).Value(),
              AnimationTrigger::GoToSleepGetOut);
}

TEST(AnimationTriggers, TheMapGainsOnlyTheTriggersThatItLacks) {
    AnimationEventMap map;
    map.NewMap();
    ASSERT_EQ(map.Pairs.size(), 575);
    map.Pairs[5].AnimName = "chosen";
    // The higher index goes first; erasing 3 before 7 would move the rest down and remove trigger
    // 8 instead.
    map.Pairs.erase(map.Pairs.begin() + 7);
    map.Pairs.erase(map.Pairs.begin() + 3);

    QString added;
    EXPECT_TRUE(map.MapUpdate(added));
    EXPECT_EQ(added, "- " + EnumName(AnimationTrigger(3)) + " -- " + EnumName(AnimationTrigger(7)) + " -");
    EXPECT_TRUE(std::ranges::is_sorted(map.Pairs, AnimPairComparer()));
    // This pair had slipped to index 4 and is back at 5 after the sort, with its chosen name kept.
    EXPECT_EQ(map.Pairs[5].AnimName, "chosen");

    // A map that is complete but out of order is left alone: the text is emptied, the result is
    // false, and trigger 0 stays at the back.
    std::ranges::reverse(map.Pairs);
    EXPECT_FALSE(map.MapUpdate(added));
    EXPECT_EQ(added, "");
    EXPECT_EQ(map.Pairs.back().PlixEvent, AnimationTrigger(0));
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "AppUtilitiesTest.moc"
