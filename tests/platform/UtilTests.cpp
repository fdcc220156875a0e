/*
 * Checks the small building blocks of the platform: values authored in templates and JSON,
 * rotations and curves, text, timers, lists, enums, singletons and pools. Tests that need frames,
 * templates or the expected-error log use the platform fixture; pure calculations use plain tests.
 * Many cases sit at an edge, such as overflow, an empty list, or a callback that changes the very
 * collection being walked. Expected errors are announced to the log before the call that raises
 * them.
 */
#include "platform/graphics/ColorGradient.h"
#include "platform/json/CurveJson.h"
#include "platform/json/Json.h"
#include "platform/math/Curve.h"
#include "platform/math/Rotations.h"
#include "platform/math/VectorUtil.h"
#include "platform/util/CoroutineProxy.h"
#include "platform/util/DictionaryExtensions.h"
#include "platform/util/IListLinq.h"
#include "platform/util/SerializableEnum.h"
#include "platform/util/SimpleObjectPool.h"
#include "platform/util/Singleton.h"
#include "platform/util/StringUtil.h"
#include "platform/util/TimerUtil.h"
#include "support/platform/PlatformTest.h"

namespace Quor::Tumbo::Testing {

enum class Fruit { Apple, Pear };
TUMBO_ENUM_NAMES(Fruit, Apple, Pear)

/// Has a field of each type that templates author through a conversion.
class AuthoredValues : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(QVariantList curve MEMBER curve)
    Q_PROPERTY(QVariantList ramp MEMBER ramp)
    Q_PROPERTY(QString fruit MEMBER fruit)

public:
    // The members differ in type from their properties, so the code moc generates for MEMBER needs
    // conversions in both directions.
    Color tint;
    Curve curve;
    ColorGradient ramp;
    SerializableEnum<Fruit> fruit;
};

namespace {

using testing::ElementsAre;
using UtilTest = PlatformTest;

TEST_F(UtilTest, TemplatesAuthorColorsCurvesGradientsAndEnums) {
    // The import in the template is resolved when it is opened, so the type must be registered
    // first.
    qmlRegisterType<AuthoredValues>("Tumbo.UtilTests", 1, 0, "AuthoredValues");
    const auto* values = Open<AuthoredValues>(TemplateFrom(R"(import Tumbo.UtilTests
        AuthoredValues {
            tint: "red"
            fruit: "Pear"
            curve: [{time: 3, value: 5, inTangent: -1}, {time: 1, value: 1, outTangent: 2}]
            ramp: [{position: 0, color: "black"}, {position: 1, color: Qt.rgba(1, 0, 0, 1)}]
        })"));
    EXPECT_EQ(values->tint, Color::Red());
    EXPECT_EQ(values->fruit.Value(), Fruit::Pear);
    EXPECT_EQ(values->ramp.Evaluate(0.5f), Color(0.5f, 0, 0));
    // The keys are authored latest first, yet they evaluate in order of time. At time 2, halfway
    // between the keys, the mean of 1 and 5 is 3; the tangents add 2 * 2 / 8 = 0.5 and 1 * 2 / 8 =
    // 0.25, which gives 3.75. Before the first key and after the last one the value stays level.
    for (const auto& [time, value] : {std::pair{0.f, 1.f}, {1.f, 1.f}, {2.f, 3.75f}, {3.f, 5.f}, {9.f, 5.f}})
        EXPECT_FLOAT_EQ(values->curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(MathTest, RoundsHalvesToEvenAndNeverOverflows) {
    // A half goes to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2. Converting a float
    // that does not fit an int is undefined in C++, so too large a value must be clamped and NaN
    // turned into 0 beforehand.
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}})
        EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
    const auto about = [](QVector3D axis, float degrees) { return QQuaternion::fromAxisAndAngle(axis, degrees); };
    const auto composed = [&](QVector3D angles) {
        // In a quaternion product the rightmost factor acts first, so this turns about Z, then X,
        // then Y.
        return about({0, 1, 0}, angles.y()) * about({1, 0, 0}, angles.x()) * about({0, 0, 1}, angles.z());
    };
    // With X at 90 or 270 the Y and Z turns share one axis and many triples describe the same
    // rotation. The expected answer then puts the whole turn in Y and leaves Z at 0.
    for (const QVector3D angles : {QVector3D(10, 20, 30), {350, 200, 270}, {0, 0, 180}, {90, 40, 0}, {270, 300, 0}}) {
        const QQuaternion rotation = Rotations::FromEuler(angles.x(), angles.y(), angles.z());
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(QQuaternion::dotProduct(rotation, composed(angles))), 1, 1e-5);
        EXPECT_LT((Rotations::EulerAngles(composed(angles)) - angles).length(), 0.01f) << angles.x();
    }
    // A tiny negative angle must come out near 0, not near 360.
    EXPECT_NEAR(Rotations::EulerAngles(about({0, 0, 1}, -0.001f)).z(), 0, 0.01f);

