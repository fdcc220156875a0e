/*
 * Keeps the console's entries in lists by category, merging what the engine reports with what the
 * app registers. Additions from both sides end in Insert, which updates the entry of that category
 * and name or appends a new one, and marks the pane for rebuilding. Later, an engine verification
 * changes an entry's value in place, while SetAppValue writes through an app variable's setter and
 * announces its name.
 */
#include "engine/console/DebugConsoleData.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/DebugConsoleReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/text/Culture.h"

#include <QCollator>

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

/// Empty for a type that the console cannot show.
ConsoleVarUnion UnionOf(const QVariant& value) {
    ConsoleVarUnion result;
    switch (value.typeId()) {
    case QMetaType::Bool:
        result.SetVarBool(value.toBool());
        break;
    case QMetaType::Int:
    // Signed and unsigned share the signed 64-bit route, which holds the whole range of both: an
    // unsigned 4000000000 stays 4000000000.
    case QMetaType::UInt:
        result.SetVarInt(value.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        result.SetVarDouble(value.toDouble());
        break;
    }
    return result;
}

} // namespace

DebugConsoleData& DebugConsoleData::Instance() {
    return Runtime::Service<DebugConsoleData>();
}

void DebugConsoleData::RegisterEngineCallbacks() {
    if (EngineLink* link = EngineLink::Find()) {
        link->AddCallback<InitDebugConsoleVarMessage>({this, &DebugConsoleData::HandleInitDebugConsoleVar});
        link->AddCallback<VerifyDebugConsoleVarMessage>({this, &DebugConsoleData::HandleVerifyDebugConsoleVar});
    }
}

void DebugConsoleData::Dispose() {
    // Both callbacks were added with this object as their owner, so one call takes them both away.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
}

void DebugConsoleData::AddConsoleProperty(const QString& varName, const QString& categoryName, QObject* obj,
                                          float minVal, float maxVal) {
    const QMetaObject& type = *obj->metaObject();
    // An unknown name gives index -1, and the property at -1 is an invalid one, which the check
    // below catches.
    const QMetaProperty property = type.property(type.indexOfProperty(qUtf8Printable(varName)));
    if (!property.isValid()) {
        Lum::Error("DebugConsole", "Attempted to add nonexistent var: " + varName);
        return;
    }
    AddAppVariable(
        varName, categoryName, minVal, maxVal,
        {{obj, [=] { return property.read(obj); }}, {obj, [=](const QVariant& value) { property.write(obj, value); }}});
}

void DebugConsoleData::AddAppVariable(const QString& varName, const QString& categoryName, float minVal, float maxVal,
                                      AppVariable variable) {
    // Reads the field at once, so that the entry starts with its current value and with the type
    // tag that later decides its kind of line. This has to come before the variable is moved into
    // Insert.
    const ConsoleVarUnion value = UnionOf(variable.get());
    Insert({varName.toStdString(), categoryName.toStdString(), minVal, maxVal, value}, {}, std::move(variable));
}

void DebugConsoleData::AddConsoleFunction(const QString& varName, const QString& categoryName,
                                          Callback<void(const QString&)> callback) {
    // A function has no value or range. Setting this member gives the entry the function tag,
    // which GetLineKind turns into a button.
    ConsoleVarUnion function;
    function.SetVarFunction(varName.toStdString());
    Insert({varName.toStdString(), categoryName.toStdString(), 0, 0, function}, std::move(callback), {});
}

