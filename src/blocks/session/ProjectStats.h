#pragma once

#include "platform/json/OrderedMap.h"
#include "platform/text/EnumNames.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace Quor::Tumbo {

struct BlockyardProject;

/// Counts a project's blocks by opcode, and reports the counts once they have changed since the last report.
class ProjectStats {
public:
    enum class EventCategory { updated_user_project, loaded_from_file };
    friend TUMBO_ENUM_NAMES(EventCategory, updated_user_project, loaded_from_file)

        /// A null text is logged and counts nothing.
        void Update(const BlockyardProject& project, const std::optional<QString>& projectJSON);
    void PostPendingChanges(EventCategory category);

    /// How often `search` occurs in `contents`, overlaps counted.
    static int CountStringOccurences(const QString& contents, const QString& search);

    bool HasPendingChanges() const { return _hasPendingChanges; }

private:
    using OpCodeCounts = OrderedMap<QString, int>; // Reported in the order first met.

    static OpCodeCounts CountOpCodes(const QString& projectJSON);
    bool SameCounts(const std::optional<OpCodeCounts>& counts) const;

    QUuid _projectUUID;
    std::optional<OpCodeCounts> _blockOpCodeCounts;
    bool _hasPendingChanges = false;
    bool _isVertical = false;
};

} // namespace Quor::Tumbo
