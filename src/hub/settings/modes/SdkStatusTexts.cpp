/*
 * Builds three texts from one status report: whether a program is connected, when it last sent a
 * message, and a longer block of output. The block is put together from the session's totals, the
 * lines on the current connection and one line for each status type. Throughout, a negative time
 * means that the thing has not happened yet.
 */
#include "hub/settings/modes/SdkStatusTexts.h"

#include "engine/localization/Localization.h"
#include "messages/reports/SdkReports.h"
#include "messages/shared/EngineEnums.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::SdkStatus;

// The limit itself is no longer recent: exactly 5 seconds already fails the test.
constexpr float kRecentSeconds = 5;

QString Duration(float seconds) {
    return Format("{0:g}", TimeSpan::FromSeconds(seconds));
}

/// A program that still sends messages, but no commands, is idle; one that sends nothing is paused.
QString LastCommandLine(const SdkStatus& status) {
    // The caller must rule out a negative time, which would pass here as recent. A command 3
    // seconds ago gives the plain line. With a command 12 seconds ago, a message 2 seconds ago
    // gives the idle line, and one 8 seconds ago the paused line.
    const float seconds = status.timeSinceLastSdkCommand_s();
    if (seconds < kRecentSeconds)
        return Localization::GetWithArgs("settings.sdkPanel.lastCommandTime.text", {seconds});
    if (status.timeSinceLastSdkMessage_s() < kRecentSeconds)
        return Localization::GetWithArgs("settings.sdkPanel.lastCommandTimeIdle.text", {seconds});
    return Localization::GetWithArgs("settings.sdkPanel.lastCommandTimePaused.text", {seconds});
}

// Returns an empty list when there is no connection and the version is not to blame. The line on
// the last command is left out until a first command has come.
QStringList ConnectionLines(const SdkStatus& status) {
    const auto& connection = status.connectionStatus();
    QStringList lines;
    if (connection.isConnected()) {
        lines += Localization::GetWithArgs("settings.sdkPanel.connectionDuration.text",
                                           {Duration(connection.timeInCurrentConnection_s())});
        lines += Localization::GetWithArgs("settings.sdkPanel.connectionCommandCount.text",
                                           {ToText(connection.numCommands(), "N0")});
        if (status.timeSinceLastSdkCommand_s() >= 0)
            lines += LastCommandLine(status);
    } else if (connection.isWrongSdkVersion()) {
        lines += Localization::Get("settings.sdkPanel.wrongVersion.text");
    }
    return lines;
}

QString Output(const SdkStatus& status) {
    // The empty strings become blank lines once joined. With no connection lines between them, two
    // blank lines follow each other.
    QStringList lines{
        Localization::GetWithArgs("settings.sdkPanel.modeDuration.text", {Duration(status.timeInSdkMode_s())}),
        Localization::GetWithArgs("settings.sdkPanel.programsRun.text", {status.numTimesConnected()}), QString()};
    lines += ConnectionLines(status);
    lines += QString();
    // The position in the array is also the SdkStatusType that labels the line, so the two must
    // keep the same order.
    for (std::size_t type = 0; type < status.sdkStatus().size(); ++type)
        lines += Format("{0}: {1}", SdkStatusType(type), status.sdkStatus()[type]);
    return lines.join('\n') + '\n';
}

} // namespace

// A time of 0 counts as a message received; only a negative one selects the text for no messages.
SdkStatusTexts::SdkStatusTexts(const SdkStatus& status)
    : connection(status.connectionStatus().isConnected() ? Localization::Get("settings.sdkPanel.sdkConnected.text")
                                                         : Localization::Get("settings.sdkPanel.sdkNotConnected.text")),
      lastMessage(status.timeSinceLastSdkMessage_s() >= 0
                      ? Localization::GetWithArgs("settings.sdkPanel.lastMessageTime.text",
                                                  {status.timeSinceLastSdkMessage_s()})
                      : Localization::Get("settings.sdkPanel.noMessages.text")),
      output(Output(status)) {}

} // namespace Quor::Tumbo
