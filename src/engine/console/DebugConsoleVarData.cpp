/*
 * Stores an entry's value by its type, derives the kind of line that shows it, and orders entries
 * for display.
 */
#include "engine/console/DebugConsoleVarData.h"

#include "platform/text/Culture.h"

#include <QCollator>

namespace Quor::Tumbo {

DebugConsoleVarData::LineKind DebugConsoleVarData::GetLineKind() const {
    constexpr double kSliderLimit = 10000;
    if (TagType == ConsoleVarUnion::Tag::varFunction)
        return LineKind::Button;
    if (TagType == ConsoleVarUnion::Tag::varBool)
        return LineKind::Checkbox;
    // Both limits are exclusive. Bounds of 0 and 100 give a slider; 0 and 10000, equal bounds, or
    // the default of plus and minus FLT_MAX give a text line.
    const bool isNarrow = MaxValue < kSliderLimit && MinValue > -kSliderLimit;
    const bool hasRange = std::abs(MaxValue - MinValue) > std::numeric_limits<double>::denorm_min();
    return isNarrow && hasRange ? LineKind::Slider : LineKind::Text;
}

void DebugConsoleVarData::SetValue(const ConsoleVarUnion& value) {
    using enum ConsoleVarUnion::Tag;
    // Only the field that belongs to the tag is written and the others keep older values, so
    // readers must go by TagType.
    TagType = value.GetTag();
    switch (TagType) {
    case varDouble:
        ValueAsDouble = value.varDouble();
        break;
    case varUint:
        ValueAsUInt64 = value.varUint();
        break;
    case varInt:
        ValueAsInt64 = value.varInt();
        break;
    case varBool:
        ValueAsUInt64 = value.varBool();
        break;
    case varFunction:
    case INVALID:
        break;
    }
    // Raised after the value is stored, so that listeners read the new one.
    ValueRefreshed();
}

int DebugConsoleVarData::CompareTo(const DebugConsoleVarData& other) const {
    return CompareTo(other, QCollator(Culture::Current().Locale()));
}

int DebugConsoleVarData::CompareTo(const DebugConsoleVarData& other, const QCollator& collator) const {
    const int byCategory = collator.compare(Category, other.Category);
    return byCategory != 0 ? byCategory : collator.compare(VarName, other.VarName);
}

} // namespace Quor::Tumbo
