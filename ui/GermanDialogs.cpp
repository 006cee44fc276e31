/*
 * Parents the translator to App, which deletes it at its own end; a translator whose file fails to
 * load is deleted at once.
 */
#include "ui/GermanDialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallGermanDialogs(QCoreApplication& App) {
    auto* translator = new QTranslator(&App);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
