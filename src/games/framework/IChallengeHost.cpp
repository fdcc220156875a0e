/*
 * Finds the challenge host by casting the hub singleton across its types.
 */
#include "games/framework/IChallengeHost.h"

#include "robot/HubWorldBase.h"

namespace Quor::Tumbo {

IChallengeHost* IChallengeHost::Find() {
    return dynamic_cast<IChallengeHost*>(HubWorldBase::Instance());
}

} // namespace Quor::Tumbo
