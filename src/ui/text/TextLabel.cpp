#include "ui/text/TextLabel.h"

#include "platform/core/Runtime.h"
#include "platform/text/Culture.h"
#include "ui/text/Fonts.h"
#include "ui/text/Hyphenation.h"
#include "ui/text/Phrases.h"

#include <QCache>
#include <QScopedValueRollback>
#include <QTextLayout>

#include <private/qquicktext_p.h>

#include <numbers>
#include <tuple>

namespace Quor::Tumbo {
namespace {

constexpr qreal kDefaultSmallestShare = 0.6;
constexpr qreal kShrinkStep = 0.93;
constexpr qreal kSlack = 1; // layouts round sizes to whole units
constexpr int kOutlineCopies = 12;
constexpr int kFitsKept = 4096;
// How far a label's long words are broken: not at all, at their syllables, or wherever a hyphen fits.
constexpr int kWholeWords = 0, kSyllables = 1, kAnyLetters = 2;

/// Escapes everything and then lets a closed set of tags back in, so that no text can load an image or hold a link.
QString ToStyledText(const QString& text) {
    static const QRegularExpression simpleTag("&lt;(/?[biu])&gt;");
    static const QRegularExpression colorTag("&lt;color=(#?\\w+)&gt;");
    return text.toHtmlEscaped()
        .replace(simpleTag, "<\\1>")
        .replace(colorTag, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace(u'\n', "<br>");
}

QFont StyledFont(const QString& family, int style, bool isJapanese) {
    QFont font = Fonts::Get(family, style & TextLabel::Bold, isJapanese);
    font.setItalic(style & TextLabel::Italic);
    font.setUnderline(style & TextLabel::Underline);
    font.setStrikeOut(style & TextLabel::Strikethrough);
    for (const auto& [bit, capitals] : {std::pair{TextLabel::LowerCase, QFont::AllLowercase},
                                        {TextLabel::UpperCase, QFont::AllUppercase},
                                        {TextLabel::SmallCaps, QFont::SmallCaps}}) {
        if (style & bit)
            font.setCapitalization(capitals);
    }
    return font;
}

} // namespace

/// How a text came out at a size, which is the same for every label that shows it so: a screen opened again, or a row
/// of the same buttons, lays each text out only once more.
struct TextLabel::Fitting {
    int fontSize = 0;
    QQuickText::WrapMode wrapMode = QQuickText::NoWrap;
    int maximumLineCount = std::numeric_limits<int>::max();
    QQuickText::TextElideMode elideMode = QQuickText::ElideNone;
    qreal implicitHeight = 0;
    bool isOverflowing = false;
    int hyphenation = 0;
    bool isLoose = false;
};

/// Of the whole run.
struct TextLabel::Fittings {
    QCache<QString, qreal> widths{kFitsKept};
    QCache<QString, Fitting> fits{kFitsKept};
};

TextLabel::TextLabel(QQuickItem* parent) : SceneObject(parent), _glyphs(new QQuickText(this)) {
    _glyphs->setColor(_color);
}

void TextLabel::SetText(const QString& text) {
    SetPlainText(text);
}

void TextLabel::SetPlainText(const QString& text) {
    SetTexts(text, text);
}

void TextLabel::SetTexts(QString rawText, QString displayText) {
    const bool isRedrawn = displayText != _displayText;
    if (!isRedrawn && rawText == _rawText)
        return;
    _rawText = std::move(rawText);
    _displayText = std::move(displayText);
    if (isRedrawn)
        Rebuild();
    emit textChanged();
}

void TextLabel::SetColor(Color color) {
    if (std::exchange(_color, color) == color)
        return;
    _glyphs->setColor(color);
    emit colorChanged();
}

int TextLabel::DrawnFontSize() const {
    return _glyphs->font().pixelSize();
}

qreal TextLabel::WidestPhrase() const {
    constexpr int kMeasuredSize = 100;
    QString text = Phrases::Joined(_displayText);
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(
        text, Fonts::AtSize(StyledFont(_format.family, _format.style, Phrases::IsMostlyJapanese(text)), kMeasuredSize));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0); // one word on each line
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest / kMeasuredSize;
}

QRectF TextLabel::DrawnRect() const {
    return _glyphs->boundingRect().translated(_glyphs->position());
}

void TextLabel::componentComplete() {
    SceneObject::componentComplete();
    Rebuild();
}

void TextLabel::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size())
        FitLater();
}

// Layouts around a label may size it many times over before they settle; each fit lays the whole text out several
// times, so it waits for the polish, which comes after them. The layouts then hear of its new implicit height as of any
// other change, outside their own arranging.
void TextLabel::updatePolish() {
    if (std::exchange(_isFitStale, false) && size() != _fittedSize)
        Fit();
}

