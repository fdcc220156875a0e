#pragma once

#include <QObject>

namespace Quor::Tumbo {

struct DebugProfile;

/// Offers one set of developer switches, and a few edits of the save data, in the developer console. A new one takes
/// the entries over.
class SaveDataConsole : public QObject {
public:
    explicit SaveDataConsole(DebugProfile& switches);

private:
    void AddVariables();
    void AddLanguageFunctions();
    void AddProfileFunctions();
    /// Adds a function that saves after it has made its change.
    template <class Change>
    void AddFunction(const char* name, const char* category, Change change);
    void HandleVariableUpdated(const QString& name);

    DebugProfile& _switches;
};

} // namespace Quor::Tumbo
