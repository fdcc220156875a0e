#pragma once

#include "platform/dates/SimpleDate.h"
#include "platform/json/Json.h"

#include <QUuid>

#include <optional>

namespace Quor::Tumbo {

/// A project that ships with the app for the user to look at and remix. Its name is a localization key.
struct BlockyardSampleProject {
    std::uint32_t DisplayOrder = 0;
    QUuid ProjectUUID;
    std::uint32_t VersionNum = 0;
    bool IsVertical = false;
    std::optional<QString> ProjectIconName;
    std::optional<QString> ProjectXML;
    std::optional<QString> ProjectJSON;
    std::optional<QString> ProjectName;
    std::optional<QString> LumProjectName;

    void Describe(JsonFields& f) {
        f("DisplayOrder", DisplayOrder);
        f("ProjectUUID", ProjectUUID);
        f("VersionNum", VersionNum);
        f("IsVertical", IsVertical);
        f("ProjectIconName", ProjectIconName);
        f("ProjectXML", ProjectXML);
        f("ProjectJSON", ProjectJSON);
        f("ProjectName", ProjectName);
        f("LumProjectName", LumProjectName);
    }
};

/// A vertical project that ships with the app and is shown between its dates. Its analytics name is also the needs
/// action that running it earns; its body lies in a file per language.
struct BlockyardFeaturedProject {
    QUuid ProjectUUID;
    std::uint32_t VersionNum = 0;
    std::optional<QString> ProjectName;
    std::optional<QString> LumProjectName;
    std::optional<QString> FeaturedProjectDescription;
    std::optional<QString> FeaturedProjectImageName;
    std::optional<QString> FeaturedProjectBackgroundColor;
    std::optional<QString> FeaturedProjectTitleTextColor;
    std::optional<QString> FeaturedProjectInstructions;
    std::optional<SimpleDate> StartDate;
    std::optional<SimpleDate> EndDate;
    bool IsInvisible = false;
    bool IsEduUS = false;
    bool IsEduJapan = false;
    bool IsEduGerman = false;
    bool IsEduFrance = false;
    std::optional<QString> ProjectJSONFile;

    void Describe(JsonFields& f) {
        f("ProjectUUID", ProjectUUID);
        f("VersionNum", VersionNum);
        f("ProjectName", ProjectName);
        f("LumProjectName", LumProjectName);
        f("FeaturedProjectDescription", FeaturedProjectDescription);
        f("FeaturedProjectImageName", FeaturedProjectImageName);
        f("FeaturedProjectBackgroundColor", FeaturedProjectBackgroundColor);
        f("FeaturedProjectTitleTextColor", FeaturedProjectTitleTextColor);
        f("FeaturedProjectInstructions", FeaturedProjectInstructions);
        f("StartDate", StartDate);
        f("EndDate", EndDate);
        f("IsInvisible", IsInvisible);
        f("IsEduUS", IsEduUS);
        f("IsEduJapan", IsEduJapan);
        f("IsEduGerman", IsEduGerman);
        f("IsEduFrance", IsEduFrance);
        f("ProjectJSONFile", ProjectJSONFile);
    }
};

/// A project body as it lies in its file.
struct BlockyardSerializedProject {
    QString ProjectUUID;
    std::optional<QString> ProjectJSON;

    void Describe(JsonFields& f) {
        f("ProjectUUID", ProjectUUID);
        f("ProjectJSON", ProjectJSON);
    }
};

} // namespace Quor::Tumbo
