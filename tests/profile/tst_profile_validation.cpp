// The whole-form validation: every check's pass and fail on a loaded form, with the message each value
// ends with.
#include "profile_fixture.h"

#include "orvanta/cubits/profile/profile_messages.h"
#include "orvanta/utils/validator.h"

#include <QtTest>

#include <functional>

using namespace profile_test;
namespace messages = orvanta::cubits::profile::messages;
using orvanta::cubits::profile::OptionalText;
using orvanta::cubits::profile::ProfileStateFields;

using RecordEdit = std::function<void(Json&)>;
using FormEdit = std::function<void(ProfileCubit&)>;
using Expected = QMap<QString, QString>;
// The row functions travel through QTest data columns as QVariant, which needs these std::function
// types declared as metatypes.
Q_DECLARE_METATYPE(RecordEdit)
Q_DECLARE_METATYPE(FormEdit)

namespace {

// Each state field's failure message paired with the key used in Expected. A message field missing
// from this table is never compared, so every new one needs an entry here.
const std::pair<const char*, OptionalText ProfileStateFields::*> messageFields[] = {
    {"namePersian", &ProfileStateFields::namePersianFailureMessage},
    {"lastNamePersian", &ProfileStateFields::lastNamePersianFailureMessage},
    {"nameEnglish", &ProfileStateFields::nameEnglishFailureMessage},
    {"lastNameEnglish", &ProfileStateFields::lastNameEnglishFailureMessage},
    {"telephone", &ProfileStateFields::telephoneFailureMessage},
    {"nationalCode", &ProfileStateFields::nationalCodeFailureMessage},
    {"birthDate", &ProfileStateFields::birthDateFailureMessage},
    {"fatherName", &ProfileStateFields::fatherNameFailureMessage},
    {"job", &ProfileStateFields::jobFailureMessage},
    {"fieldOfStudy", &ProfileStateFields::fieldOfStudyFailureMessage},
    {"email", &ProfileStateFields::emailFailureMessage},
    {"province", &ProfileStateFields::provinceFailureMessage},
    {"city", &ProfileStateFields::cityFailureMessage},
    {"postalCode", &ProfileStateFields::postalCodeFailureMessage},
    {"addressText", &ProfileStateFields::addressTextFailureMessage},
    {"nationalCardImage", &ProfileStateFields::nationalCardImageFailureMessage},
};

// Collects only the messages that are set, keyed by field name. A form that passed every check
// gives an empty map, which is what `Expected{}` rows state.
Expected messagesOf(const ProfileState& state) {
    Expected found;
    for (const auto& [name, field] : messageFields) {
        // `state.*field` reads the member the table points at; the optional converts to false when
        // no message is set.
        if (const OptionalText& message = state.*field) {
            found.insert(QString::fromLatin1(name), *message);
        }
    }
    return found;
}

// Leaves the valid record as the fixture gives it.
const RecordEdit asLoaded = [](Json&) {
};
// Leaves the loaded form untouched before the check.
const FormEdit asTyped = [](ProfileCubit&) {
};

// Replaces one top-level record value before loading. Rows pass nullptr to put a null where the
// value was.
RecordEdit recordWith(const char* key, Json value) {
    return [key, value](Json& info) {
        info[key] = value;
    };
}
// Drops the key from the record entirely, as opposed to setting it to null.
RecordEdit recordWithout(const char* key) {
    return [key](Json& info) {
        info.erase(key);
    };
}

} // namespace

