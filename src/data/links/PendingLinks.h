#pragma once

#include "platform/core/Runtime.h"

#include <QString>
#include <QUuid>

namespace Quor::Tumbo {

/// Where one screen has asked a later one to take the player. Whoever follows a link resets it.
class PendingLinks {
public:
    /// A deep link that starts with one of these opens the details of the game or trick that it goes on to name.
    static constexpr const char* kGamesModalKey = "GamesModal_";
    static constexpr const char* kTricksModalKey = "TricksModal_";

    static PendingLinks& Instance() { return Runtime::Service<PendingLinks>(); }

    const QString& DeepLink() const { return _deepLink; }
    void SetDeepLink(const QString& link) { _deepLink = link; }
    bool HasDeepLink() const { return !_deepLink.isEmpty(); }
    void ResetDeepLink() { _deepLink.clear(); }

    /// The block project to open when the programming game starts.
    QUuid AutoOpenBlockyardProjectGuid() const { return _autoOpenProject; }
    void SetAutoOpenBlockyardProjectGuid(QUuid project) { _autoOpenProject = project; }
    bool ShouldAutoOpenProject() const { return !_autoOpenProject.isNull(); }
    void ResetAutoOpenBlockyardProject() { _autoOpenProject = {}; }
    /// The programming game is to open at its featured projects.
    bool ShouldAutoOpenFeaturedMenu() const { return _autoOpenFeaturedMenu; }
    void SetShouldAutoOpenFeaturedMenu(bool opens) { _autoOpenFeaturedMenu = opens; }

private:
    QString _deepLink;
    QUuid _autoOpenProject;
    bool _autoOpenFeaturedMenu = false;
};

} // namespace Quor::Tumbo
