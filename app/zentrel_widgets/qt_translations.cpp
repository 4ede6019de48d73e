#include "zentrel_widgets/qt_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace zentrel_widgets {

namespace {

const QLocale kPersian(QLocale::Persian, QLocale::Iran);

// Qt Quick's file dialog names its file name field and its filter "File name" and "Filter", which Qt's
// Persian catalogue does not translate. The same catalogue has them for Qt's widget file dialog, whose
// labels carry a mnemonic and a colon: those texts serve here without them, so that both of Qt's
// dialogs say the same and nothing is translated that Qt itself has no Persian for.
class QuickFileDialogTexts final : public QTranslator {
public:
    QuickFileDialogTexts(QTranslator* qtbase, QObject* parent)
        : QTranslator(parent)
        , m_qtbase(qtbase) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!m_qtbase || !context || !sourceText || std::strcmp(context, "FileDialog") != 0 ||
            (disambiguation && *disambiguation)) {
            return {};
        }
        if (std::strcmp(sourceText, "File name") == 0) {
            return label(m_qtbase->translate("QFileDialog", "File &name:", nullptr, n));
        }
        if (std::strcmp(sourceText, "Filter") == 0) {
            return label(m_qtbase->translate("QFileDialog", "Files of type:", nullptr, n));
        }
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    static QString label(QString text) {
        text.remove(QLatin1Char('&'));
        text = text.trimmed();
        if (text.endsWith(QLatin1Char(':'))) {
            text.chop(1);
        }
        return text.trimmed();
    }

    // Goes on its own when its owner deletes it first.
    QPointer<QTranslator> m_qtbase;
};

} // namespace

QList<QTranslator*> installQtTranslations(QObject* owner, const QString& folder) {
    QList<QTranslator*> installed;
    const auto load = [&](const QString& catalogue) -> QTranslator* {
        auto translator = std::make_unique<QTranslator>(owner);
        if (!translator->load(kPersian, catalogue, QStringLiteral("_"), folder)) {
            return nullptr;
        }
        return translator.release();
    };
    QTranslator* qtbase = load(QStringLiteral("qtbase"));
    QTranslator* qtdeclarative = load(QStringLiteral("qtdeclarative"));
    // The translator installed last is asked first: the file dialog's labels come from here only while
    // Qt's own catalogues have none.
    if (qtbase) {
        installed.append(new QuickFileDialogTexts(qtbase, owner));
        installed.append(qtbase);
    }
    if (qtdeclarative) {
        installed.append(qtdeclarative);
    }
    for (QTranslator* translator : installed) {
        QCoreApplication::installTranslator(translator);
    }
    return installed;
}

} // namespace zentrel_widgets
