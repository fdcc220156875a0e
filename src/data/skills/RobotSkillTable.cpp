/*
 * Mirrors the robot's stored skill levels in a byte vector. A successful connection triggers a
 * read, whose result either fills the table or, if the read failed, causes the app's table to be
 * written to the robot. Store changes one level and sends the whole table.
 */
#include "data/skills/RobotSkillTable.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/StorageReports.h"
#include "platform/core/Lum.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

constexpr auto kEntryTag = NVStorage::NVEntryTag::NVEntry_GameSkillLevels;

// Without an engine link the message is dropped, and nothing sends it again.
void Send(const OutgoingMessage& message) {
    if (EngineLink* link = EngineLink::Find())
        link->Send(message);
}

} // namespace

void RobotSkillTable::FollowRobot() {
    if (EngineLink* link = EngineLink::Find()) {
        link->AddCallback<RobotConnectionResponse>({this, &RobotSkillTable::HandleRobotConnected});
        link->AddCallback<NVStorageOpResult>({this, &RobotSkillTable::HandleStorageResult});
    }
}

void RobotSkillTable::GrowTo(std::size_t challengeCount) {
    // Never shrinks; added challenges start at level 0.
    _highestLevels.resize(std::max(_highestLevels.size(), challengeCount));
}

void RobotSkillTable::Store(int challengeIndex, int level) {
    _highestLevels.at(challengeIndex) = static_cast<std::uint8_t>(level);
    WriteToRobot();
}

void RobotSkillTable::EraseFromRobot() const {
    Send(NVStorageEraseEntry{kEntryTag});
}

void RobotSkillTable::WriteToRobot() const {
    Send(NVStorageWriteEntry{kEntryTag, _highestLevels, 0, 0});
}

void RobotSkillTable::HandleRobotConnected(const RobotConnectionResponse& response) const {
    if (response.result() == RobotConnectionResult::Success)
        Send(NVStorageReadEntry{kEntryTag});
}

void RobotSkillTable::HandleStorageResult(const NVStorageOpResult& result) {
    // Results of this class's own writes and erases arrive here too and must not be taken for
    // table data.
    if (result.op() != NVStorage::NVOperation::NVOP_READ || result.tag() != kEntryTag)
        return;
    if (result.result() != NVStorage::NVResult::NV_OKAY) {
        WriteToRobot();
        return;
    }
    if (result.data().empty())
        return;
    Lum::Info("SkillSystem.SetTumboHighestLevelsReached", QString("Copying %1 elements.").arg(result.data().size()));
    // Makes room before the copy, which does not check the size. If the robot sends 3 bytes for a
    // table of 5, the last two levels stay.
    GrowTo(result.data().size());
    std::ranges::copy(result.data(), _highestLevels.begin());
}

} // namespace Quor::Tumbo