    // A quaternion of length zero is no rotation and cannot be normalized; it has to act like the
    // identity instead of spreading NaN.
    const QQuaternion unobserved(0, 0, 0, 0);
    EXPECT_EQ(Rotations::EulerAngles(unobserved), QVector3D());
    EXPECT_EQ(Rotations::Rotate(unobserved, {1, 2, 3}), QVector3D(1, 2, 3));
}

TEST(MathTest, AHeadingIsATurnAboutZAndBack) {
    for (const float heading : {0.0f, 0.5f, -2.0f, 3.0f}) {
        const QQuaternion turn = Rotations::AboutZ(heading);
        EXPECT_NEAR(Rotations::Yaw_rad(turn), heading, 1e-5f);
        // Headings are signed radians while Euler angles run from 0 to 360 degrees: -2 rad is
        // about -114.6, which reads as 245.4.
        EXPECT_NEAR(Rotations::EulerAngles(turn).z(), Math::Repeat(heading * Math::kRadToDeg, 360), 0.01f);
        EXPECT_LT((Rotations::Rotate(turn, {1, 0, 0}) - QVector3D(std::cos(heading), std::sin(heading), 0)).length(),
                  1e-5f);
    }
    // The tilt about X follows the turn about Z and lifts the forward axis out of the plane, but
    // its direction within the plane is still 90 degrees.
    EXPECT_NEAR(Rotations::Yaw_rad(Rotations::FromEuler(20, 0, 90)), std::numbers::pi_v<float> / 2, 1e-5f);
    EXPECT_EQ(Rotations::Yaw_rad(QQuaternion(0, 0, 0, 0)), 0);
}

TEST(CurveTest, AnAuthoredCurveFollowsItsTangentsBetweenKeysAndIsLevelOutside) {
    Curve curve;
    ReadJson(JsonValue::Parse(R"([{"time": 0, "value": 1, "outTangent": -0.06},
                                   {"time": 5, "value": 0.7, "inTangent": -0.06}])"),
             curve);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 0.7f);
    EXPECT_FLOAT_EQ(curve.Evaluate(40), 0.7f);
    // With both tangents equal to the chord's slope the curve is the straight line between the keys.
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.85f, 1e-6f);

    // A key lists time, value, incoming and outgoing tangent. Halfway, an incoming tangent weighs
    // -1/8 of the key distance, so the slope of 3 pulls 0.5 down to 0.125.
    Curve steep{{0, 0, 0, 0}, {1, 1, 3, 0}};
    EXPECT_NEAR(steep.Evaluate(0.5f), 0.5f - 3 * 0.125f, 1e-6f);
    EXPECT_EQ(FromJson<Curve>(ToJson(steep)), steep);
    // A key without a value is refused, not filled in with 0.
    EXPECT_THROW(ReadJson(JsonValue::Parse(R"([{"time": 1}])"), curve), JsonError);
}

