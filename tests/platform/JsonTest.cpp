/*
 * Checks how C++ values are read from JSON text and written back, largely by comparing a rewritten
 * text with the original. The sample types list their members in one function that serves both
 * directions, so member order there is also the order of the output. Other cases cover polymorphic
 * objects, error messages with their paths, reading that passes over bad values, and the ordered
 * map behind keyed members. Free-form documents are tested separately, because they keep numbers
 * as they were spelled.
 */
#include "platform/json/Json.h"
#include "platform/core/Time.h"
#include "platform/dates/SimpleDate.h"
#include "support/platform/PlatformTest.h"

#include <QTimeZone>

#include <cstring>
#include <limits>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The values are 0 and 1, so the tests can also name them by number and use 7 as a value without a
// name.
enum class Trick { Stack, Roll };
TUMBO_ENUM_NAMES(Trick, Stack, Roll)

struct Session {
    Date day;
    float playTime = 1;

    // Reading and writing both go through this function; a member left out here would be neither
    // read nor written.
    void Describe(JsonFields& f) {
        f("Date", day);
        f("PlayTime", playTime);
    }
};

// Many defaults differ from zero or empty, so a test can tell a member that kept its default from
// one that was reset.
struct Profile {
    std::optional<QString> name = "Ada";
    DateTime born;
    quint8 level = 1;
    Trick favorite = Trick::Roll;
    std::vector<std::shared_ptr<Session>> sessions;
    OrderedMap<Trick, int> counts;
    std::optional<OrderedMap<int, bool>> played;
    std::shared_ptr<Session> current = std::make_shared<Session>();
    QUuid id;

    void Describe(JsonFields& f) {
        f("Name", name);
        f("Born", born);
        f("Level", level);
        f("Favorite", favorite);
        f("Sessions", sessions);
        f("Counts", counts);
        f("Played", played);
        f("Current", current);
        f("Id", id);
        // The value is written, but whatever a document says for it is ignored: a Cap of 1 is
        // written back as 999.
        f.ReadOnly("Cap", 999);
    }
};

struct Condition {
    // Objects are owned through pointers to this base, so the destructor has to be virtual.
    virtual ~Condition() = default;
    virtual void Describe(JsonFields&) {}
    static const JsonTypeTable<Condition>& JsonTypes();
};

struct ScoreCondition : Condition {
    int score = 0;
    void Describe(JsonFields& f) override { f("Score", score); }
};

const JsonTypeTable<Condition>& Condition::JsonTypes() {
    // The table is built on the first call and shared from then on. A class that is not added to
    // it cannot be created from a document.
    static const auto kTypes = [] {
        JsonTypeTable<Condition> types;
        types.Add<ScoreCondition>("Quor.Tumbo.ScoreCondition");
        return types;
    }();
    return kTypes;
}

class Sealed {
public:
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }

private:
    int _count = 0;
};

// A class that hides its fields can be described from outside: the current value is passed in for
// writing, and the setter is called with the value read.
void DescribeJson(JsonFields& f, Sealed& sealed) {
    f.Property("count", sealed.Count(), [&](int count) { sealed.SetCount(count); });
}

template <class T>
std::string Rewritten(const QByteArray& text) {
    // Reads the text as a T and writes that again, so a result equal to the input shows that
    // nothing was lost or reordered.
    return ToJsonText(FromJsonText<T>(text)).toStdString();
}

using JsonTest = PlatformTest;

TEST_F(JsonTest, WritesWhatItReadInTheStatedOrder) {
    // The text holds edge values: 255 is the largest level, 7 has no name and stays a number, and
    // Roll comes before Stack although its value is larger. An unset date is 0, and a whole float
    // keeps its decimal point.
    const char* text = R"({"Name":null,"Born":1497528000000,"Level":255,"Favorite":7,)"
                       R"("Sessions":[{"Date":20170503,"PlayTime":0.8}],"Counts":{"Roll":2,"Stack":1},)"
                       R"("Played":{"36":true,"-14":false},"Current":{"Date":0,"PlayTime":0.0},)"
                       R"("Id":"0f8fad5b-d9cb-469f-a165-70867728950e","Cap":999})";
    EXPECT_EQ(Rewritten<Profile>(text), text);
    EXPECT_EQ(Rewritten<Sealed>(R"({"count":3})"), R"({"count":3})");
}