void TextLabel::Rebuild() {
    if (!isComponentComplete())
        return;
    // Emptied first, because each of these setters lays the text out again.
    _glyphs->setText({});
    Unconstrain();
    _glyphs->setWrapMode(QQuickText::NoWrap);
    _glyphs->setTextFormat(_format.isRichText ? QQuickText::StyledText : QQuickText::PlainText);
    _glyphs->setHAlign(QQuickText::HAlignment(_format.horizontalAlignment));
    _glyphs->setFont(Fonts::AtSize(StyledFont(_format.family, _format.style, Phrases::IsMostlyJapanese(_displayText)),
                                   LargestSize()));
    const QString joined = Phrases::Joined(_displayText);
    const QString kept = Phrases::WithLastWordKept(joined);
    _looseText = _format.isRichText ? ToStyledText(joined) : joined;
    _keptText = _format.isRichText ? ToStyledText(kept) : kept;
    _shownText = _keptText;
    _hyphenatedText.clear();
    // Until the fit, the glyphs need the text only for its width on one line.
    auto& widths = Runtime::Service<Fittings>().widths;
    _widthKey = WidthKey();
    const qreal* known = widths.object(_widthKey);
    if (!known) {
        _glyphs->setText(_shownText);
        widths.insert(_widthKey, new qreal(std::ceil(_glyphs->contentWidth())));
        known = widths.object(_widthKey);
    }
    {
        const QScopedValueRollback fitLater(_isFitting, true);
        setImplicitWidth(*known);
    }
    Refit();
}

// Made for every new label, so of the numbers' bytes rather than of formatted text. No family holds a line break.
QString TextLabel::WidthKey() const {
    const std::array<int, 3> numbers{_format.style, LargestSize(), int(_format.isRichText)};
    constexpr qsizetype kCharacters = sizeof numbers / sizeof(QChar);
    return QString(reinterpret_cast<const QChar*>(numbers.data()), kCharacters) + _format.family + u'\n' + _shownText;
}

// Each label fits at every layout pass that sizes it, so its key is its numbers' bytes rather than formatted text.
QString TextLabel::FitKey() const {
    const std::array<double, 9> numbers{width(),
                                        height(),
                                        implicitWidth(),
                                        double(SmallestSize()),
                                        double(_format.maxLines),
                                        double(_format.overflow),
                                        double(_format.horizontalAlignment),
                                        double(_glyphs->wrapMode()),
                                        double(width() > 0)};
    constexpr qsizetype kCharacters = sizeof numbers / sizeof(QChar);
    return QString(reinterpret_cast<const QChar*>(numbers.data()), kCharacters) + _widthKey;
}

void TextLabel::FitLater() {
    _isFitStale = true;
    polish();
}

void TextLabel::Refit() {
    _fittedSize = {};
    FitLater();
}

void TextLabel::Fit() {
    if (!isComponentComplete() || _isFitting)
        return;
    const QScopedValueRollback fitting(_isFitting, true);
    _isFitStale = false;
    const qreal fittedWidth = width();
    FitOnce();
    if (width() != fittedWidth) // a binding on the new height has changed it
        FitOnce();
    RefreshOutline();
    _fittedSize = size();
}

void TextLabel::FitOnce() {
    auto& fits = Runtime::Service<Fittings>().fits;
    const QString key = FitKey();
    if (const Fitting* known = fits.object(key))
        Show(*known);
    else {
        FitAnew();
        fits.insert(key, new Fitting(Fitted()));
    }
    if (_isOverflowing && _format.overflow == OverflowMode::Masking)
        setClip(true);

    const int alignment = _format.verticalAlignment;
    const qreal spare = height() - _glyphs->contentHeight();
    _glyphs->setY(alignment == Qt::AlignTop ? 0 : alignment == Qt::AlignBottom ? spare : spare / 2);
}

void TextLabel::Show(const Fitting& fitting) {
    UseText(fitting.isLoose ? _looseText : _keptText);
    SetHyphenation(fitting.hyphenation);
    const bool isShown = _glyphs->text() == GlyphText() && DrawnFontSize() == fitting.fontSize &&
                         (width() <= 0 || _glyphs->width() == width()) && _glyphs->wrapMode() == fitting.wrapMode &&
                         _glyphs->maximumLineCount() == fitting.maximumLineCount &&
                         _glyphs->elideMode() == fitting.elideMode;
    if (!isShown) {
        WithOneLayout([&] {
            DrawAt(fitting.fontSize);
            if (width() > 0)
                _glyphs->setWidth(width());
            _glyphs->setWrapMode(fitting.wrapMode);
            _glyphs->setMaximumLineCount(fitting.maximumLineCount);
            _glyphs->setElideMode(fitting.elideMode);
        });
    }
    setImplicitHeight(fitting.implicitHeight);
    _isOverflowing = fitting.isOverflowing;
}