TEST_F(UtilTest, ComparesPositionsAndHeadings) {
    using namespace VectorUtil;
    // The limit itself still counts as near for vectors (3, 4 is exactly 5 away) but not for plain
    // numbers, as the next check shows.
    EXPECT_TRUE(IsNear(QVector2D(0, 0), QVector2D(3, 4), 5));
    EXPECT_FALSE(IsNear(0, 5, 5));
    EXPECT_EQ(PerpendicularAlignedWith({1, 0}, {0, 1}), QVector2D(0, 1));
    // Both perpendiculars are equally far from a parallel reference, so the result is a fixed
    // choice.
    EXPECT_EQ(PerpendicularAlignedWith({1, 0}, {1, 0}), QVector2D(0, -1));
    EXPECT_EQ(Average(std::vector<QVector3D>{{1, 0, 0}, {3, 2, 0}}), QVector3D(2, 1, 0));
    EXPECT_EQ(Average(std::vector<QVector2D>{}), QVector2D());
    // The tolerance grows with the size of the values: 0.5 is nothing beside a million, while even
    // 1e-20 differs from zero.
    EXPECT_TRUE(Approximately(QVector2D(1e6f, 0), QVector2D(1e6f + 0.5f, 0)));
    EXPECT_FALSE(Approximately(QVector2D(1e-20f, 0), QVector2D()));

    // The headings 355 and 5 are 10 degrees apart across zero; the turns about the other axes must
    // not count.
    EXPECT_TRUE(IsSimilarAngle(Rotations::FromEuler(30, 0, 355), zRotation(Rotations::FromEuler(0, 50, 5)), 10.1f));
    EXPECT_EQ(CalculateMinAngleBetween(350, 10), 20);
    log.ExpectError("out of range [0,360)!  angle1: 0  angle2: 400");
    // An angle outside the range is logged but not wrapped, so the plain difference of 400 comes
    // back.
    EXPECT_EQ(CalculateMinAngleBetween(0, 400), 400);
}

TEST(StringUtilTest, TellsAddressesAndIds) {
    struct Kind {
        bool (*test)(const QString&);
        QStringList accepted;
        QStringList refused;
    };
    const QString guid = "0f8fad5b-d9cb-469f-A165-70867728950e";
    // The long run of letters is a valid host label: it passes with ".org" behind it and fails
    // alone, for want of a dot.
    const QString endless(60, u'a');
    // "example.org" with a newline must fail although `$` in a regular expression also matches
    // before a final newline. For a GUID an opening brace without its partner is accepted.
    const Kind kinds[] = {
        {StringUtil::IsURL,
         {"example.org", "https://a-b.example.org:80/x/y.html?a=1&b=2#top", "http://10.0.0.1", endless + ".org"},
         {"", "Example.org", "example", "a-.org", "ftp://example.org", "example.org\n", guid.toLower(), endless}},
        {StringUtil::IsGUID, {guid, '{' + guid, '{' + guid + '}'}, {"", guid + '0', guid.chopped(1) + 'g'}},
        {StringUtil::IsEmailAddress,
         {"Kim.O'Neil+x@Example.ORG", "\"kim \\\" lee\"@a.b.example.org.", "jürgen@bücher.de", "a@1.b2c"},
         {"", "kim", "kim@example", "a..b@example.org", "a b@example.org", "a@-b.org", "a@b.c1",
          "a@" + QString("a.").repeated(60) + '!'}},
    };
    for (const Kind& kind : kinds) {
        for (const QString& text : kind.accepted)
            EXPECT_TRUE(kind.test(text)) << qPrintable(text);
        for (const QString& text : kind.refused)
            EXPECT_FALSE(kind.test(text)) << qPrintable(text);
    }
}

