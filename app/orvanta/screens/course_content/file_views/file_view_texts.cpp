#include "orvanta/screens/course_content/file_views/file_view_texts.h"

#include "zentrel_widgets/app_assets.h"

#include <QColor>

namespace orvanta::screens::course_content::file_views {

QUrl FileViewTexts::downloadFilePicture() {
    return zentrel_widgets::AppAssets::image(QStringLiteral("download_file.png"));
}

QUrl FileViewTexts::downloadIconPicture() {
    return zentrel_widgets::AppAssets::image(QStringLiteral("download_icon.png"));
}

QUrl FileViewTexts::comingSoonPicture() {
    // The warning is drawn white; here it takes the orange of the other warnings.
    return zentrel_widgets::AppAssets::tinted(QStringLiteral("coming_soon_warning.png"),
                                              QColor::fromRgba(0xFFEB7A32));
}

} // namespace orvanta::screens::course_content::file_views
