#include "orvanta/screens/course_content/practice/practice_texts.h"

#include "orvanta/screens/course_content/practice/practice_look.h"

#include "zentrel_widgets/app_assets.h"

namespace orvanta::screens::course_content::practice {

QString PracticeTexts::neededAgainText() {
    const QString gap(8, u' ');
    return gap + QStringLiteral("نیاز به ارسال مجدد تمرین") + gap;
}

QUrl PracticeTexts::pickerPicture() {
    return zentrel_widgets::AppAssets::image(QStringLiteral("picker_upload_icon.png"));
}

QColor PracticeTexts::accentRed() {
    return QColor::fromRgba(practice::accentRed);
}

QString PracticeTexts::descriptionCounter(int length) {
    return QStringLiteral("%1/%2").arg(length).arg(descriptionMaxLength());
}

} // namespace orvanta::screens::course_content::practice