TextLabel::Fitting TextLabel::Fitted() const {
    return {DrawnFontSize(), _glyphs->wrapMode(), _glyphs->maximumLineCount(), _glyphs->elideMode(), implicitHeight(),
            _isOverflowing,  _hyphenation,        _shownText != _keptText};
}

// A short last word keeps the word before it company, unless the two together fit worse than the words apart: they
// cannot fit, or need smaller letters, or a word broken by a hyphen. Going back to the pair shows how it came out
// rather than fitting it again.
void TextLabel::FitAnew() {
    const auto outcome = [this] { return std::tuple(_isOverflowing, -DrawnFontSize(), _hyphenation); };
    UseText(_keptText);
    FitText();
    if (_keptText == _looseText || outcome() == std::tuple(false, -LargestSize(), kWholeWords))
        return;
    const auto kept = outcome();
    const Fitting keptFitting = Fitted();
    UseText(_looseText);
    FitText();
    if (outcome() < kept)
        return;
    Show(keptFitting);
}

void TextLabel::UseText(const QString& shownText) {
    if (_shownText == shownText)
        return;
    _shownText = shownText;
    _hyphenatedText.clear();
}

void TextLabel::FitText() {
    // At a scale, the letters are drawn that much smaller than they are laid out.
    const auto fitsAcross = [this](qreal scale = 1) {
        return _glyphs->contentWidth() * scale <= width() + kSlack &&
               (_format.maxLines <= 0 || _glyphs->lineCount() <= _format.maxLines);
    };
    const auto fitsDown = [this](qreal scale = 1) { return _glyphs->contentHeight() * scale <= height() + kSlack; };

    // Smaller letters are better than a broken word.
    SetHyphenation(kWholeWords);
    const bool isLaidOut = width() > 0;
    const auto wrapMode = width() + kSlack >= implicitWidth() ? QQuickText::NoWrap : QQuickText::WordWrap;
    const bool isUnchanged = _glyphs->text() == _shownText && _glyphs->elideMode() == QQuickText::ElideNone &&
                             _glyphs->maximumLineCount() == std::numeric_limits<int>::max() &&
                             DrawnFontSize() == LargestSize() &&
                             (!isLaidOut || (_glyphs->width() == width() && _glyphs->wrapMode() == wrapMode));
    if (!isUnchanged) {
        WithOneLayout([&] {
            Unconstrain();
            DrawAt(LargestSize());
            if (isLaidOut) {
                _glyphs->setWidth(width());
                _glyphs->setWrapMode(wrapMode);
            }
        });
    }
    _isOverflowing = false;
    if (!isLaidOut) {
        setImplicitHeight(std::ceil(_glyphs->contentHeight()));
        return;
    }

    const qreal lineHeight = _glyphs->contentHeight() / std::max(_glyphs->lineCount(), 1);
    ShrinkUntil(fitsAcross);
    if (_glyphs->contentWidth() > width() + kSlack)
        BreakLongWords();
    const qreal tallest = _format.maxLines > 0 ? lineHeight * _format.maxLines : _glyphs->contentHeight();
    setImplicitHeight(std::ceil(std::max(lineHeight, std::min(_glyphs->contentHeight(), tallest))));

    ShrinkUntil(fitsDown);
    _isOverflowing = !_displayText.isEmpty() && !(fitsAcross() && fitsDown());
    if (_isOverflowing)
        CutOff();
}

// Each change to the glyphs lays their whole text out again, unless they have none.
void TextLabel::WithOneLayout(const std::function<void()>& change) {
    _glyphs->setText({});
    change();
    _glyphs->setText(GlyphText());
}

// A word that is too long for a line even at the smallest letters breaks where a hyphen may stand, and only a word
// that has no such place, or markup, anywhere.
void TextLabel::BreakLongWords() {
    if (Phrases::HasJapanese(_displayText))
        return ShrinkToWidestPhrase();
    for (const int hyphenation : {kSyllables, kAnyLetters}) {
        if (_format.isRichText || _glyphs->contentWidth() <= width() + kSlack)
            return;
        SetHyphenation(hyphenation);
        WithOneLayout([] {});
    }
    if (_glyphs->contentWidth() > width() + kSlack)
        _glyphs->setWrapMode(QQuickText::Wrap);
}

// A phrase is never split: one that is wider than a line even at the smallest letters is drawn smaller still.
void TextLabel::ShrinkToWidestPhrase() {
    for (int size = DrawnFontSize(); _glyphs->contentWidth() > width() + kSlack && size > 1;) {
        size = std::clamp(int(size * width() / _glyphs->contentWidth()), 1, size - 1);
        WithOneLayout([&] {
            _glyphs->setWidth(width());
            DrawAt(size);
        });
    }
}