// Each case loads a valid record, changes one thing, runs the whole-form check and compares every
// failure message at once. Any field other than the changed one is thus expected to stay clean.
class TestProfileValidation : public QObject {
    Q_OBJECT

private slots:
    // Each row holds an edit applied to the record before loading, an edit applied to the loaded
    // form, and the full set of messages expected afterwards.
    void checkAllField_data() {
        QTest::addColumn<RecordEdit>("record");
        QTest::addColumn<FormEdit>("form");
        QTest::addColumn<Expected>("expected");

        // Turns a setter and a value into a form edit, so each row names the field it types into.
        const auto typed = [](void (ProfileCubit::*setter)(const QString&), QString value) -> FormEdit {
            return [setter, value](ProfileCubit& cubit) {
                (cubit.*setter)(value);
            };
        };
        const QString persian = messages::persianLetters;
        const QString latin = messages::latinLetters;
        const QString required = messages::required;

        // clang-format off
        QTest::newRow("all valid") << asLoaded << asTyped << Expected{};

        // Persian-letter values.
        QTest::newRow("first name in Latin letters") << asLoaded << typed(&ProfileCubit::setNamePersian, "Sara") << Expected{{"namePersian", persian}};
        // Arabic yeh, Arabic kaf and a hamza seat each fall outside the accepted letters, as does
        // the zero-width non-joiner two rows below.
        QTest::newRow("first name with Arabic yeh") << asLoaded << typed(&ProfileCubit::setNamePersian, "علي") << Expected{{"namePersian", persian}};
        QTest::newRow("first name with Arabic kaf") << asLoaded << typed(&ProfileCubit::setNamePersian, "كريم") << Expected{{"namePersian", persian}};
        QTest::newRow("first name with a hamza") << asLoaded << typed(&ProfileCubit::setNamePersian, "سائل") << Expected{{"namePersian", persian}};
        QTest::newRow("first name with a non-joiner") << asLoaded << typed(&ProfileCubit::setNamePersian, "سارا\u200Cجان") << Expected{{"namePersian", persian}};
        QTest::newRow("first name with a Persian digit") << asLoaded << typed(&ProfileCubit::setNamePersian, "سارا۲") << Expected{{"namePersian", persian}};
        // The whole text is checked with nothing trimmed, so a trailing line feed alone makes the
        // name fail.
        QTest::newRow("first name with a line feed at the end") << asLoaded << typed(&ProfileCubit::setNamePersian, "سارا\n") << Expected{{"namePersian", persian}};
        // Blanks between words are accepted, so a name of several words passes.
        QTest::newRow("first name of two words") << asLoaded << typed(&ProfileCubit::setNamePersian, "آرزو ژیلا گلچین") << Expected{};
        // Emptied, the first name gets the required message, unlike the father's name below.
        QTest::newRow("first name empty") << asLoaded << typed(&ProfileCubit::setNamePersian, "") << Expected{{"namePersian", required}};
        QTest::newRow("last name in Latin letters") << asLoaded << typed(&ProfileCubit::setLastNamePersian, "Mohammadi") << Expected{{"lastNamePersian", persian}};
        // Removing the key from the record gives the same required message as emptying the field.
        QTest::newRow("last name absent") << recordWithout("lastName") << asTyped << Expected{{"lastNamePersian", required}};
        QTest::newRow("father's name in Latin letters") << asLoaded << typed(&ProfileCubit::setFatherName, "Reza") << Expected{{"fatherName", persian}};
        // Required only when absent: emptied, it keeps the format message.
        QTest::newRow("father's name empty") << asLoaded << typed(&ProfileCubit::setFatherName, "") << Expected{{"fatherName", persian}};
        QTest::newRow("father's name absent") << recordWithout("fatherName") << asTyped << Expected{{"fatherName", required}};
        QTest::newRow("province in Latin letters") << asLoaded << typed(&ProfileCubit::setProvince, "Tehran") << Expected{{"province", persian}};
        QTest::newRow("province empty") << asLoaded << typed(&ProfileCubit::setProvince, "") << Expected{{"province", required}};
        // The Persian comma is not a letter, so the city fails the format check.
        QTest::newRow("city with a comma") << asLoaded << typed(&ProfileCubit::setCity, "تهران،") << Expected{{"city", persian}};
        QTest::newRow("city empty") << asLoaded << typed(&ProfileCubit::setCity, "") << Expected{{"city", required}};

        // Latin-letter values.
        QTest::newRow("Latin first name in Persian") << asLoaded << typed(&ProfileCubit::setNameEnglish, "سارا") << Expected{{"nameEnglish", latin}};
        // An accented letter is outside the accepted Latin set.
        QTest::newRow("Latin first name with an accent") << asLoaded << typed(&ProfileCubit::setNameEnglish, "Sára") << Expected{{"nameEnglish", latin}};
        QTest::newRow("Latin first name empty") << asLoaded << typed(&ProfileCubit::setNameEnglish, "") << Expected{{"nameEnglish", required}};
        QTest::newRow("Latin last name with a digit") << asLoaded << typed(&ProfileCubit::setLastNameEnglish, "Smith2") << Expected{{"lastNameEnglish", latin}};
        // A blank inside a Latin name is accepted.
        QTest::newRow("Latin last name of two words") << asLoaded << typed(&ProfileCubit::setLastNameEnglish, "Van Dyke") << Expected{};

        // The national code.
        QTest::newRow("national code of ten zeros") << asLoaded << typed(&ProfileCubit::setNationalCode, "0000000000") << Expected{};
        QTest::newRow("national code, remainder 1 as check digit") << asLoaded << typed(&ProfileCubit::setNationalCode, "0000000401") << Expected{};
        // Compare the row below with eight digits: padded on the left it reads 0012345679, the
        // same as this code apart from the last digit, and it passes.
        QTest::newRow("national code, bad check digit") << asLoaded << typed(&ProfileCubit::setNationalCode, "0012345678") << Expected{{"nationalCode", messages::nationalCode}};
        QTest::newRow("national code padded on the left") << asLoaded << typed(&ProfileCubit::setNationalCode, "12345679") << Expected{};
        QTest::newRow("national code with a letter") << asLoaded << typed(&ProfileCubit::setNationalCode, "00123456a9") << Expected{{"nationalCode", messages::nationalCode}};
        // Eleven digits fail even though the extra one is a leading zero; padding only lengthens
        // short codes.
        QTest::newRow("national code of eleven digits") << asLoaded << typed(&ProfileCubit::setNationalCode, "00012345679") << Expected{{"nationalCode", messages::nationalCode}};
        QTest::newRow("national code empty") << asLoaded << typed(&ProfileCubit::setNationalCode, "") << Expected{{"nationalCode", required}};

        // The telephone: eight characters or more, starting with 0.
        QTest::newRow("telephone of eight digits") << asLoaded << typed(&ProfileCubit::setTelephone, "02188776") << Expected{};
        QTest::newRow("telephone of seven digits") << asLoaded << typed(&ProfileCubit::setTelephone, "0218877") << Expected{{"telephone", messages::telephone}};
        QTest::newRow("telephone not starting with 0") << asLoaded << typed(&ProfileCubit::setTelephone, "12188776655") << Expected{{"telephone", messages::telephone}};
        QTest::newRow("telephone empty") << asLoaded << typed(&ProfileCubit::setTelephone, "") << Expected{{"telephone", required}};

        // Letters of either script.
        QTest::newRow("job in Latin letters") << asLoaded << typed(&ProfileCubit::setJob, "Software Engineer") << Expected{};
        QTest::newRow("job in both scripts") << asLoaded << typed(&ProfileCubit::setJob, "مهندس Software") << Expected{};
        // The non-joiner and a digit both break the letters-only rule for the job, as a hyphen
        // does for the field of study.
        QTest::newRow("job with a non-joiner") << asLoaded << typed(&ProfileCubit::setJob, "دانش\u200Cآموز") << Expected{{"job", messages::lettersOnly}};
        QTest::newRow("job with a digit") << asLoaded << typed(&ProfileCubit::setJob, "برنامه نویس 2") << Expected{{"job", messages::lettersOnly}};
        QTest::newRow("job empty") << asLoaded << typed(&ProfileCubit::setJob, "") << Expected{{"job", required}};
        QTest::newRow("field of study with a hyphen") << asLoaded << typed(&ProfileCubit::setFieldOfStudy, "ریاضی-فیزیک") << Expected{{"fieldOfStudy", messages::lettersOnly}};
        // Emptied, the field of study keeps the letters-only message; only a null on the record
        // gives the required one.
        QTest::newRow("field of study empty") << asLoaded << typed(&ProfileCubit::setFieldOfStudy, "") << Expected{{"fieldOfStudy", messages::lettersOnly}};
        QTest::newRow("field of study absent") << recordWith("fieldOfStudy", nullptr) << asTyped << Expected{{"fieldOfStudy", required}};

        // The e-mail address: optional.
        QTest::newRow("e-mail empty") << asLoaded << typed(&ProfileCubit::setEmail, "") << Expected{};
        QTest::newRow("e-mail absent") << recordWith("email", nullptr) << asTyped << Expected{};
        QTest::newRow("e-mail with two domain labels") << asLoaded << typed(&ProfileCubit::setEmail, "sara.m@mail.example.ir") << Expected{};
        // Quoted local parts and a bracketed address literal are both accepted.
        QTest::newRow("e-mail quoted") << asLoaded << typed(&ProfileCubit::setEmail, "\"sara m\"@example.com") << Expected{};
        QTest::newRow("e-mail to an address") << asLoaded << typed(&ProfileCubit::setEmail, "sara@[192.168.1.20]") << Expected{};
        // A domain needs a dot, and its last label needs more than one letter.
        QTest::newRow("e-mail without a dot after @") << asLoaded << typed(&ProfileCubit::setEmail, "sara@example") << Expected{{"email", messages::email}};
        QTest::newRow("e-mail with a one-letter end") << asLoaded << typed(&ProfileCubit::setEmail, "sara@example.c") << Expected{{"email", messages::email}};
        QTest::newRow("e-mail with a blank") << asLoaded << typed(&ProfileCubit::setEmail, "sa ra@example.com") << Expected{{"email", messages::email}};
        QTest::newRow("e-mail with two @") << asLoaded << typed(&ProfileCubit::setEmail, "sara@@example.com") << Expected{{"email", messages::email}};

        // The postal code: ten characters or more, not starting with 0.
        QTest::newRow("postal code starting with 0") << asLoaded << typed(&ProfileCubit::setPostalCode, "0314567890") << Expected{{"postalCode", messages::postalCode}};
        QTest::newRow("postal code of nine digits") << asLoaded << typed(&ProfileCubit::setPostalCode, "131456789") << Expected{{"postalCode", messages::postalCode}};
        QTest::newRow("postal code empty") << asLoaded << typed(&ProfileCubit::setPostalCode, "") << Expected{{"postalCode", required}};

        // The street address fails only when it is Latin letters and blanks alone.
        QTest::newRow("address in Latin letters only") << asLoaded << typed(&ProfileCubit::setAddressText, "Enghelab Street") << Expected{{"addressText", persian}};
        QTest::newRow("address in Latin letters with a number") << asLoaded << typed(&ProfileCubit::setAddressText, "Enghelab Street 12") << Expected{};
        QTest::newRow("address empty") << asLoaded << typed(&ProfileCubit::setAddressText, "") << Expected{{"addressText", required}};
        // A null address on record leaves both its parts empty, so both the postal code and the
        // street text get the required message.
        QTest::newRow("no address on record") << recordWith("address", nullptr) << asTyped << Expected{{"postalCode", required}, {"addressText", required}};

        // The birth date and the national-card image.
        QTest::newRow("birth date absent") << recordWith("birthDate", nullptr) << asTyped << Expected{{"birthDate", required}};
        // A null image and an empty image name both give the national-card message, never the
        // required one.
        QTest::newRow("no image on record") << recordWith("nationalCodeImage", nullptr) << asTyped << Expected{{"nationalCardImage", messages::nationalCard}};
        QTest::newRow("empty image on record") << recordWith("nationalCodeImage", "") << asTyped << Expected{{"nationalCardImage", messages::nationalCard}};
        // clang-format on
    }
    // Loads the edited record, applies the form edit, then runs one whole-form check and compares
    // the messages, the any-failure flag and the emitted states.
    void checkAllField() {
        QFETCH(RecordEdit, record);
        QFETCH(FormEdit, form);
        QFETCH(Expected, expected);
        ProfileFixture f;
        Json info = validPeopleInfo();
        record(info);
        // The cubit is made from the edited record, so record edits act as the loaded values and
        // form edits as typing.
        auto cubit = f.loadedCubit(info);
        QVERIFY(cubit);
        form(*cubit);

        int delivered = 0;
        // Connected after the form edit, so emissions from the setters are not counted, only those
        // from the check.
        QObject::connect(cubit.get(), &ProfileCubit::stateChanged, [&delivered] { ++delivered; });
        cubit->checkAllField();
        QCOMPARE(messagesOf(cubit->state()), expected);
        // The flag must agree with the messages: true exactly when at least one field failed.
        QCOMPARE(cubit->hasAnyFailureMessage(), !expected.isEmpty());
        // One state per failed check; a valid form delivers none.
        QCOMPARE(delivered == 0, expected.isEmpty());
    }

