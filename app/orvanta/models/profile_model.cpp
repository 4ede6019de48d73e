#include "orvanta/models/profile_model.h"

#include "orvanta/models/model_io.h"

using wire::Json;

Address Address::fromMap(const Json& map) {
    wire::requireObject(map);
    Address m;
    m.cityId = wire::optInt(map, "cityId");
    m.cityName = wire::optText(map, "cityName");
    m.provinceId = wire::optInt(map, "provinceId");
    m.provinceName = wire::optText(map, "provinceName");
    m.addressText = wire::optText(map, "addressText");
    m.postalCode = wire::optText(map, "postalCode");
    return m;
}

Json Address::toMap() const {
    Json map = Json::object();
    map["cityId"] = wire::write(cityId);
    map["cityName"] = wire::write(cityName);
    map["provinceId"] = wire::write(provinceId);
    map["provinceName"] = wire::write(provinceName);
    map["addressText"] = wire::write(addressText);
    map["postalCode"] = wire::write(postalCode);
    return map;
}

PeopleInfo PeopleInfo::fromMap(const Json& map) {
    wire::requireObject(map);
    PeopleInfo m;
    m.firstName = wire::optText(map, "firstName");
    m.correlationId = wire::optText(map, "correlationId");
    m.lastName = wire::optText(map, "lastName");
    m.fullName = wire::optText(map, "fullName");
    m.email = wire::optText(map, "email");
    m.mobile = wire::optText(map, "mobile");
    m.telephone = wire::optText(map, "telephone");
    m.adminNote = wire::optText(map, "adminNote");
    m.nationalCode = wire::optText(map, "nationalCode");
    m.fatherName = wire::optText(map, "fatherName");
    m.avataImageUrl = wire::optText(map, "avataImageUrl");
    m.isDeactivate = wire::optBool(map, "isDeactivate");
    m.enFirstName = wire::optText(map, "enFirstName");
    m.enLastName = wire::optText(map, "enLastName");
    m.nationalCodeImage = wire::optText(map, "nationalCodeImage");
    m.job = wire::optText(map, "job");
    m.fieldOfStudy = wire::optText(map, "fieldOfStudy");
    m.educationRate = wire::any(map, "educationRate");
    m.province = wire::optText(map, "province");
    m.city = wire::optText(map, "city");
    m.language = wire::optText(map, "language");
    m.countryCode = wire::optText(map, "countryCode");
    m.country = wire::optText(map, "country");
    m.telegramUsername = wire::optText(map, "telegramUsername");
    m.birthDate = wire::optDate(map, "birthDate");
    m.address = wire::optObject(map, "address", &Address::fromMap);
    m.tag = wire::anyList(map, "tag");
    m.customerSatisfactionRate = wire::optInt(map, "customerSatisfactionRate");
    return m;
}

Json PeopleInfo::toMap() const {
    Json map = Json::object();
    map["firstName"] = wire::write(firstName);
    map["correlationId"] = wire::write(correlationId);
    map["lastName"] = wire::write(lastName);
    map["fullName"] = wire::write(fullName);
    map["email"] = wire::write(email);
    map["mobile"] = wire::write(mobile);
    map["telephone"] = wire::write(telephone);
    map["adminNote"] = wire::write(adminNote);
    map["nationalCode"] = wire::write(nationalCode);
    map["fatherName"] = wire::write(fatherName);
    map["avataImageUrl"] = wire::write(avataImageUrl);
    map["isDeactivate"] = wire::write(isDeactivate);
    map["enFirstName"] = wire::write(enFirstName);
    map["enLastName"] = wire::write(enLastName);
    map["nationalCodeImage"] = wire::write(nationalCodeImage);
    map["job"] = wire::write(job);
    map["fieldOfStudy"] = wire::write(fieldOfStudy);
    map["educationRate"] = educationRate;
    map["province"] = wire::write(province);
    map["city"] = wire::write(city);
    map["language"] = wire::write(language);
    map["countryCode"] = wire::write(countryCode);
    map["country"] = wire::write(country);
    map["telegramUsername"] = wire::write(telegramUsername);
    map["birthDate"] = wire::write(birthDate);
    map["address"] = model_io::writeObject(address);
    map["tag"] = model_io::writeAnyList(tag);
    map["customerSatisfactionRate"] = wire::write(customerSatisfactionRate);
    return map;
}

namespace profile_model {

Data Data::fromMap(const Json& map) {
    wire::requireObject(map);
    Data m;
    m.peopleInfo = wire::optObject(map, "peopleInfo", &PeopleInfo::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["peopleInfo"] = model_io::writeObject(peopleInfo);
    return map;
}

} // namespace profile_model
