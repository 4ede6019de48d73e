#include "check.h"
#include "targets.h"

#include "zentrel_authentication_token/stored_models.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_barbarian/barbarian.h"

#include <cmath>
#include <cstring>

namespace wire = zentrel_network::wire;
using namespace zentrel_authentication_token;

namespace fuzz {

namespace {

using zentrel_barbarian::Barbarian;

const QString probeKey = QStringLiteral("fuzz.probe");

// A value read back must be written and read again as the same value.
void checkPlainValue(const Barbarian::Value& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        Barbarian::write(probeKey, *text);
        check(Barbarian::read<QString>(probeKey) == *text, "a text reads back changed");
    } else if (const auto* integer = std::get_if<qint64>(&value)) {
        Barbarian::write(probeKey, *integer);
        check(Barbarian::read<qint64>(probeKey) == *integer, "an integer reads back changed");
    } else if (const auto* number = std::get_if<double>(&value)) {
        Barbarian::write(probeKey, *number);
        const std::optional<double> again = Barbarian::read<double>(probeKey);
        check(again.has_value(), "a double does not read back");
        check(std::memcmp(&*again, number, sizeof(double)) == 0 ||
                  (std::isnan(*again) && std::isnan(*number)),
              "a double reads back changed");
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        Barbarian::write(probeKey, *flag);
        check(Barbarian::read<bool>(probeKey) == *flag, "a boolean reads back changed");
    }
}

template <class Model> void checkModel(const std::optional<Model>& model, const QString& key) {
    if (!model) {
        return;
    }
    const QString json = model->toJson();
    Barbarian::write(key, *model);
    const std::optional<Model> again = Barbarian::read<Model>(key, [](const wire::Json& stored) {
        check(stored.is_string(), "a stored model is not written as a JSON text");
        const std::string& text = stored.get_ref<const std::string&>();
        return Model::fromJson(QString::fromUtf8(text.data(), qsizetype(text.size())));
    });
    check(again.has_value(), "a stored model does not read back");
    check(again->toJson() == json, "a stored model reads back changed");
}

} // namespace

// Input: a mode byte, then a stored text as UTF-8 (even modes) or as UTF-16 code units (odd modes). The
// text is stored under the token store's keys and under a key of its own, and read back as the token
// store and a typed reader would.
void barbarianValue(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QString stored = mode % 2 == 0 ? QString::fromUtf8(input.rest()) : input.restAsUtf16();

    zentrel_barbarian::SettingsStore& store = *rawStore();
    store.setString(ZentrelAuthenticationToken::kAccessTokenModelKey, stored);
    store.setString(ZentrelAuthenticationToken::kUserModelKey, stored);
    store.setString(probeKey, stored);

    const ZentrelAuthenticationToken tokens({}, {});
    checkModel(tokens.getAccessTokenModel(), ZentrelAuthenticationToken::kAccessTokenModelKey);
    checkModel(tokens.getUserModel(), ZentrelAuthenticationToken::kUserModelKey);

    if (const std::optional<Barbarian::Value> value = Barbarian::read(probeKey)) {
        checkPlainValue(*value);
    }

    // Any text, integer and double written is read back unchanged.
    const QString text = stored;
    Barbarian::write(probeKey, text);
    check(Barbarian::read<QString>(probeKey) == text, "a written text reads back changed");
    Input numbers(data, size);
    const qint64 integer = numbers.i64();
    Barbarian::write(probeKey, integer);
    check(Barbarian::read<qint64>(probeKey) == integer, "a written integer reads back changed");
    const double number = numbers.f64();
    checkPlainValue(Barbarian::Value(number));
}

} // namespace fuzz
