/*
 * Prepares text for places where its content matters: inside a script string, as a function name
 * to call, or in the log. The functions keep no state and do not depend on one another.
 */
#include "blocks/protocol/ScriptText.h"

#include "engine/localization/PrivacyGuard.h"

#include <QRegularExpression>
#include <QUuid>

#include <array>

namespace Quor::Tumbo::ScriptText {

namespace {

constexpr std::array<const char*, 12> kBlocksWithPIIRisks{"tumbo_says",
                                                          "tumbo_play_animation_from_dropdown",
                                                          "tumbo_play_animation_by_name",
                                                          "tumbo_play_animation_by_triggername",
                                                          "event_broadcast",
                                                          "event_broadcastandwait",
                                                          "tumbo_vert_tumboface_draw_text",
                                                          "tumboSays",
                                                          "tumboPlayAnimation",
                                                          "tumboVertPlayNamedAnim",
                                                          "tumboVertPlayNamedTriggerAnim",
                                                          "tumboVertTumboFaceDrawText"};

} // namespace

// The result fits between single or double quotes. Going character by character means that an
// added backslash is never escaped again: it's becomes it\'s.
QString Escape(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\'':
            escaped += "\\'";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        // U+2028 and U+2029 count as line ends in script, and older engines end a string literal
        // at them.
        case 0x2028:
            escaped += "\\u2028";
            break;
        case 0x2029:
            escaped += "\\u2029";
            break;
        case '<':
            escaped += "\\x3c";
            break; // So that no "</script>" in it ends a page's script element.
        default:
            // Other control characters become two hex digits padded with a zero, so a tab is
            // written \x09.
            if (c.unicode() < 0x20)
                escaped += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

// Accepts identifiers joined by dots, such as window.page.done; an empty name, a..b and done() all
// fail.
bool IsCallbackName(const QString& name) {
    static const QRegularExpression kName(R"(^[A-Za-z_$][A-Za-z0-9_$]*(\.[A-Za-z_$][A-Za-z0-9_$]*)*$)");
    return kName.match(name).hasMatch();
}

// Looks for the block names anywhere in the text, with case mattering, so a whole serialized
// project can be passed in.
bool DoesStringContainPIIRisk(const QString& text) {
    return std::ranges::any_of(kBlocksWithPIIRisks, [&](const char* block) { return text.contains(block); });
}

// An empty id or one that reads as a UUID tells nothing personal and is returned unchanged.
// Anything else might be typed text and is hidden. Spaces around a UUID are ignored for the test
// but kept in the result.
QString LoggedId(const QString& id) {
    return id.isEmpty() || !QUuid::fromString(id.trimmed()).isNull() ? id
                                                                     : PrivacyGuard::HidePersonallyIdentifiableInfo(id);
}

} // namespace Quor::Tumbo::ScriptText
