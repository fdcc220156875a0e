#pragma once

#include "messages/shared/NeedsEnums.h"
#include "platform/json/Json.h"
#include "platform/text/EnumNames.h"

#include <QString>

#include <vector>

namespace Quor::Tumbo {

/// What a block of a scripted trick does.
enum class ExecutionBlock {
    Broadcast,
    Wait,
    SetTimer,
    ChangeTimerLength,
    PlayAnimation,
    PlaySound,
    TumboFaceClear,
    TumboFaceSetTextScale,
    TumboFaceAlignment,
    TumboFaceDrawText,
    TumboDisplayFace
};
TUMBO_ENUM_NAMES(ExecutionBlock, Broadcast, Wait, SetTimer, ChangeTimerLength, PlayAnimation, PlaySound, TumboFaceClear,
                 TumboFaceSetTextScale, TumboFaceAlignment, TumboFaceDrawText, TumboDisplayFace)

/// One block, with its arguments separated by commas.
struct TumboCommandBlockData {
    ExecutionBlock requestId = ExecutionBlock::Broadcast;
    QString args;

    void Describe(JsonFields& f) {
        f("requestId", requestId);
        f("args", args);
    }
};

/// A named run of blocks; other queues start it by its name.
struct TumboBlockQueueData {
    QString name;
    std::vector<TumboCommandBlockData> blockData;
    bool isRepeating = false;

    void Describe(JsonFields& f) {
        f("name", name);
        f("blockData", blockData);
        f("isRepeating", isRepeating);
    }
};

struct TumboProject {
    std::vector<TumboBlockQueueData> queueData;

    void Describe(JsonFields& f) { f("queueData", queueData); }
};

/// A trick that the app scripts as queues of blocks: the authored data of its unlockable.
struct BlockyardScriptData {
    BlockyardScriptData() = default;
    BlockyardScriptData(const BlockyardScriptData&) = default;
    BlockyardScriptData& operator=(const BlockyardScriptData&) = default;
    virtual ~BlockyardScriptData() = default;

    TumboProject project;
    NeedsActionId actionId = NeedsActionId::NoAction; ///< Reported when the trick succeeds.
    int sparksFromFreeplay = 0;                       ///< Granted by a won reward.

    void Describe(JsonFields& f) {
        f("project", project);
        f("actionId", actionId);
        f("sparksFromFreeplay", sparksFromFreeplay);
    }
};

struct FireTruckScriptData : BlockyardScriptData {
    int faceTimer = 10; ///< Where the countdown on the face starts.

    void Describe(JsonFields& f) {
        BlockyardScriptData::Describe(f);
        f("faceTimer", faceTimer);
    }
};

struct GuessTheNumberScriptData : BlockyardScriptData {};

} // namespace Quor::Tumbo
