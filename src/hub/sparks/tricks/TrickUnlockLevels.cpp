/*
 * Turns the engine's needs level configuration into a list of levels and uses a trick's place in
 * that list to order the locked tricks. NeedsConfigLevels loads the file and has Parse cut and
 * decode it; GetTrickUnlockIndex searches the kept list on every call, so one comparison of two
 * tricks makes two searches. A failure to read or decode is logged and leaves an empty list. Every
 * trick then has the index -1, and the order falls back to SortOrder and title.
 */
#include "hub/sparks/tricks/TrickUnlockLevels.h"

#include "engine/assets/PlatformUtil.h"
#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/text/Culture.h"

#include <QRegularExpression>

namespace Quor::Tumbo {
namespace {

constexpr int kHeaderLines = 5;
constexpr const char* kConfigFile = "/tumbo_resources/config/engine/needs_level_config.json";

// An empty optional means not read yet, an empty vector means read without result. A failed load
// is therefore kept as well, and is not tried again on the next call.
struct Cache {
    std::optional<std::vector<TrickUnlockLevels::TricksNeedLevelConfig>> levels;
};

} // namespace

void TrickUnlockLevels::TricksNeedLevelRewardConfig::Describe(JsonFields& f) {
    f("rewardType", rewardType);
    f("data", data);
}

void TrickUnlockLevels::TricksNeedLevelConfig::Describe(JsonFields& f) {
    f("rewards", rewards);
}

void TrickUnlockLevels::TricksUnlockLevelConfig::Describe(JsonFields& f) {
    f("unlockLevels", unlockLevels);
}

std::vector<TrickUnlockLevels::TricksNeedLevelConfig> TrickUnlockLevels::Parse(const QByteArray& file) {
    // The pair of carriage return and line feed stands first in the pattern so that it counts as
    // one break. Taken as two, it would add empty lines and the cut at kHeaderLines would fall
    // inside the header.
    QStringList lines = QString::fromUtf8(file).split(QRegularExpression("\r\n|\r|\n"));
    if (lines.size() <= kHeaderLines) {
        Lum::Error("TricksView.LoadNeedsLevelConfig", "The needs level configuration has no levels");
        return {};
    }
    lines.remove(0, kHeaderLines);
    try {
        return FromJsonText<TricksUnlockLevelConfig>(lines.join('\n').toUtf8()).unlockLevels;
    } catch (const JsonError& error) {
        Lum::Error("TricksView.LoadNeedsLevelConfig",
                   "Could not read the needs level configuration: " + error.Reason());
        return {};
    }
}

const std::vector<TrickUnlockLevels::TricksNeedLevelConfig>& TrickUnlockLevels::NeedsConfigLevels() {
    std::optional<std::vector<TricksNeedLevelConfig>>& levels = Runtime::Service<Cache>().levels;
    if (!levels) {
        const QString path = PlatformUtil::GetResourcesBaseFolder() + kConfigFile;
        const std::optional<QByteArray> file = TryReadDataFile(path);
        if (!file)
            Lum::Error("TricksView.LoadNeedsLevelConfig", "There is no needs level configuration at " + path);
        levels = file ? Parse(*file) : std::vector<TricksNeedLevelConfig>();
    }
    return *levels;
}

int TrickUnlockLevels::GetTrickUnlockIndex(const UnlockableInfo& info) {
    const std::vector<TricksNeedLevelConfig>& levels = NeedsConfigLevels();
    const QString name = info.LumName();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (const TricksNeedLevelRewardConfig& reward : levels[level].rewards) {
            if (reward.rewardType == "Unlock" && reward.data == name)
                return int(level);
        }
    }
    return -1;
}

int TricksLockedOrderComparer::Compare(const UnlockableInfo& left, const UnlockableInfo& right) {
    const int leftLevel = TrickUnlockLevels::GetTrickUnlockIndex(left);
    const int rightLevel = TrickUnlockLevels::GetTrickUnlockIndex(right);
    // Two unlisted tricks both have -1, so SortOrder decides: 10 against 20 gives -10 and the left
    // one comes first. If one is unlisted and the other has index 3, the next test gives -1 - 3 =
    // -4, which puts the unlisted one ahead.
    if (leftLevel == -1 && rightLevel == -1 && left.SortOrder != right.SortOrder)
        return left.SortOrder - right.SortOrder;
    if (leftLevel != rightLevel)
        return leftLevel - rightLevel;
    return Culture::Current().Compare(Localization::Get(left.TitleKey), Localization::Get(right.TitleKey));
}

} // namespace Quor::Tumbo
