#pragma once

#include "platform/dates/DateTime.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

/// What the conditions of a news entry may ask about the player and the phone.
struct DeterminantFacts {
    DateTime birthdate;
    DateTime installDate;
    /// The start of the system's date today, not of the app's day.
    DateTime startOfToday;
    QString lastAppVersionLaunched;
    /// Of the current version, its first included.
    int numLaunchesOfCurrentVersion = 0;
    bool hadInternetOnLaunch = false;
    bool isEmailCollected = false;
    QString currentLocale;
    bool isAndroid = true;
    /// Asked only when a condition needs it.
    std::function<int()> androidSdkLevel;

    /// As the save data, the engine and the phone have them now.
    static DeterminantFacts Current();
};

enum class DeterminantComparisonMethod { LowerThan, BiggerThan };
TUMBO_ENUM_NAMES(DeterminantComparisonMethod, LowerThan, BiggerThan)

enum class DevicePlatform { Android, iOS };
TUMBO_ENUM_NAMES(DevicePlatform, Android, iOS)

/// One condition of a news entry; the entry is shown only while all of its conditions hold. The plain one never does.
struct Determinant {
    virtual ~Determinant() = default;
    virtual bool Holds(const DeterminantFacts& facts) const;
    /// For the log.
    virtual QString Name() const { return "Determinant"; }
    virtual void Describe(JsonFields&) {}

    static const JsonTypeTable<Determinant>& JsonTypes();
};

/// A comparing condition whose method is not one of the two is false.
struct ComparingDeterminant : Determinant {
    DeterminantComparisonMethod ComparisonMethod = DeterminantComparisonMethod::LowerThan;

protected:
    /// `LowerThan` holds at or under the limit, `BiggerThan` at or over it.
    bool CompareDays(double days, double limit) const;
};

struct DeterminantAge : ComparingDeterminant {
    float AgeToCompare = 0;
    bool Holds(const DeterminantFacts& facts) const override;
    QString Name() const override { return "DeterminantAge"; }
    void Describe(JsonFields& f) override;
};

struct DeterminantAppVersion : ComparingDeterminant {
    QString AppVersionToCompare;
    bool Holds(const DeterminantFacts& facts) const override;
    QString Name() const override { return "DeterminantAppVersion"; }
    void Describe(JsonFields& f) override;
};

struct DeterminantConnectivity : Determinant {
    bool Holds(const DeterminantFacts& facts) const override { return facts.hadInternetOnLaunch; }
    QString Name() const override { return "DeterminantConnectivity"; }
};

/// True while no address has been collected.
struct DeterminantEmailCollection : Determinant {
    bool Holds(const DeterminantFacts& facts) const override { return !facts.isEmailCollected; }
    QString Name() const override { return "DeterminantEmailCollection"; }
};

/// The locale is compared exactly, case included.
struct DeterminantLanguage : Determinant {
    std::optional<QStringList> AcceptedLocals;
    bool Holds(const DeterminantFacts& facts) const override;
    QString Name() const override { return "DeterminantLanguage"; }
    void Describe(JsonFields& f) override;
};

/// `LowerThan` holds under the count, `BiggerThan` from it on.
struct DeterminantNumLaunches : ComparingDeterminant {
    int NumLaunchesToCompare = 0;
    bool Holds(const DeterminantFacts& facts) const override;
    QString Name() const override { return "DeterminantNumLaunches"; }
    void Describe(JsonFields& f) override;
};

/// "*" stands for every Android version; any other text must be the SDK level.
struct DeterminantOS : Determinant {
    DevicePlatform Platform = DevicePlatform::Android;
    QString OSVersion;
    bool Holds(const DeterminantFacts& facts) const override;
    QString Name() const override { return "DeterminantOS"; }
    void Describe(JsonFields& f) override;
};

struct DeterminantTimeSinceFirstBoot : ComparingDeterminant {
    float TimeSinceFirstBoot = 0;
    bool Holds(const DeterminantFacts& facts) const override;
    QString Name() const override { return "DeterminantTimeSinceFirstBoot"; }
    void Describe(JsonFields& f) override;
};

using Determinants = std::vector<std::shared_ptr<Determinant>>;

} // namespace Quor::Tumbo
