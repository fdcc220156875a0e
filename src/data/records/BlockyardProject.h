#pragma once

#include "platform/dates/DateTime.h"
#include "platform/text/Guid.h"

namespace Quor::Tumbo {

class JsonFields;

/// One block program of the user's.
struct BlockyardProject {
    static constexpr std::uint32_t kCurrentVersionNum = 5;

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
    void Describe(JsonFields& f);

private:
    void DescribeAllButDates(JsonFields& f);
};

} // namespace Quor::Tumbo
