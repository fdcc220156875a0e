#pragma once

#include "engine/link/EngineLink.h"

#include <QSize>
#include <QStringList>

#include <stdexcept>

namespace Quor::Tumbo {

/// A reason not to start, worded for whoever typed the command.
class StartError : public std::runtime_error {
public:
    explicit StartError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// What the command line asks for.
struct Options {
    enum class Request { Run, Help, Version };

    static constexpr QSize kSmallestSize{320, 180};

    /// Takes the arguments without the program's name. Throws a `StartError` on a bad one.
    static Options Parse(const QStringList& arguments);
    static QString HelpText();

    Request request = Request::Run;
    QString dataFolder;    ///< Empty for the user's XDG folder.
    QString engineLibrary; ///< Empty for the stand-in.
    EngineLink::ConnectionType connection = EngineLink::ConnectionType::Robot;
    QString locale; ///< Empty for the system's.
    QSize size{1280, 720};
    bool showsTabletop = true;
    bool isFixedStep = false;
    bool showsDebugMenu = false; ///< Also in a release build.
    QString phoneModel;          ///< Empty for the stand-in phone's own.
};

} // namespace Quor::Tumbo
