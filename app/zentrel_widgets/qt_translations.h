#pragma once

#include <QLibraryInfo>
#include <QList>
#include <QString>

class QObject;
class QTranslator;

namespace zentrel_widgets {

// Qt's own Persian texts (its standard buttons, its file dialogs and whatever else Qt itself draws),
// loaded from Qt's translations folder and installed on the application. What the folder lacks stays in
// English. The translators belong to `owner`; deleting them takes their texts back. Gives the
// translators installed, none when the folder holds no Persian translation of Qt.
QList<QTranslator*>
installQtTranslations(QObject* owner,
                      const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace zentrel_widgets
