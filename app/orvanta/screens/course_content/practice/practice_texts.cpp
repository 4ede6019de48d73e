#include "orvanta/screens/course_content/practice/practice_texts.h"

#include "orvanta/screens/course_content/practice/practice_look.h"

#include "zentrel_widgets/app_assets.h"

#include <QStringView>

#include <algorithm>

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

DescriptionOverflow PracticeTexts::descriptionOverflow(const QString& before, const QString& after,
                                                       int cursor) {
    const qsizetype limit = descriptionMaxLength();
    const qsizetype n = after.size();
    const qsizetype m = before.size();
    if (n <= limit) {
        return {};
    }
    // `after` is a head and a tail of `before` with the new input between them. What follows the caret
    // is the tail when `before` ends with it; else the longest end the two share.
    qsizetype tail = 0;
    if (cursor >= 0 && cursor <= n && n - cursor <= m &&
        QStringView(after).sliced(cursor) == QStringView(before).sliced(m - (n - cursor))) {
        tail = n - cursor;
    } else {
        while (tail < std::min(n, m) && after.at(n - 1 - tail) == before.at(m - 1 - tail)) {
            ++tail;
        }
    }
    qsizetype head = 0;
    const qsizetype headMost = std::min(n, m) - tail;
    while (head < headMost && after.at(head) == before.at(head)) {
        ++head;
    }
    const qsizetype inputEnd = n - tail;
    const qsizetype room = std::max<qsizetype>(0, limit - (head + tail));
    qsizetype keptEnd = std::min(head + room, inputEnd);
    // Never half of a character that takes two code units.
    if (keptEnd > head && keptEnd < inputEnd && after.at(keptEnd - 1).isHighSurrogate()) {
        --keptEnd;
    }
    return {int(keptEnd), int(inputEnd)};
}

} // namespace orvanta::screens::course_content::practice