TEST(StringUtilTest, ReshapesNames) {
    using Cases = std::vector<std::pair<QString, QString>>;
    // The last capital of a run starts the next word if at least two small letters follow: "XAbcD"
    // splits before the A, "XAbCD" does not. A digit is cut off from the letter before it but not
    // from a small letter after it, so "a1b2" becomes "a 1b 2".
    for (const auto& [name, words] : Cases{{"HTTPServer", "HTTP Server"},
                                           {"someHTTPRequest", "some HTTP Request"},
                                           {"Cube3Lights", "Cube 3 Lights"},
                                           {"a1b2", "a 1b 2"},
                                           {"do_THIS_now", "do THIS now"},
                                           {"_lead", "lead"},
                                           {"XAbcD", "X Abc D"},
                                           {"XAbCD", "XAb CD"}})
        EXPECT_EQ(StringUtil::ToHumanFriendly(name), words);
    EXPECT_EQ(StringUtil::ToLowerUnderscore("robotIDNumber"), "robot_id_number");

    // Without a number at the end the next name gets "_2". Leading zeros are lost, and the twenty
    // nines show that the number may exceed 64 bits.
    for (const auto& [name, next] : Cases{{"name", "name_2"},
                                          {"name_9", "name_10"},
                                          {"take007", "take8"},
                                          {"a0", "a1"},
                                          {"a99999999999999999999", "a100000000000000000000"}})
        EXPECT_EQ(StringUtil::GenerateNextUniqueName(name), next);
}

class TimerUtilTest : public testing::Test {
protected:
    // Each timer adds its own letter, so `fired` records both which timers ran and in what order.
    Callback<void()> Note(char letter) {
        return {&owner, [this, letter] { fired += letter; }};
    }

    QObject owner;
    TimerUtil timers;
    std::string fired;
};

TEST_F(TimerUtilTest, FiresBelowZeroNewestFirstAndRestartsById) {
    timers.Start(1, Note('x'), "a");
    // Starting under an id in use replaces the timer, so the 'x' before it must not show up.
    timers.Start(2, Note('a'), "a");
    timers.Start(2, Note('b'));
    // This is the second timer started without an id. The generated id can be used like a given
    // one, and the next line replaces the timer through it.
    EXPECT_EQ(timers.Start(0, Note('x'))->Id(), "thread_1");
    timers.Start(0, Note('c'), "thread_1");

    // A timer fires when its time falls below zero, not at zero. The first update leaves 'c' at 0,
    // and the update by 2 does the same to 'a' and 'b'. The next small step fires those two,
    // newest first.
    timers.Update(0);
    EXPECT_EQ(fired, "");
    timers.Update(2);
    EXPECT_EQ(fired, "c");
    timers.Update(0.1f);
    timers.Update(9);
    EXPECT_EQ(fired, "cba");
}

TEST_F(TimerUtilTest, CallbacksMayStopAndStartTimers) {
    timers.Start(1, Note('x'), "victim");
    // Being newer, this timer runs before "victim" and can still stop it. Stopping itself with
    // `true` must not run the callback again, and the timer started under the same id must wait
    // for a later update although 2 exceeds its 1 second.
    timers.Start(1,
                 {&owner,
                  [&] {
                      fired += 'a';
                      timers.Stop("victim", false);
                      timers.Stop("self", true);
                      timers.Start(1, Note('b'), "self");
                  }},
                 "self");
    timers.Update(2);
    EXPECT_EQ(fired, "a");

    timers.Start(1, {&owner, [&] { timers.Start(1, Note('c')); }});
    // With `true` the stopped timers fire, which runs 'b' and the callback that starts 'c'. That
    // new timer must survive StopAll and fire in the next update.
    timers.StopAll(true);
    EXPECT_EQ(fired, "ab");
    timers.Update(2);
    EXPECT_EQ(fired, "abc");
}

Routine WaitAMoment(bool thenFail) {
    // The wait comes first, so the exception is thrown in a later frame and not inside the call
    // that starts the proxy.
    co_await Seconds(0.5);
    if (thenFail)
        throw std::runtime_error("the routine failed");
}

TEST_F(UtilTest, AProxyReportsTheEndOfItsRoutineAndGoesEitherWay) {
    log.ExpectError("the routine failed");
    int completions = 0;
    const Callback<void()> count{&owner, [&] { ++completions; }};
    const QPointer good = CoroutineProxy::StartCoroutineProxy(WaitAMoment(false), count);
    const QPointer failing = CoroutineProxy::StartCoroutineProxy(WaitAMoment(true), count);
    Wait(0.4);
    EXPECT_TRUE(good && completions == 0);
    Wait(0.2);
    EXPECT_EQ(completions, 1);
    // Both proxies delete themselves, which clears the QPointers. The failed routine is logged and
    // not counted as a completion.
    EXPECT_FALSE(good || failing);
}

