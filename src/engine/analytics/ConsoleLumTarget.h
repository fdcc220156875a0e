/*
 * Declares a log target that turns each kind of entry into a list of labels, the kind first, and
 * passes it with the value to one shared print method.
 */
#pragma once

#include "platform/core/Lum.h"

#include <iostream>

namespace Quor::Tumbo {

/// Prints each entry as one line, without its extra data: "[Warn][name] value". It keeps no globals.
class ConsoleLumTarget final : public ILumTarget {
public:
    // Only a reference to the stream is kept, so a stream passed in must outlive the target.
    explicit ConsoleLumTarget(std::ostream& out = std::cout) : _out(out) {}

    void Event(const QString& name, const QString& value, const LumData&) override { Print({"Event", name}, value); }
    void Error(const QString& name, const QString& value, const LumData&) override { Print({"Error", name}, value); }
    void Warn(const QString& name, const QString& value, const LumData&) override { Print({"Warn", name}, value); }
    void Info(const QString& name, const QString& value, const LumData&) override { Print({"Info", name}, value); }
    void Debug(const QString& name, const QString& value, const LumData&) override { Print({"Debug", name}, value); }
    void Ch_Info(const QString& channel, const QString& name, const QString& value, const LumData&) override;
    void Ch_Debug(const QString& channel, const QString& name, const QString& value, const LumData&) override;
    // The pair is printed and then forgotten; a later GetGlobal for the same key returns nothing.
    void SetGlobal(const QString& key, const QString& value) override { Print({"SetGlobal", key}, value); }
    QString GetGlobal(const QString& key) override;

private:
    void Print(const QStringList& labels, const QString& value);

    std::ostream& _out;
};

} // namespace Quor::Tumbo
