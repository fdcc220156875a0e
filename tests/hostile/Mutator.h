/*
 * Turns a sound text and a seed into a damaged text, the same one each time, so that a failed case
 * can be repeated from its number. PiecesOf picks the list of replacement values for the kind of
 * file, and Mutate passes the text through one to three random changes, each working on the result
 * of the last. All choices draw on one generator in a fixed order. An added draw, a new piece or a
 * changed bound therefore gives existing seeds other results.
 */
#pragma once

// What damages the hostile files' sound texts: the pieces that each kind of file takes, and the mutations.

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <random>

namespace Quor::Tumbo::Testing {

/// Values that a JSON member may take instead of its own.
inline const QList<QByteArray> kJsonValues{"null",
                                           "NaN",
                                           "-1",
                                           "0",
                                           "1e400",
                                           "-1e400",
                                           "3.4e38",
                                           "9223372036854775808",
                                           "-2147483649",
                                           "0.5",
                                           "true",
                                           R"("")",
                                           R"("x")",
                                           "[]",
                                           "{}",
                                           R"({"a": [1, {"b": null}]})",
                                           R"("../../../outside")",
                                           R"("\u0000")",
                                           R"("<b>x</b>")",
                                           R"("\ud800")",
                                           R"("00000000-0000-0000-0000-000000000000")",
                                           QByteArray(600, '[') + QByteArray(600, ']'),
                                           '"' + QByteArray(5000, 'a') + '"'};

/// Lines that a list of scripts may hold instead of its own.
inline const QList<QByteArray> kPathLines{"../outside.txt",
                                          "../../outside.txt",
                                          "../../../outside.txt",
                                          "/etc/hostname",
                                          "a/../../outside.txt",
                                          "tour.txt/..",
                                          ".",
                                          "..",
                                          "",
                                          " \t",
                                          "missing.txt",
                                          "tour.txt",
                                          "./tour.txt",
                                          "elsewhere/x.txt",
                                          QByteArray(5000, 'a'),
                                          "tour\0.txt"};

/// Pieces that a script's step may hold instead of its own.
inline const QList<QByteArray> kStepPieces{"1e30",
                                           "3.4e38",
                                           "-1",
                                           "NaN",
                                           "inf",
                                           ":",
                                           "::",
                                           "click",
                                           "value",
                                           "screen",
                                           "text",
                                           "0.1",
                                           "",
                                           "\\n",
                                           "1e-30",
                                           "999999",
                                           "0:click:connect_button:1e30",
                                           "0:value:volume_slider:NaN 1e38"};

/// Each kind of file takes the pieces that fit it.
enum class Pieces { Json, PathLines, StepPieces };

// The lists live as long as the program, so the reference may be kept, as Mutator does.
inline const QList<QByteArray>& PiecesOf(Pieces pieces) {
    switch (pieces) {
    case Pieces::PathLines:
        return kPathLines;
    case Pieces::StepPieces:
        return kStepPieces;
    // Json leaves the switch for the return below, which also gives the function a result on every
    // path. Without a default, compilers can warn when a new kind is not handled.
    case Pieces::Json:
        break;
    }
    return kJsonValues;
}

/// Damages a sound file in one to three places, as a disk, a program or a person might.
class Mutator {
public:
    Mutator(std::uint32_t seed, Pieces pieces)
        : _random(seed), _pieces(PiecesOf(pieces)), _isJson(pieces == Pieces::Json) {}

    // Changes may overlap or undo each other: a cut can leave an empty text for the next one, so
    // each change has to cope with no bytes at all.
    QByteArray Mutate(QByteArray bytes) {
        for (int count = 1 + Below(3); count > 0; --count)
            bytes = MutateOnce(bytes);
        return bytes;
    }

private:
    QByteArray MutateOnce(QByteArray bytes) {
        // The position is below the size, so it names an existing byte; an empty text takes 0
        // because Below cannot take a bound of 0.
        const qsizetype at = bytes.isEmpty() ? 0 : Below(int(bytes.size()));
        // Drawn even when the chosen change does not use it.
        const QByteArray& piece = _pieces[Below(int(_pieces.size()))];
        // JSON draws 0 to 9, so 6 to 9, four in ten, replace a value. The other kinds draw 0 to 5
        // and never do, as their texts have no such values.
        switch (Below(_isJson ? 10 : 6)) {
        // The new byte may be any of the 256, so the text can gain a zero byte or stop being
        // UTF-8. An empty text becomes the piece itself.
        case 0:
            return bytes.isEmpty() ? piece : bytes.replace(at, 1, QByteArray(1, char(Below(256))));
        // Takes 1 to 16 bytes, or fewer where the text ends first.
        case 1:
            return bytes.remove(at, 1 + Below(16));
        // Repeats up to 64 bytes in place: "abc" at 1 with two bytes becomes "abcbc".
        case 2:
            return bytes.insert(at, bytes.mid(at, 1 + Below(64)));
        // Cuts the text short, losing at least the last byte; at 0 nothing is left.
        case 3:
            return bytes.left(at);
        case 4:
            return bytes.insert(at, piece);
        case 5:
            return ReplaceLine(bytes, piece);
        default: // most often, since a value of the wrong kind is what a program writes most
            return ReplaceValue(bytes, piece);
        }
    }

    /// The value after some colon, comma or bracket, up to the next one.
    QByteArray ReplaceValue(QByteArray bytes, const QByteArray& value) {
        // Marks inside strings count as well, so the colon of a URL can be a start and the change
        // can break the string's quotes.
        QList<qsizetype> starts;
        for (qsizetype index = 0; index < bytes.size(); ++index) {
            if (QByteArrayView(":,[").contains(bytes[index]))
                starts << index + 1;
        }
        // A text cut before its first colon has no start, and the value then becomes the whole
        // file.
        if (starts.isEmpty())
            return value;
        // In {"a": 1, "b": 2} with null as the value, the start after the first colon gives
        // {"a":null, "b": 2}, and the one after the comma gives {"a": 1,null}. A start at the very
        // end of the text is fine: the value is appended.
        const qsizetype start = starts[Below(int(starts.size()))];
        qsizetype end = start;
        // An opening bracket does not end the value, so replacing a list or an object takes its
        // opening but only its first part, which leaves the brackets unbalanced.
        while (end < bytes.size() && !QByteArrayView(",}]").contains(bytes[end]))
            ++end;
        return bytes.replace(start, end - start, value);
    }

    QByteArray ReplaceLine(const QByteArray& bytes, const QByteArray& line) {
        // Even an empty text splits into one empty line, so there is a line to change.
        // "tour.txt\n" gives two, the second empty.
        QList<QByteArray> lines = bytes.split('\n');
        // The extra number stands for a new last line: with two lines, 0 and 1 pick one of them
        // and 2 appends.
        const int index = Below(int(lines.size()) + 1);
        if (index == lines.size())
            lines << line;
        else if (!_isJson)
            lines[index] = Below(2) ? line : lines[index] + line;
        else
            lines.insert(index, line);
        return lines.join('\n');
    }

    // The bound must be above zero, since a remainder by zero is undefined. The standard fixes
    // what mt19937 yields for a seed but not how its distributions use it, so the plain remainder
    // keeps cases equal across standard libraries, at the price of a tiny bias.
    int Below(int bound) { return int(_random() % std::uint32_t(bound)); }

    std::mt19937 _random;
    const QList<QByteArray>& _pieces;
    // Besides allowing ReplaceValue, it makes ReplaceLine insert a line between the others instead
    // of overwriting or extending one.
    bool _isJson;
};

} // namespace Quor::Tumbo::Testing
