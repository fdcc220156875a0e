#pragma once

#include "engine/localization/Localization.h"

namespace Quor::Tumbo {

/// A text in authored data: it is kept as its key, and converts to what the player reads.
struct LocalizedString {
    QString Key;

    QString ToString() const { return Localization::Get(Key); }
    operator QString() const { return ToString(); }

    void Describe(auto& f) { f("Key", Key); }
};

} // namespace Quor::Tumbo
