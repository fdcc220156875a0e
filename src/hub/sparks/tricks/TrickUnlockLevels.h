#pragma once

#include "data/unlocks/UnlockableInfo.h"

#include <QByteArray>

#include <vector>

namespace Quor::Tumbo {

class JsonFields;

/// The needs levels at which the engine unlocks the tricks, as its own configuration file has them.
class TrickUnlockLevels {
public:
    struct TricksNeedLevelRewardConfig {
        QString rewardType;
        QString data;
        void Describe(JsonFields& f);
    };
    struct TricksNeedLevelConfig {
        std::vector<TricksNeedLevelRewardConfig> rewards;
        void Describe(JsonFields& f);
    };
    struct TricksUnlockLevelConfig {
        std::vector<TricksNeedLevelConfig> unlockLevels;
        void Describe(JsonFields& f);
    };

    /// The engine's file: five lines of its own come before the JSON. Unreadable, it gives no levels.
    static std::vector<TricksNeedLevelConfig> Parse(const QByteArray& file);
    /// Read from the extracted resources the first time that a tricks page asks, and kept for the run.
    static const std::vector<TricksNeedLevelConfig>& NeedsConfigLevels();

    /// The first level whose rewards unlock the trick, or -1.
    static int GetTrickUnlockIndex(const UnlockableInfo& info);
};

/// Orders tricks by the level that unlocks them, those without one first; then by their titles.
struct TricksLockedOrderComparer {
    bool operator()(const UnlockableInfoPtr& left, const UnlockableInfoPtr& right) const {
        return Compare(*left, *right) < 0;
    }
    static int Compare(const UnlockableInfo& left, const UnlockableInfo& right);
};

} // namespace Quor::Tumbo
