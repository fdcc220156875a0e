#pragma once

#include "platform/dates/DateTime.h"
#include "platform/json/JsonValue.h"
#include "platform/text/Guid.h"

namespace Quor::Tumbo {

class JsonFields;

/// One block program of the user's.
struct BlockyardProject {
    static constexpr std::uint32_t kCurrentVersionNum = 5;
    /// The longest name, and analytics name, that a record holds.
    static constexpr int kMaximumNameLength = 1000;
    /// The longest program, in either form, that a record holds.
    static constexpr int kMaximumBodyLength = 10000000;

    BlockyardProject() = default;
    BlockyardProject(QString projectName, QString projectJSON, bool isVertical)
        : IsVertical(isVertical), ProjectJSON(std::move(projectJSON)), ProjectName(std::move(projectName)) {}

    std::uint32_t VersionNum = kCurrentVersionNum;
    QUuid ProjectUUID = NewGuid();
    bool IsVertical = false;
    std::optional<QString> ProjectXML; ///< The program as older versions stored it.
    std::optional<QString> ProjectJSON;
    std::optional<QString> ProjectName;
    std::optional<QString> BaseLumProjectName; ///< The analytics name of the project that it is a remix of.
    DateTime DateTimeCreatedUTC = DateTime::UtcNow();
    DateTime DateTimeLastModifiedUTC = DateTime::UtcNow();

    /// The form for export: indented, with its dates as texts.
    QString GetSerializedJson() const;
    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
    /// For a record read from a file that the app did not write so: a name beyond its bound is cut, and any other
    /// field beyond its bound is dropped, each with an error.
    void KeepWithinBounds();

private:
    void DescribeAllButDates(JsonFields& f);
};

} // namespace Quor::Tumbo