TEST(ListTest, ArithmeticWrapsAndStopsAtTheShorterList) {
    using namespace IListLinq;
    std::vector numbers{7, 7, 7, INT_MIN, 5};
    // Integer division by zero gives 0, and INT_MIN / -1 wraps to INT_MIN, though plain C++ leaves
    // both undefined. The 5 has no divisor and stays; below, the sixth number to subtract has no
    // partner and is ignored.
    Divide(numbers, {2, 0, -1, -1});
    EXPECT_THAT(numbers, ElementsAre(3, 0, -7, INT_MIN, 5));
    Subtract(numbers, {1, 1, 1, 1, 1, 1});
    EXPECT_THAT(numbers, ElementsAre(2, -1, -8, INT_MAX, 4));
    Invert(numbers);
    EXPECT_THAT(numbers, ElementsAre(-2, 1, 8, -INT_MAX, -4));
    EXPECT_EQ(Sum(std::vector{INT_MAX, 1}), INT_MIN);

    std::array reals{1.0f, 2.0f};
    // Real numbers follow IEEE rules: 1 / 0 is infinity and stays so, while the second item goes
    // from 2 to 0.5, 2 and 3.
    Divide(reals, {0, 4});
    Multiply(reals, {1, 4});
    Add(reals, {1, 1});
    EXPECT_THAT(reals, ElementsAre(INFINITY, 3));
    // NaN is skipped even in first place, where a simple comparison loop would hold on to it.
    EXPECT_EQ(Max(std::vector{NAN, -2.0f, NAN}), -2);
    EXPECT_EQ(Min(std::vector<double>{}), DBL_MAX);
}

TEST(ListTest, QueriesFallBackOnTheDefault) {
    using namespace IListLinq;
    const QList numbers{3, 4, 6, 3, 1};
    const auto isEven = [](int number) { return number % 2 == 0; };
    EXPECT_EQ(FirstOrDefault(numbers, isEven), 4);
    EXPECT_EQ(LastOrDefault(numbers, isEven), 6);
    EXPECT_EQ(LastOrDefault(numbers), 1);
    EXPECT_EQ(LastOrDefault(std::vector<std::shared_ptr<int>>{}), nullptr);
    // A null predicate asks just whether the list has an item.
    EXPECT_TRUE(Any(numbers, nullptr));
    EXPECT_THAT(UniqueArray(numbers), testing::UnorderedElementsAre(1, 3, 4, 6));
    // The comparer tells whether two items differ. not_equal_to is false for each pair here, so
    // the lists count as equal.
    EXPECT_TRUE(SequenceEquals(numbers, numbers, std::not_equal_to()));
    EXPECT_FALSE(SequenceEquals(numbers, {3, 4}));
}

TEST(ListTest, ACallbackMayShrinkOrGrowTheList) {
    using namespace IListLinq;
    std::vector list{1, 2, 3, 4};
    const auto shrink = [&](int number) {
        list.pop_back();
        return number * 10;
    };
    // Each call drops the last item, so the size must be read anew: after 1 and 2 are done, two
    // items are left and the walk ends.
    EXPECT_THAT(SelectList(list, shrink), ElementsAre(10, 20));
    // The number of items is fixed at the start. Otherwise the loop would go on to the items it
    // adds and not end.
    ForEach(list, [&](const int& number) { list.insert(list.end(), 2, number); });
    EXPECT_THAT(list, ElementsAre(1, 2, 1, 1, 2, 2));
    list.resize(3);
    // From 1, 2, 1 the first call leaves two items and writes 10. The second leaves one, so its
    // result has no place any more and must be dropped.
    UpdateEach(list, shrink);
    EXPECT_THAT(list, ElementsAre(10));
}

