/*
 * Decides whether the conditions attached to a news entry are met. DeterminantFacts::Current
 * gathers what is known about the player, the app and the device, and each condition's Holds
 * judges those facts without looking anything up itself. JsonTypes maps the type names in the
 * document to the classes, and each Describe names the fields to read. Where a condition can't be
 * judged, the answer is false.
 */
#include "hub/whatsnew/Determinants.h"

#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "engine/native/TumboBinding.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/core/Lum.h"
#include "platform/phone/Phone.h"

namespace Quor::Tumbo {
namespace {

// Measured back from the start of today, so the result can be a fraction or negative: noon
// yesterday gives 0.5, and six this evening gives -0.75.
double DaysSince(DateTime from, const DeterminantFacts& facts) {
    return (facts.startOfToday - from).TotalDays();
}

} // namespace

DeterminantFacts DeterminantFacts::Current() {
    // The stored launch count is raised by one to take in the launch now running. The Android
    // level is passed as a function, so the native call is made only if a condition gets as far as
    // comparing it.
    const SegmentationData& segments = SegmentationService::Instance().Facts();
    return {.birthdate = segments.PlayerBirthdate,
            .installDate = segments.InstallDate,
            .startOfToday = DateTime::Today(),
            .lastAppVersionLaunched = segments.LastAppVersionLaunched.value_or(QString()),
            .numLaunchesOfCurrentVersion = segments.NumLaunchesForCurrentAppVersion + 1,
            .hadInternetOnLaunch = segments.HadInternetOnLaunch,
            .isEmailCollected = DataPersistenceManager::Instance().Profile().IsEmailCollected,
            .currentLocale = WhatsNewModalManager::CurrentLocale(),
            .isAndroid = Phone::Instance().Device().IsAndroid(),
            .androidSdkLevel = [] { return TumboBinding::GetAndroidSDKVersion(); }};
}

const JsonTypeTable<Determinant>& Determinant::JsonTypes() {
    // Built on the first call and shared from then on. The names are matched against the
    // document's text, so renaming a C++ class must not change its string here.
    static const JsonTypeTable<Determinant> kTypes = [] {
        JsonTypeTable<Determinant> types;
        types.Add<Determinant>("Tumbo.WhatsNew.Determinant");
        types.Add<DeterminantAge>("Tumbo.WhatsNew.DeterminantAge");
        types.Add<DeterminantAppVersion>("Tumbo.WhatsNew.DeterminantAppVersion");
        types.Add<DeterminantConnectivity>("Tumbo.WhatsNew.DeterminantConnectivity");
        types.Add<DeterminantEmailCollection>("Tumbo.WhatsNew.DeterminantEmailCollection");
        types.Add<DeterminantLanguage>("Tumbo.WhatsNew.DeterminantLanguage");
        types.Add<DeterminantNumLaunches>("Tumbo.WhatsNew.DeterminantNumLaunches");
        types.Add<DeterminantOS>("Tumbo.WhatsNew.DeterminantOS");
        types.Add<DeterminantTimeSinceFirstBoot>("Tumbo.WhatsNew.DeterminantTimeSinceFirstBoot");
        return types;
    }();
    return kTypes;
}

// The base class is in the type table too, so an entry may name it directly; such a condition
// never holds.
bool Determinant::Holds(const DeterminantFacts&) const {
    return false;
}

// Both directions include the limit: 30 days against a limit of 30 holds for LowerThan and for
// BiggerThan. The last return catches a value that is neither of the two.
bool ComparingDeterminant::CompareDays(double days, double limit) const {
    switch (ComparisonMethod) {
    case DeterminantComparisonMethod::LowerThan:
        return days <= limit;
    case DeterminantComparisonMethod::BiggerThan:
        return days >= limit;
    }
    return false;
}

bool DeterminantAge::Holds(const DeterminantFacts& facts) const {
    // The whole years, in whole days as the segmentation counts them: 13 years are 4748 days.
    return CompareDays(DaysSince(facts.birthdate, facts), SegmentationService::YearsToDays(int(AgeToCompare)));
}

void DeterminantAge::Describe(JsonFields& f) {
    f("ComparisonMethod", ComparisonMethod);
    f("AgeToCompare", AgeToCompare);
}

bool DeterminantAppVersion::Holds(const DeterminantFacts& facts) const {
    // Compares the text exactly, with no sense of version order: "1.2" and "1.2.0" are different.
    return facts.lastAppVersionLaunched == AppVersionToCompare;
}

void DeterminantAppVersion::Describe(JsonFields& f) {
    f("ComparisonMethod", ComparisonMethod);
    f("AppVersionToCompare", AppVersionToCompare);
}

bool DeterminantLanguage::Holds(const DeterminantFacts& facts) const {
    // An entry without a list holds for no locale. Case counts, so "en-us" does not match "en-US".
    return AcceptedLocals && AcceptedLocals->contains(facts.currentLocale, Qt::CaseSensitive);
}

void DeterminantLanguage::Describe(JsonFields& f) {
    f("AcceptedLocals", AcceptedLocals);
}

bool DeterminantNumLaunches::Holds(const DeterminantFacts& facts) const {
    // Unlike CompareDays, the two directions exclude each other here: a third launch against 3
    // fails LowerThan and holds for BiggerThan.
    switch (ComparisonMethod) {
    case DeterminantComparisonMethod::LowerThan:
        return facts.numLaunchesOfCurrentVersion < NumLaunchesToCompare;
    case DeterminantComparisonMethod::BiggerThan:
        return facts.numLaunchesOfCurrentVersion >= NumLaunchesToCompare;
    }
    return false;
}

void DeterminantNumLaunches::Describe(JsonFields& f) {
    f("ComparisonMethod", ComparisonMethod);
    f("NumLaunchesToCompare", NumLaunchesToCompare);
}

bool DeterminantOS::Holds(const DeterminantFacts& facts) const {
    if (Platform != DevicePlatform::Android || !facts.isAndroid)
        return false;
    // The wildcard is answered before the number is parsed, so it needs no SDK level.
    if (OSVersion == "*")
        return true;
    bool isNumber = false;
    // The text must be a whole number: "8.0" is logged and fails.
    const int version = OSVersion.toInt(&isNumber);
    if (!isNumber) {
        Lum::Error("WhatsNewModalManager.DeterminantCheckOS.Error",
                   "Invalid Android version format - must be integer or *, was " + OSVersion);
        return false;
    }
    // This is equality and not a minimum: "26" holds at SDK level 26 but not at 27. If no function
    // was supplied, the condition fails.
    return facts.androidSdkLevel && version == facts.androidSdkLevel();
}

void DeterminantOS::Describe(JsonFields& f) {
    f("Platform", Platform);
    f("OSVersion", OSVersion);
}

bool DeterminantTimeSinceFirstBoot::Holds(const DeterminantFacts& facts) const {
    // An install at noon two days ago counts as 1.5 days, so BiggerThan with 2 does not hold until
    // tomorrow, when it is 2.5.
    return CompareDays(DaysSince(facts.installDate, facts), TimeSinceFirstBoot);
}

void DeterminantTimeSinceFirstBoot::Describe(JsonFields& f) {
    f("ComparisonMethod", ComparisonMethod);
    f("TimeSinceFirstBoot", TimeSinceFirstBoot);
}

} // namespace Quor::Tumbo
