/*
 * Packs outgoing messages back to back into one buffer and exchanges whole buffers with the engine
 * library. Queue appends to the buffer; Update, while connected, dispatches the engine's messages
 * and then hands over what was packed, including replies that handlers queued meanwhile. A full
 * buffer or an explicit flush sends sooner, without asking whether the channel is connected.
 */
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
    // Made once, so that logging a message allocates nothing; by the tag's number, since every message of a pull comes
    // by here and most are not logged. A null text is a tag that is not.
    static const std::vector<QString> kTexts = [] {
        std::vector<QString> texts;
        for (const auto& [value, name] : EnumEntries(Tag{})) {
            if (value == Tag::INVALID || std::ranges::find(kUnloggedTags, name) != std::end(kUnloggedTags))
                continue;
            const auto index = static_cast<std::size_t>(value);
            // Grows only as far as the highest logged tag and leaves null texts in the gaps: tag 5
            // takes a size of 3 to 6.
            texts.resize(std::max(texts.size(), index + 1));
            texts[index] = "Tag=" + QString::fromStdString(std::string(name));
        }
        return texts;
    }();
    if (const auto index = static_cast<std::size_t>(tag); index < kTexts.size() && !kTexts[index].isNull())
        Lum::Debug(source, kTexts[index]);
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
        // PackWhole has already taken back the partial message, so only complete ones go out here.
        // If the message does not fit the emptied buffer either, the second attempt throws to the
        // caller.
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
    // Handlers may queue replies while this loop runs, because those go to the send buffer and not
    // to the one being read.
    ForEachMessage(bytes, kReceiveSource, [this](const RobotMessageIn& in) {
        LogMessage(in.message.GetTag(), kReceiveSource);
        RaiseMessageReceived(in);
    });
}

void RobotDirectChannel::SendMessages() {
    if (_sendWriter.Position() == 0)
        return;
    EngineLibrary::Instance().tumbo_transmit_game_to_engine(_sendBytes.data(), _sendWriter.Position());
    // Without this the next call would hand over the same messages again.
    _sendWriter.Rewind();
}

void RobotDirectChannel::PackWhole(const OutgoingMessage& message) {
    // Remembers where this message begins, so that a failure removes it alone: with 100 bytes
    // packed and an error at 130, the position returns to 100 and the earlier messages stay whole.
    const size_t start = _sendWriter.Position();
    try {
        message.Pack(_sendWriter);
    } catch (...) {
        _sendWriter.Rewind(start);
        throw;
    }
}

} // namespace Quor::Tumbo