// Names are kept by their address: one whose buffer holds another since, or one that is not Latin-1, reads as it is.
TEST_F(JsonTest, WritesEachMembersNameAsItReadsNow) {
    char name[] = "first";
    const auto written = [&] {
        JsonFields fields;
        int value = 1;
        fields(name, value);
        fields("café", value);
        return fields.TakeWritten().ToText().toStdString();
    };
    EXPECT_EQ(written(), R"({"first":1,"café":1})");
    // The new name has the same length and address as the old one, so a cache that trusted the
    // address alone would still write "first".
    std::strcpy(name, "other");
    EXPECT_EQ(written(), R"({"other":1,"café":1})");
}

TEST_F(JsonTest, KeepsDefaultsForMissingAndNullMembersAndSkipsUnknownOnes) {
    // A null leaves the default alone, a null list entry is dropped, and unknown members are
    // skipped along with what they contain. The result therefore equals an untouched profile.
    EXPECT_EQ(Rewritten<Profile>(R"({"$type":"Other","Born":null,"Level":null,"Sessions":[null],"Counts":null,)"
                                 R"("Current":null,"Cap":1,"Extra":[{}]})"),
              ToJsonText(Profile()).toStdString());
}

TEST_F(JsonTest, ReadsTheOtherSpellings) {
    // The text begins with a byte order mark, which must be skipped. Whole numbers may be written
    // as 3.0, enumeration names match in any case, and a map key may be the number of a value.
    const auto profile = FromJsonText<Profile>(
        "\xEF\xBB\xBF"
        R"({"Born":"2017-06-15T12:00:00Z","Level":3.0,"Favorite":"sTACK","Counts":{"roll":1,"0":2},)"
        R"("Sessions":[{"Date":20170631,"PlayTime":2},{"Date":"2017-05-03T23:00:00"}]})");
    EXPECT_EQ(profile.born, DateTime(2017, 6, 15, 12, 0, 0));
    EXPECT_EQ(profile.level, 3);
    EXPECT_EQ(profile.favorite, Trick::Stack);
    EXPECT_EQ(profile.counts, (OrderedMap<Trick, int>{{Trick::Roll, 1}, {Trick::Stack, 2}}));
    // June has 30 days, so 20170631 rolls over to the first of July.
    EXPECT_EQ(profile.sessions.at(0)->day, Date(2017, 7, 1));
    EXPECT_EQ(profile.sessions.at(1)->day, Date(2017, 5, 3));
    EXPECT_EQ(FromJsonText<SimpleDate>(R"({"Day":3,"Month":5,"Year":2017})").ToString(), "5/3/2017");
}

