/*
 * Counts the opcodes in a project's JSON text and holds the result until it is posted as analytics
 * events. Update replaces the stored counts and raises a pending flag when the project, its
 * orientation or the counts differ from what was stored. PostPendingChanges sends the events and
 * lowers the flag, so several updates between two posts yield one report, of the newest counts.
 */
#include "blocks/session/ProjectStats.h"

#include "data/records/BlockyardProject.h"
#include "platform/core/Lum.h"
#include "platform/text/LumUtil.h"

namespace Quor::Tumbo {

void ProjectStats::Update(const BlockyardProject& project, const std::optional<QString>& projectJSON) {
    if (!projectJSON) {
        Lum::Error("Blockyard.ProjectStats.Update.NullProjectJson", "");
        return;
    }
    // The new counts are compared with the stored ones before they replace them further down;
    // after the move there would be nothing left to compare.
    std::optional<OpCodeCounts> counts = CountOpCodes(*projectJSON);
    if (project.ProjectUUID != _projectUUID || project.IsVertical != _isVertical)
        _hasPendingChanges = true;
    else if (!SameCounts(counts))
        _hasPendingChanges = true;
    _blockOpCodeCounts = std::move(counts);
    _projectUUID = project.ProjectUUID;
    _isVertical = project.IsVertical;
}

bool ProjectStats::SameCounts(const std::optional<OpCodeCounts>& counts) const {
    if (!_blockOpCodeCounts || !counts)
        return !_blockOpCodeCounts && !counts;
    // With equal sizes, finding each stored opcode in the other map with the same count proves the
    // maps equal, whatever their order. {a:2, b:1} against {a:2, c:1} passes this check but fails
    // at b.
    if (_blockOpCodeCounts->size() != counts->size())
        return false;
    for (const auto& [opcode, count] : *_blockOpCodeCounts) {
        if (count == 0)
            Lum::Error("Blockyard.ProjectStats.ZeroBlockOpCodeCount",
                       "If a key is present it should have at least 1 entry");
        const auto found = counts->find(opcode);
        if (found == counts->end() || found->second != count)
            return false;
    }
    return true;
}

// Scans the text without parsing the JSON. In `"opcode":"a"` the key is at 0 and eight characters
// long, the value's quotes are at 9 and 11, so "a" is counted and the scan goes on from 12.
ProjectStats::OpCodeCounts ProjectStats::CountOpCodes(const QString& projectJSON) {
    static const QString kOpCode = QStringLiteral("\"opcode\"");
    OpCodeCounts counts;
    qsizetype from = 0;
    while (true) {
        const qsizetype key = projectJSON.indexOf(kOpCode, from);
        if (key < 0)
            break;
        const qsizetype open = projectJSON.indexOf(u'"', key + kOpCode.size());
        if (open < 0)
            break;
        const qsizetype close = projectJSON.indexOf(u'"', open + 1);
        if (close < 0)
            break;
        // An empty value is not counted, so no empty opcode gets into the map.
        if (close > open + 1)
            ++counts[projectJSON.mid(open + 1, close - open - 1)];
        from = close + 1;
    }
    return counts;
}

void ProjectStats::PostPendingChanges(EventCategory category) {
    if (!_hasPendingChanges)
        return;
    // Lowered before the counts are checked, so missing counts are logged once and not on each
    // later call.
    _hasPendingChanges = false;
    if (!_blockOpCodeCounts) {
        Lum::Error("Blockyard.PostPendingChanges.NullBlockOpCodeCounts", "");
        return;
    }
    const QString prefix =
        QString("robot.blockyard.%1.%2").arg(_isVertical ? "vertical" : "horizontal", EnumName(category));
    int total = 0;
    // Counts of {a:2, b:1} send one event for a with 2, one for b with 1, and then the total 3
    // with the 2 distinct opcodes as extra data.
    for (const auto& [opcode, count] : *_blockOpCodeCounts) {
        Lum::Event(prefix + ".block", opcode, LumUtil::FormatExtraData(QString::number(count)));
        total += count;
    }
    Lum::Event(prefix + ".blocks", QString::number(total),
               LumUtil::FormatExtraData(QString::number(_blockOpCodeCounts->size())));
}

int ProjectStats::CountStringOccurences(const QString& contents, const QString& search) {
    if (search.isEmpty())
        return 0;
    int count = 0;
    // Moving on by one character and not by the length of the search is what counts overlaps: "aa"
    // is found twice in "aaa".
    for (qsizetype at = contents.indexOf(search); at >= 0; at = contents.indexOf(search, at + 1))
        ++count;
    return count;
}

} // namespace Quor::Tumbo
