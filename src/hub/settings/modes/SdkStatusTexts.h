#pragma once

#include <QString>

namespace Quor::Tumbo {

namespace ExternalInterface {
class SdkStatus;
}

/// The engine's report on SDK mode, in the user's language.
struct SdkStatusTexts {
    explicit SdkStatusTexts(const ExternalInterface::SdkStatus& status);

    QString connection;
    QString lastMessage;
    QString output;
};

} // namespace Quor::Tumbo
