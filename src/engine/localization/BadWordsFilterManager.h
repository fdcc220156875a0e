#pragma once

#include "platform/scene/SceneObject.h"

#include <QRegularExpression>

namespace Quor::Tumbo {

/// Tells whether a typed text holds a word that the robot must not say, by the locale's list of regular expressions.
/// It reads an extracted file when it starts, so it belongs in the main scene.
class BadWordsFilterManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString regexListFileName MEMBER _regexListFileName)

public:
    static BadWordsFilterManager* Instance();

    bool Contains(const QString& testString) const;

protected:
    void Awake() override;
    void Start() override { Load(); }

private:
    void Load();

    QString _regexListFileName = "BadWords.txt";
    std::vector<QRegularExpression> _expressions;
};

} // namespace Quor::Tumbo
