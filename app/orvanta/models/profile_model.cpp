/*
 * Reads and writes the learner's record as JSON. Data::fromMap hands "peopleInfo" to
 * PeopleInfo::fromMap, which in turn hands "address" to Address::fromMap. Each level first
 * requires an object, then reads every key with the wire helper for the field's type. The toMap
 * methods walk the same tree back and write every key under the name it was read from. The two
 * directions stay in step only while both key lists are edited together.
 */
#include "orvanta/models/profile_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

// Ids are read as integers, while the names, street text and postal code are read as text; toMap
// writes back under these same key names.
Address Address::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Address m;
    m.cityId = zentrel_network::wire::optInt(map, "cityId");
    m.cityName = zentrel_network::wire::optText(map, "cityName");
    m.provinceId = zentrel_network::wire::optInt(map, "provinceId");
    m.provinceName = zentrel_network::wire::optText(map, "provinceName");
    m.addressText = zentrel_network::wire::optText(map, "addressText");
    m.postalCode = zentrel_network::wire::optText(map, "postalCode");
    return m;
}

Json Address::toMap() const {
    Json map = Json::object();
    map["cityId"] = zentrel_network::wire::write(cityId);
    map["cityName"] = zentrel_network::wire::write(cityName);
    map["provinceId"] = zentrel_network::wire::write(provinceId);
    map["provinceName"] = zentrel_network::wire::write(provinceName);
    map["addressText"] = zentrel_network::wire::write(addressText);
    map["postalCode"] = zentrel_network::wire::write(postalCode);
    return map;
}

// Most fields are text. isDeactivate is read as a boolean, birthDate as a date and
// customerSatisfactionRate as an integer, while educationRate and tag keep the raw JSON.
PeopleInfo PeopleInfo::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    PeopleInfo m;
    m.firstName = zentrel_network::wire::optText(map, "firstName");
    m.correlationId = zentrel_network::wire::optText(map, "correlationId");
    m.lastName = zentrel_network::wire::optText(map, "lastName");
    m.fullName = zentrel_network::wire::optText(map, "fullName");
    m.email = zentrel_network::wire::optText(map, "email");
    m.mobile = zentrel_network::wire::optText(map, "mobile");
    m.telephone = zentrel_network::wire::optText(map, "telephone");
    m.adminNote = zentrel_network::wire::optText(map, "adminNote");
    m.nationalCode = zentrel_network::wire::optText(map, "nationalCode");
    m.fatherName = zentrel_network::wire::optText(map, "fatherName");
    m.avataImageUrl = zentrel_network::wire::optText(map, "avataImageUrl");
    m.isDeactivate = zentrel_network::wire::optBool(map, "isDeactivate");
    m.enFirstName = zentrel_network::wire::optText(map, "enFirstName");
    m.enLastName = zentrel_network::wire::optText(map, "enLastName");
    m.nationalCodeImage = zentrel_network::wire::optText(map, "nationalCodeImage");
    m.job = zentrel_network::wire::optText(map, "job");
    m.fieldOfStudy = zentrel_network::wire::optText(map, "fieldOfStudy");
    // Any JSON value is kept as it came, so a number, text or object here passes through a round
    // trip without conversion.
    m.educationRate = zentrel_network::wire::any(map, "educationRate");
    m.province = zentrel_network::wire::optText(map, "province");
    m.city = zentrel_network::wire::optText(map, "city");
    m.language = zentrel_network::wire::optText(map, "language");
    m.countryCode = zentrel_network::wire::optText(map, "countryCode");
    m.country = zentrel_network::wire::optText(map, "country");
    m.telegramUsername = zentrel_network::wire::optText(map, "telegramUsername");
    m.birthDate = zentrel_network::wire::optDate(map, "birthDate");
    // The nested object goes through Address::fromMap, so the same object check and key names
    // apply one level down.
    m.address = zentrel_network::wire::optObject(map, "address", &Address::fromMap);
    // Each element of "tag" is kept as raw JSON, in the answer's order.
    m.tag = zentrel_network::wire::anyList(map, "tag");
    m.customerSatisfactionRate = zentrel_network::wire::optInt(map, "customerSatisfactionRate");
    return m;
}

Json PeopleInfo::toMap() const {
    Json map = Json::object();
    map["firstName"] = zentrel_network::wire::write(firstName);
    map["correlationId"] = zentrel_network::wire::write(correlationId);
    map["lastName"] = zentrel_network::wire::write(lastName);
    map["fullName"] = zentrel_network::wire::write(fullName);
    map["email"] = zentrel_network::wire::write(email);
    map["mobile"] = zentrel_network::wire::write(mobile);
    map["telephone"] = zentrel_network::wire::write(telephone);
    map["adminNote"] = zentrel_network::wire::write(adminNote);
    map["nationalCode"] = zentrel_network::wire::write(nationalCode);
    map["fatherName"] = zentrel_network::wire::write(fatherName);
    map["avataImageUrl"] = zentrel_network::wire::write(avataImageUrl);
    map["isDeactivate"] = zentrel_network::wire::write(isDeactivate);
    map["enFirstName"] = zentrel_network::wire::write(enFirstName);
    map["enLastName"] = zentrel_network::wire::write(enLastName);
    map["nationalCodeImage"] = zentrel_network::wire::write(nationalCodeImage);
    map["job"] = zentrel_network::wire::write(job);
    map["fieldOfStudy"] = zentrel_network::wire::write(fieldOfStudy);
    // Written back directly, with no wire conversion, because the field already holds JSON.
    map["educationRate"] = educationRate;
    map["province"] = zentrel_network::wire::write(province);
    map["city"] = zentrel_network::wire::write(city);
    map["language"] = zentrel_network::wire::write(language);
    map["countryCode"] = zentrel_network::wire::write(countryCode);
    map["country"] = zentrel_network::wire::write(country);
    map["telegramUsername"] = zentrel_network::wire::write(telegramUsername);
    map["birthDate"] = zentrel_network::wire::write(birthDate);
    // The nested record and the tag list go through model_io helpers instead of wire::write,
    // matching the optObject and anyList reads in fromMap.
    map["address"] = model_io::writeObject(address);
    map["tag"] = model_io::writeAnyList(tag);
    map["customerSatisfactionRate"] = zentrel_network::wire::write(customerSatisfactionRate);
    return map;
}

namespace profile_model {

// Only "peopleInfo" is read. Any other key of the data object never reaches the model, so toMap
// does not write it back either.
Data Data::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Data m;
    m.peopleInfo = zentrel_network::wire::optObject(map, "peopleInfo", &PeopleInfo::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["peopleInfo"] = model_io::writeObject(peopleInfo);
    return map;
}

} // namespace profile_model

} // namespace orvanta::models
