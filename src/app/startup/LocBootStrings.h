#pragma once

#include "platform/phone/SystemLanguage.h"

#include <QString>

namespace Quor::Tumbo {

/// The texts that are shown before the string files have been extracted, and so are built into the program.
class LocBootStrings {
public:
    /// English for a language that the app does not speak. An unknown key stands for itself.
    static QString GetBootString(const QString& key, SystemLanguage language);
};

} // namespace Quor::Tumbo
