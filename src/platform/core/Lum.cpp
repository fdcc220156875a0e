/*
 * Passes each log call on to the registered targets and builds the text of class names and stack
 * traces. The static functions pack level, source name, value and key values into an entry, which
 * `Write` gives first to `Lum::Logged` and then to the targets in the order they were added. The
 * targets live in a `Runtime` service that logging only looks up, so before a target is added an
 * entry gets no further than `Logged`.
 */
#include "platform/core/Lum.h"

#include "platform/core/Runtime.h"

#include <QStringList>

#include <array>
#include <cstdlib>
#include <execinfo.h>

namespace Quor::Tumbo {
namespace {

struct LumTargets {
    std::vector<std::shared_ptr<ILumTarget>> list;
};

template <class Method, class... Args>
void CallTargets(Method method, const Args&... args) {
    const auto* targets = Runtime::Find<LumTargets>();
    // The count is taken once and the list is indexed, because a target may add another while it
    // is called, which can move the vector's storage. With two targets, a third added meanwhile
    // gets its first entry at the next call.
    const std::size_t count = targets ? targets->list.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
        std::invoke(method, *targets->list[i], args...);
}

template <class Method>
void Write(Method method, const LumEntry& entry) {
    Lum::Logged(entry);
    CallTargets(method, entry.name, entry.value, entry.keyValues);
}

template <class Method>
void Write(Method method, const QString& channelName, const LumEntry& entry) {
    Lum::Logged(entry);
    CallTargets(method, channelName, entry.name, entry.value, entry.keyValues);
}

} // namespace

// Climbs past the types that the QML engine derives, then drops the namespaces:
// `Quor::Tumbo::Animator_QML_7` leads to its base `Quor::Tumbo::Animator` and gives `Animator`.
QString ClassName(const QMetaObject& type) {
    const QMetaObject* declared = &type;
    while (QLatin1String(declared->className()).contains(QLatin1String("_QML")) && declared->superClass())
        declared = declared->superClass();
    return QString(declared->className()).section("::", -1);
}

QString StackTrace() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), int(frames.size()));
    // The strings lie in the same block as the array of pointers, so one `free` releases
    // everything.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    QStringList lines;
    // Frame 0 is this function, so 16 frames give at most 15 lines. When the symbols cannot be
    // had, the result is empty.
    for (int i = 1; symbols && i < count; ++i)
        lines << QString(symbols.get()[i]).section('/', -1); // folders may hold the user's name
    return lines.join('\n');
}

void Lum::LumInstance::Error(const QString& eventValue, const LumData& keyValues) const {
    Lum::Error(_source, eventValue, keyValues);
}

void Lum::LumInstance::Warn(const QString& eventValue, const LumData& keyValues) const {
    Lum::Warn(_source, eventValue, keyValues);
}

void Lum::AddTarget(std::shared_ptr<ILumTarget> target) {
    Runtime::Service<LumTargets>().list.push_back(std::move(target));
}

void Lum::Event(const LumSource& source, const QString& eventValue, const LumData& keyValues) {
    Write(&ILumTarget::Event, {LumLevel::Event, source.name, eventValue, keyValues});
}

void Lum::Error(const LumSource& source, const QString& eventValue, const LumData& keyValues) {
    Write(&ILumTarget::Error, {LumLevel::Error, source.name, eventValue, keyValues});
}

void Lum::Error(const LumSource& source, const std::exception& exception, const LumData& keyValues) {
    // The trace shows where the exception is logged, not where it was thrown: those frames are
    // gone once it has been caught.
    Error(source, QString(exception.what()) + '\n' + StackTrace(), keyValues);
}

void Lum::Warn(const LumSource& source, const QString& eventValue, const LumData& keyValues) {
    Write(&ILumTarget::Warn, {LumLevel::Warn, source.name, eventValue, keyValues});
}

void Lum::Info(const LumSource& source, const QString& eventValue, const LumData& keyValues) {
    Write(&ILumTarget::Info, {LumLevel::Info, source.name, eventValue, keyValues});
}

void Lum::Debug(const LumSource& source, const QString& eventValue, const LumData& keyValues) {
    Write(&ILumTarget::Debug, {LumLevel::Debug, source.name, eventValue, keyValues});
}

// `Logged` sees an ordinary Info entry; only the targets get the channel name.
void Lum::Ch_Info(const QString& channelName, const LumSource& source, const QString& eventValue,
                  const LumData& keyValues) {
    Write(&ILumTarget::Ch_Info, channelName, {LumLevel::Info, source.name, eventValue, keyValues});
}

void Lum::Ch_Debug(const QString& channelName, const LumSource& source, const QString& eventValue,
                   const LumData& keyValues) {
    Write(&ILumTarget::Ch_Debug, channelName, {LumLevel::Debug, source.name, eventValue, keyValues});
}

// The value is kept by the targets alone, so one that is added later does not learn it.
void Lum::SetGlobal(const QString& key, const QString& value) {
    CallTargets(&ILumTarget::SetGlobal, key, value);
}

// Asks only the first target, as `SetGlobal` tells them all the same. `front()` needs a list that
// is not empty: `AddTarget` alone asks for the service and fills it at once.
QString Lum::GetGlobal(const QString& key) {
    const auto* targets = Runtime::Find<LumTargets>();
    return targets ? targets->list.front()->GetGlobal(key) : QString();
}

} // namespace Quor::Tumbo