    // A value failing several checks gets one state per failure, and the last written message is
    // the one that stays.
    void theLastFailingCheckOfAValueDecides() {
        ProfileFixture f;
        auto cubit = f.loadedCubit();
        QVERIFY(cubit);
        // An empty national code fails both its format check and its required check.
        cubit->setNationalCode(QString());
        QStringList seen;
        // Records the national-code message at each emission, with "-" marking a state that has
        // none.
        QObject::connect(cubit.get(), &ProfileCubit::stateChanged, [&] {
            seen.append(cubit->state().nationalCodeFailureMessage.value_or(QStringLiteral("-")));
        });
        cubit->checkAllField();
        // The format message comes first and the required message overwrites it, so the final
        // state matches the "national code empty" row above.
        QCOMPARE(seen, QStringList({messages::nationalCode, messages::required}));
    }

    void theLettersOnlyMessageBeginsWithABlank() {
        // Pins the exact text, leading blank included, since messages are compared by value
        // elsewhere.
        QCOMPARE(messages::lettersOnly, QStringLiteral(" فقط حروف الفبای فارسی و انگلیسی مجاز می باشد"));
    }

    // The three letter checks apply to the whole text. Blanks alone pass all three, and the empty
    // text fails all three.
    void validatorTestsTheWholeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("persian");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("letters");
        // clang-format off
        QTest::newRow("all 33 Persian letters") << "آابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی" << true << false << true;
        QTest::newRow("Latin") << "Hello World" << false << true << true;
        QTest::newRow("blanks only") << "   " << true << true << true;
        QTest::newRow("empty") << "" << false << false << false;
        // Arabic yeh, alef maksura and teh marbuta fail even the check that takes either script.
        QTest::newRow("Arabic yeh") << "ي" << false << false << false;
        QTest::newRow("alef maksura") << "ى" << false << false << false;
        QTest::newRow("teh marbuta") << "ة" << false << false << false;
        // A tab is not accepted as a blank, unlike the space.
        QTest::newRow("tab") << "سارا\tجان" << false << false << false;
        // clang-format on
    }
    void validatorTestsTheWholeText() {
        QFETCH(QString, text);
        QFETCH(bool, persian);
        QFETCH(bool, english);
        QFETCH(bool, letters);
        const auto& v = orvanta::utils::validator;
        QCOMPARE(v.isOnlyPersianAlphabetCharacter(text), persian);
        QCOMPARE(v.isOnlyEnglishAlphabetCharacter(text), english);
        QCOMPARE(v.isOnlyAlphabetCharacterAndDenyNumber(text), letters);
        // A missing value fails both the letter check and the e-mail check, while the form rows
        // above expect no message for a null e-mail.
        QVERIFY(!v.isOnlyPersianAlphabetCharacter(std::nullopt));
        QVERIFY(!v.emailValidation(std::nullopt));
    }
};

// Runs under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestProfileValidation)
#include "tst_profile_validation.moc"