TEST_F(JsonTest, FailsTheWholeReadAndSaysWhere) {
    // Each text is paired with a part of its message. The 100,000 brackets must end in an error
    // and not exhaust the stack, and 1e39 is valid JSON but too large for a float. Paths join
    // member names and list positions with slashes, counting from zero.
    const std::pair<QByteArray, std::string> cases[] = {
        {"", "no value"},
        {"null", "no value"},
        {"[]", "Expected an object"},
        {R"({"Name":"Ada)", "not valid JSON"},
        {"{} {}", "not valid JSON"},
        {QByteArray(100'000, '['), "nested too deeply"},
        {R"({"Name":5})", "(at Name)"},
        {R"({"Level":256})", "out of range (at Level)"},
        {R"({"Level":-1})", "out of range"},
        {R"({"Level":1.5})", "Expected an integer"},
        {R"({"Favorite":"Fly"})", "No member is called Fly"},
        {R"({"Played":{"x":true}})", "(at Played)"},
        {R"({"Id":"7"})", "not a GUID"},
        {R"({"Current":{"PlayTime":1e39}})", "out of range"},
        {R"({"Born":true})", "Error Reading DateTime: Encountered token Boolean"},
        {R"({"Sessions":[{},{"Date":1.5}]})", "Error Reading Date: Encountered token Float (at Sessions/1/Date)"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJsonText<Profile>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST_F(JsonTest, ALeniencyGivesUpNoMoreThanTheValuesThatCannotBeRead) {
    const QByteArray text = R"({"Name":5,"Level":3,"Sessions":[{"Date":1.5,"PlayTime":2}],)"
                            R"("Counts":{"Stack":1,"Fly":2,"Roll":"x"},"Id":"7"})";
    EXPECT_THROW(FromJsonText<Profile>(text), JsonError) << "without one, the read fails whole";
    Profile profile;
    QStringList passed;
    {
        // Leniency lasts as long as this object, and reads in its scope use it without being
        // handed it. The passed errors are copied out before it goes, and afterwards no leniency
        // is current.
        const JsonLeniency leniency;
        ReadJson(JsonValue::Parse(text), profile);
        passed = leniency.Passed();
    }
    EXPECT_EQ(profile.name, "Ada");
    EXPECT_EQ(profile.level, 3);
    ASSERT_EQ(profile.sessions.size(), 1U);
    // The session with the unreadable date is kept, along with its readable play time.
    EXPECT_EQ(profile.sessions[0]->playTime, 2);
    // Fly is dropped for its key and Roll for its value, which leaves Stack as the one entry.
    EXPECT_EQ(profile.counts, (OrderedMap<Trick, int>{{Trick::Stack, 1}}));
    EXPECT_TRUE(profile.id.isNull());
    EXPECT_EQ(passed.join('\n').toStdString(), "Name: Expected a text but encountered token Integer\n"
                                               "Sessions/0/Date: Error Reading Date: Encountered token Float\n"
                                               "Counts/Fly: No member is called Fly\n"
                                               "Counts/Roll: Expected an integer but encountered token String\n"
                                               "Id: The text is not a GUID");
    EXPECT_EQ(JsonLeniency::Current(), nullptr);
}

/// A key that counts how often it is compared.
struct CountedKey {
    int value = 0;
    // The counter is shared by all keys, so it also catches comparisons made between copies inside
    // the map.
    static inline long comparisons = 0;
    friend bool operator<(const CountedKey& a, const CountedKey& b) { return ++comparisons, a.value < b.value; }
    friend bool operator==(const CountedKey& a, const CountedKey& b) { return ++comparisons, a.value == b.value; }
};

TEST_F(JsonTest, AMapOfManyEntriesIsFilledAndSearchedInNLogN) {
    constexpr int kEntries = 50'000;
    // 2 to the power of 16 is 65,536, the first power of two above 50,000.
    constexpr long kLog = 16; // of the entries, in base 2
    OrderedMap<CountedKey, int> map;
    // 7919 shares no factor with 50,000, so the products modulo 50,000 give each key once, in
    // scattered order. Key 0 comes first and 7919 second.
    for (int index = 0; index < kEntries; ++index)
        map.insert_or_assign({index * 7919 % kEntries}, index);
    for (int index = 0; index < kEntries; ++index)
        map[{index}] += 1;
    // The limit is 3.2 million comparisons for 100,000 operations, about 32 apiece. Scanning the
    // entries would take over a billion.
    EXPECT_LT(CountedKey::comparisons, 4 * kEntries * kLog);
    EXPECT_EQ(map.size(), std::size_t(kEntries));
    EXPECT_EQ(map.begin()[1].first.value, 7919) << "the entries keep their order";
    // The key was stored with index 1 and then raised by one.
    EXPECT_EQ(map.at({7919}), 2);
    // Key 0 is the first entry, so removing it moves all the others up by one place, and lookups
    // must follow.
    map.erase(CountedKey{0});
    EXPECT_EQ(map.at({7919}), 2) << "and their index after an erase";
    EXPECT_FALSE(map.contains({0}));
}

TEST_F(JsonTest, NumbersAndTextsSurviveExactly) {
    // These include negative zero, the largest float and the smallest positive one. NaN and the
    // infinities have no JSON number and are written as text.
    const char* floats = R"([1.0,0.8,-0.0,0.00001,16777216.0,3.4028235e+38,1.0e-45,"NaN","-Infinity"])";
    EXPECT_EQ(Rewritten<std::vector<float>>(floats), floats);
    // The numbers are the lowest signed and the highest unsigned 64-bit integers, which a double
    // could not hold exactly together with their neighbours.
    const char* mixed = R"({"z":[-9223372036854775808,18446744073709551615,0.1],"a":"\"é\\\n\u0001😀","":{}})";
    EXPECT_EQ(Rewritten<JsonValue>(mixed), mixed);
    // Passed through as a document, any number keeps its digits, so that a rewrite never changes it or grows it.
    const char* asWritten = R"([1e5,1E+05,2.50,-0.0e0,123456789012345678901234567890,0.1])";
    EXPECT_EQ(Rewritten<JsonValue>(asWritten), asWritten);
    // Equality looks at the value and not at the spelling, and an exponent does not stop a whole
    // number from being read as an integer.
    EXPECT_EQ(JsonValue::Parse("1e5"), JsonValue(100000.0));
    EXPECT_EQ(JsonValue::Parse("1e5").AsInt64(), 100000);
    EXPECT_EQ(FromJsonText<std::vector<float>>("[2.50,1e5]"), (std::vector<float>{2.5f, 1e5f}));
}

TEST_F(JsonTest, NeverSetIsTheSameInEveryZone) {
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        Time::SetZone(QTimeZone(zone));
        EXPECT_EQ(ToJsonText(DateTime()), "-62135596800000");
        EXPECT_FALSE(FromJsonText<DateTime>("-62135596800000").IsSet());
        // This is 8 hours, or 28,800,000 milliseconds, after the value above: midnight of year 1
        // at an offset of -8 hours. It must count as unset in both zones.
        EXPECT_FALSE(FromJsonText<DateTime>("-62135568000000").IsSet());
    }
    // The loop leaves the zone at Tokyo, so 21:00 here is 12:00 in UTC.
    const DateTime eveningInTokyo(2017, 6, 15, 21, 0, 0);
    EXPECT_EQ(ToJsonText(eveningInTokyo), "1497528000000");
    EXPECT_EQ(ToJsonDateText(eveningInTokyo).ToText(), R"("\/Date(1497528000000+0900)\/")");
}

TEST_F(JsonTest, MakesOnlyTheClassesOfTheTable) {
    using Conditions = std::vector<std::unique_ptr<Condition>>;
    // The entry without a type becomes a plain base object and is written without one again.
    const char* text = R"([{"$type":"Quor.Tumbo.ScoreCondition, Assembly-Script","Score":4},{}])";
    EXPECT_EQ(Rewritten<Conditions>(text), text);
    EXPECT_THROW(FromJsonText<Conditions>(R"([{"$type":"Quor.Tumbo.Profile, Assembly-Script"}])"), JsonError);
    // The part after the comma has to match as well; a known class name alone is not enough.
    EXPECT_THROW(FromJsonText<Conditions>(R"([{"$type":"Quor.Tumbo.ScoreCondition, Other"}])"), JsonError);
}

TEST_F(JsonTest, EditsAndIndentsAFreeFormDocument) {
    JsonValue document = JsonValue::Parse(R"({"b":1,"a":{"id":"7"}})");
    EXPECT_EQ(document["a"]["id"].AsString(), "7");
    // Looking up a missing member gives null, on which further lookups are allowed.
    EXPECT_TRUE(document["b"]["missing"]["deeper"].IsNull());

    // Replacing a member keeps its place, so "b" stays ahead of "a", while the new "c" goes to the
    // end.
    document.Set("b", JsonValue::Array{true, 2});
    document.Set("a", JsonValue::Object{});
    document.Set("c", "new");
    EXPECT_EQ(document.ToText(JsonStyle::Indented),
              "{\n  \"b\": [\n    true,\n    2\n  ],\n  \"a\": {},\n  \"c\": \"new\"\n}");
}

} // namespace
} // namespace Quor::Tumbo::Testing
