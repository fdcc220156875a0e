#pragma once

#include "platform/json/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace Quor::Tumbo {

/// One request of the block page: a command with its arguments. Block requests are answered by their `requestId`;
/// for the others `argString` often names the page's function to call back.
struct ScratchRequest {
    int requestId = 0;
    QString command;
    std::optional<QString> argString;
    std::optional<QString> argString2;
    std::optional<QString> argString3;
    std::optional<QString> argUUID;
    int argInt = 0;
    std::uint32_t argUInt = 0;
    std::uint32_t argUInt2 = 0;
    std::uint32_t argUInt3 = 0;
    std::uint32_t argUInt4 = 0;
    std::uint32_t argUInt5 = 0;
    float argFloat = 0;
    float argFloat2 = 0;
    float argFloat3 = 0;
    float argFloat4 = 0;
    bool argBool = false;
    bool argBool2 = false;
    bool argBool3 = false;

    QString ArgString() const { return argString.value_or(QString()); }

    void Describe(JsonFields& f) {
        f("requestId", requestId);
        f("command", command);
        f("argString", argString);
        f("argString2", argString2);
        f("argString3", argString3);
        f("argUUID", argUUID);
        f("argInt", argInt);
        f("argUInt", argUInt);
        f("argUInt2", argUInt2);
        f("argUInt3", argUInt3);
        f("argUInt4", argUInt4);
        f("argUInt5", argUInt5);
        f("argFloat", argFloat);
        f("argFloat2", argFloat2);
        f("argFloat3", argFloat3);
        f("argFloat4", argFloat4);
        f("argBool", argBool);
        f("argBool2", argBool2);
        f("argBool3", argBool3);
    }
};

/// A page message: its requests, in the order to run them.
struct ScratchRequests {
    std::optional<std::vector<ScratchRequest>> messages;

    void Describe(JsonFields& f) { f("messages", messages); }
};

} // namespace Quor::Tumbo
