#pragma once

#include "platform/core/Event.h"

#include <QMetaObject>
#include <QString>

#include <exception>
#include <utility>
#include <vector>

namespace Quor::Tumbo {

/// The extra data of a log entry or an analytics event.
using LumData = std::vector<std::pair<QString, QString>>;

/// A class's name without its namespace. An object made from a template has the name of its C++ class.
QString ClassName(const QMetaObject& type);

/// The calls that led here, one a line, as far as the program's symbols tell.
QString StackTrace();

/// What names an entry: a dotted text, or an object or type, which stands for its class name.
struct LumSource {
    LumSource(const char* text) : name(text ? text : "null") {}
    LumSource(QString text) : name(std::move(text)) {}
    LumSource(const QMetaObject& type) : name(ClassName(type)) {}
    LumSource(const QObject* object) : name(object ? ClassName(*object->metaObject()) : "null") {}

    QString name;
};

/// Where `Lum` sends its calls.
class ILumTarget {
public:
    virtual ~ILumTarget() = default;

    virtual void Event(const QString& eventName, const QString& eventValue, const LumData& keyValues) = 0;
    virtual void Error(const QString& eventName, const QString& eventValue, const LumData& keyValues) = 0;
    virtual void Warn(const QString& eventName, const QString& eventValue, const LumData& keyValues) = 0;
    virtual void Info(const QString& eventName, const QString& eventValue, const LumData& keyValues) = 0;
    virtual void Debug(const QString& eventName, const QString& eventValue, const LumData& keyValues) = 0;
    virtual void Ch_Info(const QString& channelName, const QString& eventName, const QString& eventValue,
                         const LumData& keyValues) = 0;
    virtual void Ch_Debug(const QString& channelName, const QString& eventName, const QString& eventValue,
                          const LumData& keyValues) = 0;
    virtual void SetGlobal(const QString& key, const QString& value) = 0;
    virtual QString GetGlobal(const QString& key) = 0;
};

enum class LumLevel { Event, Error, Warn, Info, Debug };

struct LumEntry {
    LumLevel level;
    QString name;
    QString value;
    LumData keyValues;
};

/// The one door for log entries and analytics events. Each call goes to every target in the order of registration;
/// a call made before the first target is lost.
class Lum {
public:
    /// A logger whose entries all bear one type's name.
    class LumInstance {
    public:
        explicit LumInstance(LumSource source) : _source(std::move(source)) {}
        void Error(const QString& eventValue, const LumData& keyValues = {}) const;
        void Warn(const QString& eventValue, const LumData& keyValues = {}) const;

    private:
        LumSource _source;
    };

    static void AddTarget(std::shared_ptr<ILumTarget> target);

    static void Event(const LumSource& source, const QString& eventValue, const LumData& keyValues = {});
    static void Error(const LumSource& source, const QString& eventValue, const LumData& keyValues = {});
    static void Error(const LumSource& source, const std::exception& exception, const LumData& keyValues = {});
    static void Warn(const LumSource& source, const QString& eventValue, const LumData& keyValues = {});
    static void Info(const LumSource& source, const QString& eventValue, const LumData& keyValues = {});
    static void Debug(const LumSource& source, const QString& eventValue, const LumData& keyValues = {});
    static void Ch_Info(const QString& channelName, const LumSource& source, const QString& eventValue,
                        const LumData& keyValues = {});
    static void Ch_Debug(const QString& channelName, const LumSource& source, const QString& eventValue,
                         const LumData& keyValues = {});

    static void SetGlobal(const QString& key, const QString& value);
    /// The first target's answer; empty without a target.
    static QString GetGlobal(const QString& key);

    static LumInstance GetInstance(const QMetaObject& type) { return LumInstance(type); }

    /// Raised for every entry, with or without targets: for those who watch the log without being part of it.
    static inline Tumbo::Event<const LumEntry&> Logged;
};

} // namespace Quor::Tumbo
