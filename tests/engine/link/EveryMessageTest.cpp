/*
 * Injects one packed message for each of the 155 engine-to-game tags, pulls them in one step and
 * checks that the handlers ran in tag order. Listen registers a callback per member type, and each
 * callback pushes its tag into a list that the fixture owns and the test compares with what it
 * sent.
 */
#include "support/engine/EngineTest.h"
#include "tests/wire/RandomMessages.h"

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::MessageEngineToGame;

constexpr size_t kMemberCount = 155;

class EveryMessageTest : public EngineTest {
protected:
    template <class T>
    void Listen(const T& (MessageEngineToGame::*)() const) {
        EngineLink::Instance().AddCallback<T>(
            Callback<void(const T&)>{&owner, Note{&heard, Plix::TagOf<MessageEngineToGame, T>}});
    }

    struct Note {
        void operator()() const { heard->push_back(static_cast<size_t>(tag)); }

        std::vector<size_t>* heard;
        MessageEngineToGame::Tag tag;
    };

    std::vector<size_t> heard;
};

TEST_F(EveryMessageTest, AllMembersInOnePullReachTheirHandlersAndAnUnknownTagCostsOneError) {
    log.AllowError("PlixMismatch");
    log.ExpectError("error reading incoming buffer");
    StartLink();
// The included list expands to one Listen call per member, all registered before anything is
// injected.
#define TUMBO_MEMBER(name) Listen(&MessageEngineToGame::name);
#include "EngineToGameMembers.inc"
#undef TUMBO_MEMBER

    RandomMessages messages(1);
    std::vector<size_t> expected;
    for (size_t tag = 0; tag < kMemberCount; ++tag) {
        engine.Inject(messages.Framed(RandomMessages::kEngineToGame, tag));
        expected.push_back(tag);
    }
    // Valid tags run from 0 to 154, so 155 is the first unknown one.
    engine.Inject(std::vector<uint8_t>{kMemberCount, 0});
    Step();
    EXPECT_EQ(heard, expected);

    constexpr auto kRobotState = static_cast<size_t>(MessageEngineToGame::Tag::RobotState);
    heard.clear();
    engine.Inject(messages.Framed(RandomMessages::kEngineToGame, kRobotState));
    Step();
    // Reading goes on after the bad tag, and the error count stays at one.
    EXPECT_THAT(heard, ::testing::Contains(kRobotState).Times(1));
    EXPECT_EQ(std::ranges::count(log.Entries(), QString("error reading incoming buffer"), &LumEntry::value), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