void DebugConsoleData::Insert(const DebugConsoleVar& singleVar, Callback<void(const QString&)> callback,
                              AppVariable variable) {
    const QString category = QString::fromStdString(singleVar.category());
    const QString name = QString::fromStdString(singleVar.varName());
    // An existing entry is changed in place rather than replaced, so whoever already holds the
    // shared pointer sees the update.
    Entry entry = GetExistingLineUI(category, name);
    if (!entry)
        entry = _dataByCategory[category].emplace_back(std::make_shared<DebugConsoleVarData>());

    _needsUIUpdate = true;
    entry->VarName = name;
    entry->Category = category;
    entry->MinValue = singleVar.minValue();
    entry->MaxValue = singleVar.maxValue();
    // Both handlers are overwritten even when empty. An engine listing that repeats an app entry's
    // category and name therefore makes it an engine entry.
    entry->AppVarHandler = std::move(callback);
    entry->AppObject = std::move(variable);
    entry->SetValue(singleVar.varValue()); // last, so that its line refreshes from the new field and not the old
}

void DebugConsoleData::RemoveConsoleData(const QString& varName, const QString& categoryName) {
    // Only the entry goes: its category stays in the map even when emptied, and
    // GetSortedCategories still lists it. The overload below removes the category itself.
    if (const Entry entry = GetExistingLineUI(categoryName, varName))
        std::erase(_dataByCategory[categoryName], entry);
}

void DebugConsoleData::RemoveConsoleData(const QString& categoryName) {
    _dataByCategory.erase(categoryName);
}

DebugConsoleData::Entry DebugConsoleData::GetExistingLineUI(const QString& varName) const {
    for (const auto& [category, entries] : _dataByCategory) {
        if (Entry entry = GetExistingLineUI(category, varName))
            return entry;
    }
    return nullptr;
}

DebugConsoleData::Entry DebugConsoleData::GetExistingLineUI(const QString& categoryName, const QString& varName) const {
    const auto category = _dataByCategory.find(categoryName);
    if (category == _dataByCategory.end())
        return nullptr;
    // The comparison is exact and case-sensitive, unlike the collated order used for sorting.
    const auto found = std::ranges::find(category->second, varName, &DebugConsoleVarData::VarName);
    return found == category->second.end() ? nullptr : *found;
}

QStringList DebugConsoleData::GetSortedCategories() const {
    QStringList names;
    for (const auto& [name, entries] : _dataByCategory)
        names << name;
    // One collator for the whole sort: making one for each comparison costs more than the sort.
    const QCollator collator(Culture::Current().Locale());
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

std::vector<DebugConsoleData::Entry> DebugConsoleData::GetSortedEntries(const QString& categoryName) const {
    const auto category = _dataByCategory.find(categoryName);
    if (category == _dataByCategory.end())
        return {};
    // Sorts a copy of the list, so the stored order stays that of insertion. The copy shares the
    // entries themselves.
    std::vector<Entry> entries = category->second;
    const QCollator collator(Culture::Current().Locale());
    std::ranges::sort(entries, [&](const Entry& a, const Entry& b) { return a->CompareTo(*b, collator) < 0; });
    return entries;
}

void DebugConsoleData::SetAppValue(const DebugConsoleVarData& entry, const QVariant& value) {
    // Engine entries and functions have no setter; for them nothing is written and no event is
    // raised.
    if (!entry.AppObject.set)
        return;
    entry.AppObject.set(value);
    AppConsoleDataUpdated(QString(entry.VarName)); // a copy: a handler may remove the entry
}

void DebugConsoleData::HandleInitDebugConsoleVar(const InitDebugConsoleVarMessage& message) {
    Lum::Info("RobotEngineManager.ReceivedDebugConsoleInit", "Received Debug Console Init");
    // The empty handlers are what mark an entry as the engine's: IsAppFunction and IsAppVariable
    // are then both false.
    for (const DebugConsoleVar& singleVar : message.varData())
        Insert(singleVar, {}, {});
}

void DebugConsoleData::HandleVerifyDebugConsoleVar(const VerifyDebugConsoleVarMessage& message) {
    SetStatusText(QString::fromStdString(message.statusMessage()));
    // Searches by name alone, so when two categories share a name, the first one found gets the
    // value. An unknown name changes only the status text.
    if (const Entry entry = GetExistingLineUI(QString::fromStdString(message.varName())))
        entry->SetValue(message.varValue());
}

} // namespace Quor::Tumbo
