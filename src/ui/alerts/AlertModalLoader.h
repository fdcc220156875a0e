#pragma once

#include "platform/scene/Template.h"

#include <memory>

namespace Quor::Tumbo {

struct AlertModalData;
class JsonFields;

/// The authored choice of templates for alerts and for the modals that several screens open. They lie in the basic UI
/// bundle, which stays loaded for the whole run.
class AlertModalLoader {
public:
    /// Until one has been installed, it has no templates.
    static const AlertModalLoader& Instance();
    static void SetInstance(std::shared_ptr<AlertModalLoader> loader);

    /// The icon template, the one without a text, or the plain one.
    Template TemplateFor(const AlertModalData& data) const;

    Template AlertModalTemplate() const { return Find(_alertModalTemplate); }
    Template NoTextAlertModalTemplate() const { return Find(_noTextAlertModalTemplate); }
    Template IconAlertModalTemplate() const { return Find(_iconAlertModalTemplate); }
    Template ScrollingTextModalTemplate() const { return Find(_scrollingTextModalTemplate); }
    Template LongPressConfirmationModalTemplate() const { return Find(_longPressConfirmationModalTemplate); }
    Template CubeHelpModalTemplate() const { return Find(_cubeHelpModalTemplate); }
    Template ConnectToCubeModalTemplate() const { return Find(_connectToCubeModalTemplate); }

    void Describe(JsonFields& f);

private:
    static Template Find(const QString& assetName);

    QString _alertModalTemplate;
    QString _noTextAlertModalTemplate;
    QString _iconAlertModalTemplate;
    QString _scrollingTextModalTemplate;
    QString _longPressConfirmationModalTemplate;
    QString _cubeHelpModalTemplate;
    QString _connectToCubeModalTemplate;
};

} // namespace Quor::Tumbo
