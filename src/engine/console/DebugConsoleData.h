#pragma once

#include "engine/console/DebugConsoleVarData.h"
#include "platform/json/OrderedMap.h"

#include <cfloat>

namespace Quor::Tumbo {

namespace ExternalInterface {
class DebugConsoleVar;
class InitDebugConsoleVarMessage;
class VerifyDebugConsoleVarMessage;
} // namespace ExternalInterface

/// The entries of the developer console by category: those that the engine lists and those that the app adds.
/// Adding a category and name again updates that entry. A name of over 255 bytes throws std::invalid_argument.
class DebugConsoleData : public QObject {
public:
    /// Shared, because a line goes on showing an entry that has been removed.
    using Entry = std::shared_ptr<DebugConsoleVarData>;

    static DebugConsoleData& Instance();

    /// Follows the engine's listings and verifications until `Dispose`.
    void RegisterEngineCallbacks();
    void Dispose();

    /// A bool, an integer or a floating-point field that lives at least as long as `owner`.
    template <class T>
    requires std::is_arithmetic_v<T>
    void AddConsoleVar(const QString& varName, const QString& categoryName, const QObject* owner, T& field,
                       float minVal = -FLT_MAX, float maxVal = FLT_MAX) {
        AddAppVariable(varName, categoryName, minVal, maxVal,
                       {{owner, [&field] { return QVariant::fromValue(field); }},
                        {owner, [&field](const QVariant& value) { field = value.value<T>(); }}});
    }
    /// The object's property that is called `varName`.
    void AddConsoleProperty(const QString& varName, const QString& categoryName, QObject* obj, float minVal = -FLT_MAX,
                            float maxVal = FLT_MAX);
    /// The callback gets the text that the developer typed beside the function's button.
    void AddConsoleFunction(const QString& varName, const QString& categoryName,
                            Callback<void(const QString&)> callback);

    void RemoveConsoleData(const QString& varName, const QString& categoryName);
    void RemoveConsoleData(const QString& categoryName);

    /// The first of that name in any category, or null.
    Entry GetExistingLineUI(const QString& varName) const;
    Entry GetExistingLineUI(const QString& categoryName, const QString& varName) const;
    QStringList GetSortedCategories() const;
    std::vector<Entry> GetSortedEntries(const QString& categoryName) const;

    /// Writes an app variable's field as the developer asked, and tells of it.
    void SetAppValue(const DebugConsoleVarData& entry, const QVariant& value);
    void AppConsoleDataUpdated(const QString& varName) { DebugConsoleVarUpdated(varName); }

    /// Whether entries have come since the pane was last rebuilt.
    bool NeedsUIUpdate() const { return _needsUIUpdate; }
    bool SetNeedsUIUpdate(bool needsUpdate) { return _needsUIUpdate = needsUpdate; }
    void OnUIUpdated() { _needsUIUpdate = false; }
    void SetStatusText(const QString& text) { StatusTextChanged(text); }

    /// With the name of an app variable that the console has written.
    Event<const QString&> DebugConsoleVarUpdated;
    Event<const QString&> StatusTextChanged;

private:
    void AddAppVariable(const QString& varName, const QString& categoryName, float minVal, float maxVal,
                        AppVariable variable);
    void Insert(const ExternalInterface::DebugConsoleVar& singleVar, Callback<void(const QString&)> callback,
                AppVariable variable);
    void HandleInitDebugConsoleVar(const ExternalInterface::InitDebugConsoleVarMessage& message);
    void HandleVerifyDebugConsoleVar(const ExternalInterface::VerifyDebugConsoleVarMessage& message);

    OrderedMap<QString, std::vector<Entry>> _dataByCategory;
    bool _needsUIUpdate = false;
};

} // namespace Quor::Tumbo
