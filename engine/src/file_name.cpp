#include "engine/services/file_name.h"

#include <QStringList>

namespace engine {

namespace {

// The longest name most file systems store, in bytes of UTF-8.
constexpr qsizetype kMaxNameBytes = 255;
// A longer "extension" is part of the name: shortening keeps only a real one.
constexpr qsizetype kMaxExtensionBytes = 32;

bool dropped(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
    const bool bidi = (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    return control || bidi;
}

bool refusedByWindows(char32_t c) {
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

bool isDeviceName(const QString& stem) {
    static const QStringList fixed = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                      QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                      QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    const QString name = stem.trimmed().toUpper();
    if (fixed.contains(name)) {
        return true;
    }
    // COM0 to COM9 and LPT0 to LPT9, with the superscript digits Windows also takes.
    if (name.size() != 4 || !(name.startsWith(u"COM") || name.startsWith(u"LPT"))) {
        return false;
    }
    const QChar digit = name.at(3);
    return (digit >= u'0' && digit <= u'9') || digit == u'\u00b9' || digit == u'\u00b2' || digit == u'\u00b3';
}

void dropTrailingDotsAndSpaces(QString& name) {
    while (name.endsWith(u'.') || name.endsWith(u' ')) {
        name.chop(1);
    }
}

// The longest start of `text` whose UTF-8 fits `bytes`, never splitting a character.
QString fitted(const QString& text, qsizetype bytes) {
    QString out;
    qsizetype used = 0;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const qsizetype size = character.toUtf8().size();
        if (used + size > bytes) {
            break;
        }
        out += character;
        used += size;
    }
    return out;
}

} // namespace

QString safeFileName(const QString& suggested) {
    QString name;
    name.reserve(suggested.size());
    // Lone surrogates, which no file system stores, come out of toUcs4 as U+FFFD.
    for (const char32_t c : suggested.toUcs4()) {
        if (dropped(c)) {
            continue;
        }
        if (refusedByWindows(c)) {
            name += u'_';
            continue;
        }
        name += QString::fromUcs4(&c, 1);
    }
    dropTrailingDotsAndSpaces(name);

    const qsizetype dot = name.indexOf(u'.');
    if (isDeviceName(dot < 0 ? name : name.left(dot))) {
        name.insert(dot < 0 ? name.size() : dot, u'_');
    }

    if (name.toUtf8().size() > kMaxNameBytes) {
        const qsizetype last = name.lastIndexOf(u'.');
        QString extension = last > 0 ? name.mid(last) : QString();
        if (extension.toUtf8().size() > kMaxExtensionBytes) {
            extension.clear();
        }
        const QString stem = extension.isEmpty() ? name : name.left(last);
        name = fitted(stem, kMaxNameBytes - extension.toUtf8().size());
        dropTrailingDotsAndSpaces(name);
        name += extension;
    }
    return name;
}

} // namespace engine
