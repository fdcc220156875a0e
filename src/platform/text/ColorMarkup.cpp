/*
 * Rewrites colour tags as font elements and escapes the text around them, so that the label sees
 * no markup except what is built here.
 */
#include "platform/text/ColorMarkup.h"

#include <QRegularExpression>

namespace Quor::Tumbo::ColorMarkup {

QString ToStyledText(const QString& text) {
    static const QRegularExpression tag(R"(<color=#([0-9A-Fa-f]{6})>|</color>)");
    QString styled;
    int open = 0;
    qsizetype done = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        styled += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        done = match.capturedEnd();
        // Group 1 exists only in the opening tag, which tells the two alternatives apart.
        if (match.hasCaptured(1)) {
            styled += "<font color=\"#" + match.captured(1) + "\">";
            ++open;
        } else if (open > 0) {
            styled += "</font>";
            --open;
        } else {
            styled += match.captured().toHtmlEscaped(); // a close without an open is only text
        }
    }
    styled += text.mid(done).toHtmlEscaped();
    for (; open > 0; --open)
        styled += "</font>";
    // Comes last, because escaping would turn a break inserted earlier into visible text.
    return styled.replace('\n', "<br>");
}

} // namespace Quor::Tumbo::ColorMarkup
