/*
 * Pulls the visualization stream at each update while connected and raises the messages that it
 * unpacks.
 */
#include "engine/channels/VizDirectChannel.h"

#include "engine/native/EngineLibrary.h"

namespace Quor::Tumbo {

void VizDirectChannel::Update() {
    if (!IsConnected())
        return;
    ForEachMessage(Pull(EngineLibrary::Instance().tumbo_transmit_viz_to_game),
                   QStringLiteral("VizDirectChannel.ReceiveMessages"),
                   [this](const MessageVizWrapper& in) { RaiseMessageReceived(in); });
}

void VizDirectChannel::DumpReceiveBuffer() {
    // The returned span is dropped, so the bytes go unread; one pull takes in at most kBufferSize.
    Pull(EngineLibrary::Instance().tumbo_transmit_viz_to_game);
}

} // namespace Quor::Tumbo