TEST_F(UtilTest, AShuffleReachesEveryOrder) {
    std::set<std::string> orders;
    // If the six orders are equally likely, the chance that 200 shuffles miss one is far below one
    // in a trillion. Each shuffle starts from "abc", so a single call must be able to reach every
    // order.
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        IListLinq::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(DictionaryTest, TheLastOfTheMergedMapsWins) {
    using Map = std::map<char, int>;
    // Keys in later maps replace earlier ones, even across map types: 'c' is 0 in the second map
    // and 4 in the hash.
    EXPECT_EQ(
        DictionaryExtensions::MergeLeft(Map{{'a', 1}, {'b', 2}}, Map{{'b', 3}, {'c', 0}}, QHash<char, int>{{'c', 4}}),
        (Map{{'a', 1}, {'b', 3}, {'c', 4}}));
}

TEST(SerializableEnumTest, KeepsTheNameAndRefusesOneThatIsNoMember) {
    using Held = SerializableEnum<Fruit>;
    EXPECT_EQ(ToJsonText(Held(Fruit::Pear)), R"({"Value":"Pear"})");
    EXPECT_EQ(FromJsonText<Held>(R"({"Value":"Pear"})").Value(), Fruit::Pear);
    // A number without a name still survives, whereas an unknown name throws. Names are
    // case-sensitive, so "pear" is refused.
    EXPECT_EQ(Held(Fruit(7)).Value(), Fruit(7));
    EXPECT_THROW(Held("pear").Value(), std::invalid_argument);
    EXPECT_THROW(Held().Value(), std::invalid_argument);
}

TEST_F(UtilTest, ASingletonLastsForOneRun) {
    Singleton<QPoint>::Instance().setX(3);
    EXPECT_EQ(Singleton<QPoint>::Instance().x(), 3);
    // The new run gets a fresh instance, and a new QPoint starts at 0, 0.
    RestartRun();
    EXPECT_EQ(Singleton<QPoint>::Instance().x(), 0);
}

TEST_F(UtilTest, APoolReusesItemsInOrderAndForgetsDestroyedOnes) {
    std::vector<QPointer<SceneObject>> made;
    SimpleObjectPool<SceneObject> pool({&owner, [&] { return made.emplace_back(Scene::Create<SceneObject>()); }},
                                       {&owner, [](SceneObject* item, bool isOut) { item->setVisible(isOut); }}, 3);
    // The pool has made three items up front. The destroyed one is passed over, the other two come
    // out in order, and the third request creates made[3].
    Destroy(made[0]);
    EXPECT_EQ(pool.GetObjectFromPool(), made[1]);
    EXPECT_EQ(pool.GetObjectFromPool(), made[2]);
    pool.GetObjectFromPool();
    ASSERT_EQ(made.size(), 4u);

    // One item is destroyed a frame before the return and one in the same frame. Neither may go
    // back, so only made[3] is counted.
    Destroy(made[1]);
    Step();
    Destroy(made[2]);
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_FALSE(made[3]->isVisible());
    EXPECT_EQ(pool.GetObjectFromPool(), made[3]);

    pool.CreatePoolObjects(1);
    // This destroys items that are handed out, such as made[3], as well as those waiting in the
    // pool. Afterwards the pool gives null and accepts a null return, which throws while the pool
    // is in use.
    pool.DestroyPool();
    Step();
    EXPECT_FALSE(made[3] || made[4]);
    EXPECT_EQ(pool.GetObjectFromPool(), nullptr);
    pool.ReturnToPool(nullptr);
}

TEST_F(UtilTest, APoolReportsFailedCreationAndAMissingItem) {
    log.ExpectError("Tried to create a pool object, but creation failed! SceneObject");
    log.ExpectError("Tried to return a null object to the pool!");
    // Both attempts to fill the pool fail and are logged one by one, but the constructor still
    // finishes.
    SimpleObjectPool<SceneObject> pool({&owner, [] { return nullptr; }}, 2);
    EXPECT_EQ(log.Count("SimpleObjectPool.CreatePoolObjects"), 2);
    EXPECT_EQ(pool.GetObjectFromPool(), nullptr);
    EXPECT_THROW(pool.ReturnToPool(nullptr), std::invalid_argument);
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "UtilTests.moc"
