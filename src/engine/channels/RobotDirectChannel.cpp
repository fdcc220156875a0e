#include "engine/channels/RobotDirectChannel.h"

#include "engine/native/EngineLibrary.h"

namespace Quor::Tumbo {
namespace {

const QString kQueueSource = "RobotDirectChannel.QueueMessage";
const QString kReceiveSource = "RobotDirectChannel.ReceiveMessages";

/// These come too often to be worth a log entry each.
constexpr std::string_view kUnloggedTags[] = {"ObjectProjectsIntoFOV",
                                              "DebugPerformanceTick",
                                              "RobotObservedObject",
                                              "MoodState",
                                              "RobotState",
                                              "DebugString",
                                              "DebugAppendConsoleLogLine",
                                              "Ping",
                                              "LatencyMessage",
                                              "DebugLatencyMessage",
                                              "ObjectAccel",
                                              "ImageChunk",
                                              "RobotProcessedImage"};

template <class Tag>
void LogMessage(Tag tag, const QString& source) {
    // Made once, so that logging a message allocates nothing.
    static const std::unordered_map<Tag, QString> kTexts = [] {
        std::unordered_map<Tag, QString> texts;
        for (const auto& [value, name] : EnumEntries(Tag{})) {
            if (std::ranges::find(kUnloggedTags, name) == std::end(kUnloggedTags))
                texts[value] = "Tag=" + QString::fromStdString(std::string(name));
        }
        return texts;
    }();
    if (const auto text = kTexts.find(tag); text != kTexts.end())
        Lum::Debug(source, text->second);
}

} // namespace

RobotDirectChannel::RobotDirectChannel()
    : DirectChannel(kBufferSize), _sendBytes(kBufferSize), _sendWriter(_sendBytes) {}

void RobotDirectChannel::Queue(const OutgoingMessage& message) {
    if (message.GetTag() == OutgoingMessage::Union::Tag::INVALID)
        throw std::invalid_argument("An empty message would hide all later ones from the engine.");
    LogMessage(message.GetTag(), kQueueSource);
    try {
        PackWhole(message);
    } catch (const Plix::BufferFull&) {
        SendMessages();
        PackWhole(message);
    }
}

void RobotDirectChannel::Update() {
    if (!IsConnected())
        return;
    ReceiveMessages();
    SendMessages();
}

void RobotDirectChannel::ReceiveMessages() {
    const auto bytes = Pull(EngineLibrary::Instance().tumbo_transmit_engine_to_game);
    ForEachMessage(bytes, kReceiveSource, [this](const RobotMessageIn& in) {
        LogMessage(in.message.GetTag(), kReceiveSource);
        RaiseMessageReceived(in);
    });
}

void RobotDirectChannel::SendMessages() {
    if (_sendWriter.Position() == 0)
        return;
    EngineLibrary::Instance().tumbo_transmit_game_to_engine(_sendBytes.data(), _sendWriter.Position());
    _sendWriter.Rewind();
}

void RobotDirectChannel::PackWhole(const OutgoingMessage& message) {
    const size_t start = _sendWriter.Position();
    try {
        message.Pack(_sendWriter);
    } catch (...) {
        _sendWriter.Rewind(start);
        throw;
    }
}

} // namespace Quor::Tumbo
