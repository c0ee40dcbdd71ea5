#pragma once

#include "core/text/TTag.h"
#include "core/text/Translator.h"

// clang-format off
#define TEXT_PROPERTY(key) \
    Q_PROPERTY(QString key READ key NOTIFY changed FINAL) \
    QString key() const { return Translator::Translate(TTag::key); }
// clang-format on

/// Keeps the fixed texts of the views translated: `text: Texts.RETRY`.
class TextTranslation : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON

public:
    TextTranslation() { connect(&Translator::Get(), &Translator::changed, this, &TextTranslation::changed); }

    TEXT_KEYS(TEXT_PROPERTY)

Q_SIGNALS:
    void changed();
};

#undef TEXT_PROPERTY
