/*
 * Declares the learner-record models. Address is nested in PeopleInfo, PeopleInfo is nested in
 * profile_model::Data, and ProfileModel wraps that Data in the shared answer envelope. Scalar
 * fields are optionals, while the raw-JSON educationRate and the tag list are not.
 */
#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The answer of the people service's GetById and BaseUpdatePeople: the learner's record with the postal
// address.

namespace orvanta::models {

// A postal address nested in PeopleInfo; the ids are integers and everything else is text.
struct Address : JsonText<Address> {
    std::optional<qint64> cityId;
    std::optional<QString> cityName;
    std::optional<qint64> provinceId;
    std::optional<QString> provinceName;
    std::optional<QString> addressText;
    std::optional<QString> postalCode;

    static Address fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

// Each field is read and written under a key of the same name in profile_model.cpp, including the
// spelling of avataImageUrl. Renaming a field here means checking its key there.
struct PeopleInfo : JsonText<PeopleInfo> {
    std::optional<QString> firstName;
    std::optional<QString> correlationId;
    std::optional<QString> lastName;
    std::optional<QString> fullName;
    std::optional<QString> email;
    std::optional<QString> mobile;
    std::optional<QString> telephone;
    std::optional<QString> adminNote;
    std::optional<QString> nationalCode;
    std::optional<QString> fatherName;
    std::optional<QString> avataImageUrl;
    std::optional<bool> isDeactivate;
    std::optional<QString> enFirstName;
    std::optional<QString> enLastName;
    std::optional<QString> nationalCodeImage;
    std::optional<QString> job;
    std::optional<QString> fieldOfStudy;
    zentrel_network::wire::Json educationRate; // any value, taken unchanged
    std::optional<QString> province;
    std::optional<QString> city;
    std::optional<QString> language;
    std::optional<QString> countryCode;
    std::optional<QString> country;
    std::optional<QString> telegramUsername;
    std::optional<QDateTime> birthDate;
    std::optional<Address> address;
    std::vector<zentrel_network::wire::Json> tag;
    std::optional<qint64> customerSatisfactionRate;

    static PeopleInfo fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

namespace profile_model {

// The answer's data object, holding only the record under peopleInfo.
struct Data : JsonText<Data> {
    std::optional<PeopleInfo> peopleInfo;

    static Data fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace profile_model

// ProfileModel declares nothing of its own. Its members come from AnswerEnvelope, given
// ProfileModel itself and profile_model::Data.
struct ProfileModel : AnswerEnvelope<ProfileModel, profile_model::Data> {};

} // namespace orvanta::models
