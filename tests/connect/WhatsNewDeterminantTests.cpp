// The facts that a news document asks about: as the document says, and an age in whole days.

#include "connect/WhatsNewTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using WhatsNewDeterminants = PlatformTest;

TEST_F(WhatsNewDeterminants, AskTheFactsAsTheDocumentSays) {
    const DateTime today(2030, 6, 15);
    // The facts sit on the borders that the cases ask about: 8 * 365.25 = 2922 days of age, ten
    // days since the installation and three launches of this version.
    DeterminantFacts facts{.birthdate = today - TimeSpan::FromDays(8 * 365.25),
                           .installDate = today - TimeSpan::FromDays(10),
                           .startOfToday = today,
                           .lastAppVersionLaunched = "1.2.0",
                           .numLaunchesOfCurrentVersion = 3,
                           .isEmailCollected = true,
                           .currentLocale = "en_us",
                           .androidSdkLevel = [] { return 29; }};
    struct Case {
        const char* json;
        bool holds;
    };
    // Equality is not treated alike. Three launches count as BiggerThan 3 but not as LowerThan 3,
    // while ten days since the first boot do count as LowerThan 10. An age to compare loses its
    // fraction, so 8.9 asks for 8 years, which 2922 days reach. Languages must match in their case
    // as well, and a null list accepts none. The e-mail question is false here because an address
    // has been collected. A platform may be given by name or by number, and its version is
    // compared with the SDK level, 29, unless it is "*".
    const Case cases[] = {
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": "BiggerThan", "AgeToCompare": 8.9})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": 0, "AgeToCompare": 7})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": 5, "AgeToCompare": 7})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantNumLaunches", "ComparisonMethod": "BiggerThan", "NumLaunchesToCompare": 3})",
         true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantNumLaunches", "ComparisonMethod": "LowerThan", "NumLaunchesToCompare": 3})",
         false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantLanguage", "AcceptedLocals": ["de_de", "en_us"]})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantLanguage", "AcceptedLocals": ["en_US"]})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantLanguage", "AcceptedLocals": null})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAppVersion", "AppVersionToCompare": "1.2.0"})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantTimeSinceFirstBoot", "ComparisonMethod": "LowerThan", "TimeSinceFirstBoot": 10})",
         true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantEmailCollection"})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantConnectivity"})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "Platform": "Android", "OSVersion": "*"})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "Platform": 0, "OSVersion": "29"})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "Platform": "iOS", "OSVersion": "*"})", false},
    };
    // The `$type` in the text chooses which determinant is built, so one loop can ask them all
    // through the common base.
    for (const Case& each : cases)
        EXPECT_EQ(FromJsonText<std::shared_ptr<Determinant>>(each.json)->Holds(facts), each.holds) << each.json;

    // A version that is neither "*" nor a number cannot be compared. It is logged, and the
    // determinant does not hold.
    log.ExpectError("WhatsNewModalManager.DeterminantCheckOS.Error");
    EXPECT_FALSE(
        FromJsonText<std::shared_ptr<Determinant>>(R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "OSVersion": "ten"})")
            ->Holds(facts));
}

TEST_F(WhatsNewDeterminants, AnAgeIsCountedInTheWholeDaysOfItsYears) {
    const DateTime today(2030, 6, 15);
    // Only the two dates matter to an age, so the other facts keep their defaults. The line break
    // inside the text is plain white space to JSON.
    const auto holds = [&](double daysOld, const char* method, double years) {
        const DeterminantFacts facts{.birthdate = today - TimeSpan::FromDays(daysOld), .startOfToday = today};
        const QString json = QString(R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": "%1",
            "AgeToCompare": %2})")
                                 .arg(method)
                                 .arg(years);
        return FromJsonText<std::shared_ptr<Determinant>>(json.toUtf8())->Holds(facts);
    };
    // 13 years are 4748 days, not 4748.25.
    EXPECT_TRUE(holds(4748, "BiggerThan", 13));
    // On the very day both directions hold, as both include equality.
    EXPECT_TRUE(holds(4748, "LowerThan", 13));
    // 13.9 is cut to 13 years before the days are counted, so the limit is again 4748.
    EXPECT_TRUE(holds(4748, "BiggerThan", 13.9));
    // Half a day on either side decides: 4747.5 days are short of 4748, and 4748.5 are past it.
    // The player's own age is therefore not rounded to whole days first.
    EXPECT_FALSE(holds(4747.5, "BiggerThan", 13));
    EXPECT_FALSE(holds(4748.5, "LowerThan", 13));
}

} // namespace
} // namespace Quor::Tumbo::Testing
