/*
 * Cuts a long text into pieces and makes a label for each, pausing between batches so that one
 * frame does not carry all the work. SetString stores the text, and OnEnable takes it and starts
 * the routine, at once or when the view is next shown.
 */
#include "ui/text/QuorInfiniteScrollView.h"

#include "platform/scene/Scene.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {
namespace {

/// A piece ends with a line feed or a word's last letter; a window without either is cut at its end.
qsizetype NextPieceLength(QStringView rest) {
    constexpr qsizetype kWindow = QuorInfiniteScrollView::kCharactersPerString;
    if (rest.size() <= kWindow)
        return rest.size();

    // The first loop backs up to just after the last space, the second drops spaces but keeps a
    // line feed. Were the window 8, "ab cd efgh" would give "ab cd", and the next piece would
    // start with the space.
    qsizetype length = kWindow;
    while (length > 0 && !rest[length - 1].isSpace())
        --length;
    while (length > 0 && rest[length - 1].isSpace() && rest[length - 1] != u'\n')
        --length;
    if (length > 0)
        return length;
    // A cut after a high surrogate would split one character between two labels.
    return rest[kWindow - 1].isHighSurrogate() ? kWindow - 1 : kWindow;
}

} // namespace

void QuorInfiniteScrollView::SetString(const QString& longString) {
    // Stopped before the labels go, or the old routine could add more of the old text.
    _currentRoutine.Stop();
    for (QQuickItem* label : _contentContainer->childItems())
        Destroy(label);
    _longString = longString;
    if (IsActiveAndEnabled())
        OnEnable();
}

void QuorInfiniteScrollView::OnEnable() {
    // Taking the text leaves none behind, so showing the view again does not build it twice.
    if (const auto text = std::exchange(_longString, {}))
        _currentRoutine = StartRoutine(BuildLabels(*text));
}

Routine QuorInfiniteScrollView::BuildLabels(QString text) {
    for (qsizetype start = 0, count = 1; start < text.size(); ++count) {
        const qsizetype length = NextPieceLength(QStringView(text).mid(start));
        if (auto* label = Scene::Instantiate<QuorTextLegacy>(_textCellTemplate, _contentContainer))
            label->SetPlainText(text.mid(start, length));
        start += length;
        if (count % kStringsToProcessPerFrame == 0)
            co_await NextFrame();
    }
}

} // namespace Quor::Tumbo
