#pragma once

#include "platform/json/JsonValue.h"

#include <QStringList>

namespace Quor::Tumbo::Testing {

/// What the save file holds at one moment, or would hold if it were written then.
class Progress {
public:
    static Progress Now();

    /// One line for each number that is lower than it was, and for each value that is gone or as a new player has it.
    QStringList LostSince(const Progress& earlier) const;

private:
    JsonValue _records;
};

} // namespace Quor::Tumbo::Testing
