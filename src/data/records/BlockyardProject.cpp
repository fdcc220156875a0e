#include "data/records/BlockyardProject.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

QString BlockyardProject::GetSerializedJson() const {
    JsonFields f;
    BlockyardProject(*this).DescribeAllButDates(f);
    f.ReadOnly("DateTimeCreatedUTC", ToJsonDateText(DateTimeCreatedUTC));
    f.ReadOnly("DateTimeLastModifiedUTC", ToJsonDateText(DateTimeLastModifiedUTC));
    return f.TakeWritten().ToText(JsonStyle::Indented);
}

void BlockyardProject::Describe(JsonFields& f) {
    DescribeAllButDates(f);
    f("DateTimeCreatedUTC", DateTimeCreatedUTC);
    f("DateTimeLastModifiedUTC", DateTimeLastModifiedUTC);
}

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
