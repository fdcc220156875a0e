/*
 * Turns the command line into an `Options` value. One table, `kOptions`, feeds both the parser and
 * the help text, so an option added there is accepted and described at once, but has no effect
 * until `Parse` also reads it. Bad input leaves `Parse` as a `StartError`, so a caller gets either
 * a complete `Options` or none.
 */
#include "app/host/Options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace Quor::Tumbo {
namespace {

// An empty `valueName` makes the option a plain switch: Qt's parser then takes no value for it.
struct OptionText {
    const char* name;
    const char* valueName;
    const char* description;
};

constexpr OptionText kOptions[] = {
    {"data-dir", "DIR", "Keep progress, settings and extracted resources in DIR"},
    {"engine", "LIBRARY", "Load this engine library in place of the stand-in"},
    {"connection", "robot|sim|mock", "What to connect to (default: robot)"},
    {"locale", "LOCALE", "en-US, de-DE, fr-FR or ja-JP (default: the system's)"},
    {"size", "WIDTHxHEIGHT", "The size of the phone's screen (default: 1280x720)"},
    {"no-tabletop", "", "Hide the panel with the stand-in robot and its cubes"},
    {"fixed-step", "", "Run frames of 1/60 s as fast as they go, with a fixed seed"},
    {"debug", "", "Show the button of the debug menu"},
    {"phone-model", "MODEL", "The model that the stand-in phone reports, such as iPhone10,3 for an iPhone X"},
    {"help", "", "Show this text"},
    {"version", "", "Show the version"},
};

// Bounds the height too, since `ParseSize` lets no height exceed the width.
constexpr int kLongestSide = 8192;

/// The index of the option's value among the choices.
int Choose(const QCommandLineParser& parser, const QString& name, const QStringList& choices) {
    // The match is exact and case-sensitive, so "Robot" is refused where "robot" is taken.
    const auto index = choices.indexOf(parser.value(name));
    if (index < 0)
        throw StartError(QString("--%1 takes one of %2, not '%3'.").arg(name, choices.join(", "), parser.value(name)));
    return int(index);
}

// Text that does not match, or a number too large for an int, yields 0 and so fails the check for
// the smallest size. For example, 300x200 grows to 320x200 there, differs from what was given and
// is refused; a square such as 720x720 passes.
QSize ParseSize(const QString& text) {
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.expandedTo(Options::kSmallestSize) != size || size.width() > kLongestSide || size.height() > size.width())
        throw StartError(QString("--size takes a landscape size such as 1280x720, not '%1'.").arg(text));
    return size;
}

} // namespace

Options Options::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const OptionText& option : kOptions)
        parser.addOption({option.name, option.description, option.valueName});
    // Qt's parser takes the first entry for the program's name and skips it, so one is put in
    // front.
    if (!parser.parse(QStringList("tumbo") + arguments))
        throw StartError(parser.errorText() + " Try --help.");
    if (!parser.positionalArguments().empty())
        throw StartError(QString("Unexpected argument '%1'. Try --help.").arg(parser.positionalArguments().front()));

    Options options;
    // Help wins over version when both are given. The checks below still run, so a bad value is
    // reported even beside --help.
    options.request = parser.isSet("help") ? Request::Help : parser.isSet("version") ? Request::Version : Request::Run;
    options.dataFolder = parser.value("data-dir");
    // Such a name would be written back as another, and the app would keep its files in a folder beside it.
    if (options.dataFolder.contains(QChar::ReplacementCharacter))
        throw StartError(QString("--data-dir names a folder whose name is not valid UTF-8 text, which the app cannot "
                                 "keep its files in. Choose another --data-dir."));
    options.engineLibrary = parser.value("engine");
    options.showsTabletop = !parser.isSet("no-tabletop");
    options.isFixedStep = parser.isSet("fixed-step");
    options.showsDebugMenu = parser.isSet("debug");
    options.phoneModel = parser.value("phone-model");
    // The index is cast straight to the enum, so these choices must stay in the order of
    // `ConnectionType`'s values.
    if (parser.isSet("connection"))
        options.connection = EngineLink::ConnectionType(Choose(parser, "connection", {"robot", "sim", "mock"}));
    if (const QStringList locales{"en-US", "de-DE", "fr-FR", "ja-JP"}; parser.isSet("locale"))
        options.locale = locales[Choose(parser, "locale", locales)];
    if (parser.isSet("size"))
        options.size = ParseSize(parser.value("size"));
    return options;
}

QString Options::HelpText() {
    QString text = "Usage: tumbo [options]\n\nThe companion app of the toy robot Tumbo.\n\n";
    // Pads the option's column to 32 characters: "  --size WIDTHxHEIGHT" has 21 and gets 11
    // spaces. A longer entry would not be cut, but would push its description to the right.
    for (const OptionText& option : kOptions)
        text += QString("  --%1 %2").arg(option.name, option.valueName).leftJustified(32) + option.description + '\n';
    return text;
}

} // namespace Quor::Tumbo
