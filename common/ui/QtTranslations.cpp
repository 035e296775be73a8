/*
 * Keeps at most one Qt translator installed and swaps it when the language changes.
 */
#include "common/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool QtTranslations::Apply(const std::string& languageCode)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    // The old translator goes first, so a failed load below leaves Qt's English texts, not the
    // former language.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // Two characters count: "de_AT" loads qtbase_de.
    const std::string language = languageCode.empty() ? std::string("de") : languageCode.substr(0, 2);
    if (language == "en")
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Qt does not take ownership, so the static pointer must keep the translator alive.
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}
