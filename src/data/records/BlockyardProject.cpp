/*
 * Maps a block program to JSON in two forms that share one list of fields. Describe serves the
 * save file in both directions and carries unknown members along, while GetSerializedJson only
 * writes, and leaves those members out. KeepWithinBounds is a separate step for after reading.
 */
#include "data/records/BlockyardProject.h"

#include "platform/core/Lum.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

QString BlockyardProject::GetSerializedJson() const {
    JsonFields f;
    // Describing needs a non-const record, as the same call can also read into it. The copy keeps
    // this method const and has the same ProjectUUID.
    BlockyardProject(*this).DescribeAllButDates(f);
    f.ReadOnly("DateTimeCreatedUTC", ToJsonDateText(DateTimeCreatedUTC));
    f.ReadOnly("DateTimeLastModifiedUTC", ToJsonDateText(DateTimeLastModifiedUTC));
    return f.TakeWritten().ToText(JsonStyle::Indented);
}

void BlockyardProject::Describe(JsonFields& f) {
    DescribeAllButDates(f);
    f("DateTimeCreatedUTC", DateTimeCreatedUTC);
    f("DateTimeLastModifiedUTC", DateTimeLastModifiedUTC);
    f.Others(OtherMembers);
}

void BlockyardProject::KeepWithinBounds() {
    const auto report = [](const char* field, qsizetype length) {
        Lum::Error("DataPersistenceManager.Load.ProjectOutOfBounds",
                   QString("A project's %1 of %2 characters is beyond its bound").arg(field).arg(length));
    };
    if (ProjectName && ProjectName->size() > kMaximumNameLength) {
        report("ProjectName", ProjectName->size());
        qsizetype cut = kMaximumNameLength;
        // The length counts UTF-16 units, and a character may take two. If a pair sits at
        // positions 999 and 1000, cutting at 1000 would leave half of it, so the cut moves to 999.
        if (ProjectName->at(cut - 1).isHighSurrogate())
            --cut;
        ProjectName->truncate(cut);
    }
    struct Bound {
        const char* field;
        std::optional<QString> BlockyardProject::*member;
        int length;
    };
    static constexpr Bound kDroppedBeyond[] = {
        {"BaseLumProjectName", &BlockyardProject::BaseLumProjectName, kMaximumNameLength},
        {"ProjectXML", &BlockyardProject::ProjectXML, kMaximumBodyLength},
        {"ProjectJSON", &BlockyardProject::ProjectJSON, kMaximumBodyLength}};
    for (const Bound& bound : kDroppedBeyond) {
        std::optional<QString>& value = this->*bound.member;
        // A field exactly at its bound stays: a BaseLumProjectName of 1000 characters is kept, one
        // of 1001 is dropped.
        if (value && value->size() > bound.length) {
            report(bound.field, value->size());
            value.reset();
        }
    }
}

// A field added here reaches both the save file and the export.
void BlockyardProject::DescribeAllButDates(JsonFields& f) {
    f("VersionNum", VersionNum);
    f("ProjectUUID", ProjectUUID);
    f("IsVertical", IsVertical);
    f("ProjectXML", ProjectXML);
    f("ProjectJSON", ProjectJSON);
    f("ProjectName", ProjectName);
    f("BaseLumProjectName", BaseLumProjectName);
}

} // namespace Quor::Tumbo
