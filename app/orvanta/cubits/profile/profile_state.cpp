/*
 * Gives ProfileState its copy, equality, hash and debug text by running one per-field macro over
 * its fields, so all four walk the same fields in the same order. It also gives the page its
 * read-only helpers for the birth date and the national-card image. Absent values print as "null",
 * and the record pointer is compared and hashed by its address.
 */
#include "orvanta/cubits/profile/profile_state.h"

#include "orvanta/utils/formatting.h"
#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"

#include <QHashFunctions>
#include <QStringList>

namespace orvanta::cubits::profile {

namespace {

QString valueText(const OptionalStatus& value) {
    return zentrel_network::enumText(value);
}

QString valueText(const OptionalText& value) {
    return zentrel_network::optionalText(value);
}

QString valueText(const OptionalDate& value) {
    return value ? value->toString(Qt::ISODateWithMs) : QStringLiteral("null");
}

// A present list prints its bytes as unsigned numbers, so bytes 0x01 and 0xFF give "[1, 255]". An
// empty but present list gives "[]", not "null".
QString valueText(const OptionalBytes& value) {
    if (!value) {
        return QStringLiteral("null");
    }
    QStringList elements;
    elements.reserve(value->size());
    for (const char byte : *value) {
        elements.append(QString::number(quint8(byte)));
    }
    return QLatin1Char('[') + elements.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString valueText(const ProfileModelPointer& value) {
    return value ? QStringLiteral("ProfileModel(") + value->toJson() + QLatin1Char(')')
                 : QStringLiteral("null");
}

// An absent status leaves the seed as it is; a present one hashes the enum's integer.
size_t hashOf(const OptionalStatus& value, size_t seed) {
    return value ? ::qHash(int(*value), seed) : seed;
}

template <class T> size_t hashOf(const std::optional<T>& value, size_t seed) {
    return value ? ::qHash(*value, seed) : seed;
}

// Hashes the record's address, so an equal copy of the record held elsewhere need not hash alike.
size_t hashOf(const ProfileModelPointer& value, size_t seed) {
    return ::qHash(value.get(), seed);
}

} // namespace

const QString ProfileState::chooseFileCaption = QStringLiteral("فایل خود را انتخاب کنید");

ProfileState::ProfileState() {
    status = Status::loading;
}

ProfileState ProfileState::copyWith(const Change& change) const {
    // Each field takes what its Change entry's apply gives for the current value. The copy starts
    // from defaults, so a field left out of the macro would come back at its default.
    ProfileState copy;
#define ORVANTA_PROFILE_COPY_FIELD(name, type) copy.name = change.name.apply(name);
    ORVANTA_PROFILE_STATE_FIELDS(ORVANTA_PROFILE_COPY_FIELD)
#undef ORVANTA_PROFILE_COPY_FIELD
    return copy;
}

bool operator==(const ProfileState& a, const ProfileState& b) {
#define ORVANTA_PROFILE_COMPARE_FIELD(name, type)                                                            \
    if (!(a.name == b.name)) {                                                                               \
        return false;                                                                                        \
    }
    ORVANTA_PROFILE_STATE_FIELDS(ORVANTA_PROFILE_COMPARE_FIELD)
#undef ORVANTA_PROFILE_COMPARE_FIELD
    return true;
}

size_t qHash(const ProfileState& state, size_t seed) {
    QtPrivate::QHashCombine combine;
// Each field is hashed alone with seed 0, then folded into the running seed in field order,
// starting from the caller's seed.
#define ORVANTA_PROFILE_HASH_FIELD(name, type) seed = combine(seed, hashOf(state.name, 0));
    ORVANTA_PROFILE_STATE_FIELDS(ORVANTA_PROFILE_HASH_FIELD)
#undef ORVANTA_PROFILE_HASH_FIELD
    return seed;
}

QString ProfileState::toString() const {
    QStringList parts;
#define ORVANTA_PROFILE_FIELD_TEXT(name, type) parts.append(QStringLiteral(#name ": ") + valueText(name));
    ORVANTA_PROFILE_STATE_FIELDS(ORVANTA_PROFILE_FIELD_TEXT)
#undef ORVANTA_PROFILE_FIELD_TEXT
    return QStringLiteral("ProfileState(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

const PeopleInfo* ProfileState::loadedPeopleInfo() const {
    // Any missing link on the way to the people info gives nullptr. Otherwise the pointer points
    // into the held record and lives as long as that record.
    if (!profileModel || !profileModel->data || !profileModel->data->peopleInfo) {
        return nullptr;
    }
    return &*profileModel->data->peopleInfo;
}

QString ProfileState::birthDateText() const {
    // An absent or invalid date gives the empty text; otherwise only the date part is shown, in
    // the Jalali calendar.
    return birthDate && birthDate->isValid() ? orvanta::utils::jalaliDateText(birthDate->date()) : QString();
}

bool ProfileState::showsNationalCardImageOnRecord() const {
    // The record's image shows only until a new file is picked, since the picked file takes its
    // place.
    return nationalCardImageUrl && !nationalCardImageUrl->isEmpty() && !nationalCardImageBinaryFile;
}

QString ProfileState::nationalCardImageCaption() const {
    return nationalCardImageBinaryFile ? nationalCardImageFileName.value_or(QString()) : chooseFileCaption;
}

bool ProfileState::nationalCardImageHasError() const {
    // An empty message counts as no error here.
    return nationalCardImageFailureMessage && !nationalCardImageFailureMessage->isEmpty();
}

} // namespace orvanta::cubits::profile