void TextLabel::SetHyphenation(int hyphenation) {
    if (hyphenation != _hyphenation)
        _hyphenatedText.clear();
    _hyphenation = hyphenation;
}

const QString& TextLabel::GlyphText() {
    if (_hyphenation == kWholeWords)
        return _shownText;
    if (_hyphenatedText.isEmpty())
        _hyphenatedText = Hyphenation::Breakable(_shownText, Culture::Current().Name(), _hyphenation == kAnyLetters);
    return _hyphenatedText;
}

void TextLabel::Unconstrain() {
    _glyphs->setElideMode(QQuickText::ElideNone);
    _glyphs->resetMaximumLineCount();
}

// The largest of the steps down that fits, or the smallest. Smaller letters never fit worse, so beyond the first step,
// which is the most common, the steps are halved rather than tried in turn. A try keeps the letters' size and lays
// them out in a width that is as much wider as they would be smaller, which breaks the lines where the smaller letters
// would, without loading the typeface at every size. Only the size chosen is laid out for real, and stepped down from
// where rounding makes its letters a little wider than the scaled ones.
void TextLabel::ShrinkUntil(const std::function<bool(qreal)>& fits) {
    const int laidOutSize = DrawnFontSize();
    if (fits(1) || laidOutSize <= SmallestSize())
        return;
    std::vector<int> steps;
    for (int size = laidOutSize; size > SmallestSize(); steps.push_back(size))
        size = std::max(int(size * kShrinkStep), SmallestSize());
    const auto fitsAt = [&](int size) {
        const qreal scale = qreal(size) / laidOutSize;
        _glyphs->setWidth(width() / scale);
        return fits(scale);
    };
    auto chosen = steps.begin();
    if (!fitsAt(*chosen)) {
        auto first = steps.begin() + 1, last = steps.end();
        while (first < last) {
            const auto middle = first + (last - first) / 2;
            if (fitsAt(*middle))
                last = middle;
            else
                first = middle + 1;
        }
        chosen = std::min(first, steps.end() - 1);
    }
    const auto drawAt = [&](int size) {
        WithOneLayout([&] {
            _glyphs->setWidth(width());
            DrawAt(size);
        });
    };
    for (drawAt(*chosen); !fits(1) && chosen + 1 < steps.end();)
        drawAt(*++chosen);
}

void TextLabel::CutOff() {
    if (_format.overflow == OverflowMode::Overflow || _format.overflow == OverflowMode::Masking)
        return;
    const qreal lineHeight = _glyphs->contentHeight() / std::max(_glyphs->lineCount(), 1);
    const int linesThatFit = std::max(int((height() + kSlack) / std::max(lineHeight, 1.0)), 1);
    WithOneLayout([&] {
        _glyphs->setMaximumLineCount(_format.maxLines > 0 ? std::min(_format.maxLines, linesThatFit) : linesThatFit);
        if (_format.overflow == OverflowMode::Ellipsis)
            _glyphs->setElideMode(QQuickText::ElideRight);
    });
}

void TextLabel::DrawAt(int fontSize) {
    _glyphs->setFont(Fonts::AtSize(_glyphs->font(), fontSize));
}

int TextLabel::LargestSize() const {
    return std::max(qRound(_format.autoSizing && _format.maximumSize > 0 ? _format.maximumSize : _format.fontSize), 1);
}

int TextLabel::SmallestSize() const {
    if (!_format.autoSizing)
        return LargestSize();
    return std::max(qRound(_format.minimumSize > 0 ? _format.minimumSize : LargestSize() * kDefaultSmallestShare), 1);
}

// An outline is a ring of copies behind the text; Qt's own is always one unit wide.
void TextLabel::RefreshOutline() {
    qDeleteAll(std::exchange(_outline, {}));
    for (int i = 0; _format.outlineWidth > 0 && i < kOutlineCopies; ++i) {
        auto* copy = _outline.emplace_back(new QQuickText(this));
        for (const char* name :
             {"font", "width", "wrapMode", "horizontalAlignment", "maximumLineCount", "elide", "textFormat", "text"})
            copy->setProperty(name, _glyphs->property(name));
        const qreal angle = 2 * std::numbers::pi * i / kOutlineCopies;
        copy->setPosition(_glyphs->position() + QPointF(std::cos(angle), std::sin(angle)) * _format.outlineWidth);
        copy->setColor(_format.outlineColor);
        copy->stackBefore(_glyphs);
    }
}

} // namespace Quor::Tumbo
