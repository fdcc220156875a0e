#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Loads the theme document at start-up and stays for the whole run.
class ThemeSystem : public SceneObject {
    Q_OBJECT

public:
    static ThemeSystem* Create();

protected:
    void Awake() override;
    virtual void Initialize();
};

} // namespace Quor::Tumbo
