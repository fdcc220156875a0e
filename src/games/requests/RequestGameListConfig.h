#pragma once

#include "engine/util/SerializableAnimationTrigger.h"
#include "messages/shared/UnlockEnums.h"

#include <memory>
#include <vector>

namespace Quor::Tumbo {

class JsonFields;

/// A game that the robot may ask to play.
struct RequestGameConfig {
    QString ChallengeID;
    /// What the engine calls it in its request.
    SerializableEnum<UnlockId> RequestGameID = UnlockId::Invalid;
    SerializableAnimationTrigger RequestAcceptedAnimationTrigger;

    void Describe(JsonFields& f);
};

/// The asset "RequestGameList": every game that the robot may ask to play.
class RequestGameListConfig {
public:
    /// Null until the list has been installed.
    static const RequestGameListConfig* Instance();
    static void SetInstance(std::shared_ptr<RequestGameListConfig> config);

    std::vector<RequestGameConfig> RequestList;

    /// The first entry that matches, or null.
    const RequestGameConfig* FindByGameID(UnlockId id) const;
    const RequestGameConfig* FindByChallengeID(const QString& id) const;

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
