/*
 * Implements typed key-value storage over a settings store that is opened once per services
 * instance. init opens the store while holding BarbarianLock, so callers arriving during the
 * opening wait for it rather than opening a second store; every other static call goes through
 * store(), which throws until init has finished. Each stored text is a type name, kMarker, then a
 * value text. read splits at the first marker and turns the value back into a string, integer,
 * double or bool, or into a model through the caller's reader. doubleText and modelText format
 * values in the forms read accepts.
 */
#include "zentrel_barbarian/barbarian.h"

#include "app_services/app_services.h"

#include "zentrel_barbarian/credential_settings_store.h"
#include "zentrel_barbarian/qt_keychain_backend.h"

#include <QCoroSignal>
#include <QObject>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zentrel_barbarian {

namespace {

// The opener init falls back to when setStoreOpener has set none: a credential store over the
// keychain backend.
QCoro::Task<std::shared_ptr<SettingsStore>> openCredentialStore() {
    co_return co_await CredentialSettingsStore::open(
        std::make_shared<QtKeychainBackend>(QStringLiteral("Lumora")));
}

std::optional<qint64> parseInt(const QString& text) {
    // The pattern rejects spaces, hex and empty text, and toLongLong then rejects anything outside
    // qint64: "9223372036854775808" gives nullopt.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> parseDouble(const QString& text) {
    // The spellings doubleText writes for NaN and the two infinities; "+Infinity" is also
    // accepted.
    if (text == QLatin1String("NaN")) {
        return std::nan("");
    }
    if (text == QLatin1String("Infinity") || text == QLatin1String("+Infinity")) {
        return HUGE_VAL;
    }
    if (text == QLatin1String("-Infinity")) {
        return -HUGE_VAL;
    }
    // Needs at least one digit: "1.", ".5" and "2e-3" pass, while "e5", "." and text with spaces
    // do not.
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    const QByteArray latin = text.toLatin1();
    const char* begin = latin.constData();
    if (*begin == '+') {
        ++begin; // from_chars takes no plus sign
    }
    double value = 0;
    const auto [end, error] = std::from_chars(begin, latin.constData() + latin.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the double range: what the decimal text means, rounded, is an infinity or zero.
        return text.toDouble();
    }
    if (error != std::errc() || end != latin.constData() + latin.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// A mutual exclusion for asynchronous work on the event loop.
class BarbarianLock : public QObject {
    Q_OBJECT
public:
    QCoro::Task<> lock() {
        // A loop rather than a single wait: every waiter is resumed by the same signal, the first
        // to run takes the lock, and the rest find it taken and wait again.
        while (m_locked) {
            co_await qCoro(this, &BarbarianLock::released);
        }
        m_locked = true;
    }
    void unlock() {
        // The flag is cleared before the signal, so the waiter it resumes finds the lock free.
        m_locked = false;
        emit released();
    }

signals:
    void released();

private:
    bool m_locked = false;
};

namespace {

// Unlocks when the scope ends, also when the opening throws.
template <class Lock> class LockHolder {
public:
    explicit LockHolder(Lock& lock)
        : m_lock(lock) {}
    // Unlocking in the destructor also releases the lock when init throws or returns early.
    ~LockHolder() { m_lock.unlock(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    Lock& m_lock;
};

} // namespace

Barbarian::Barbarian() = default;
Barbarian::~Barbarian() = default;

Barbarian& Barbarian::own() {
    return app_services::AppServices::instance().barbarian();
}

QCoro::Task<Barbarian*> Barbarian::init() {
    Barbarian& self = own();
    // The fast path: an open storage needs no lock.
    if (self.m_open) {
        co_return &self;
    }
    if (!self.m_lock) {
        self.m_lock = std::make_shared<BarbarianLock>();
    }
    // Held here: the services may be reset while this waits, and the instance with them.
    const std::shared_ptr<BarbarianLock> lock = self.m_lock;
    // alive expires once the instance's m_alive has gone, which is checked after every suspension
    // before self is touched.
    const std::weak_ptr<const bool> alive = self.m_alive;
    co_await lock->lock();
    LockHolder holder(*lock);
    if (alive.expired()) {
        throw std::runtime_error("the typed storage ended while it was opening");
    }
    // Checked again under the lock: a caller that waited finds the store opened by the previous
    // holder and does not open it a second time.
    if (!self.m_open) {
        const StoreOpener opener = self.m_opener ? self.m_opener : StoreOpener(openCredentialStore);
        std::shared_ptr<SettingsStore> opened = co_await opener();
        if (alive.expired()) {
            throw std::runtime_error("the typed storage ended while it was opening");
        }
        // m_open stays false after a failed opening, so a later init tries again.
        if (!opened) {
            throw std::runtime_error("the settings store could not be opened");
        }
        self.m_store = std::move(opened);
        self.m_open = true;
    }
    co_return &self;
}

SettingsStore& Barbarian::store() {
    const Barbarian& self = own();
    if (!self.m_open || !self.m_store) {
        throw std::logic_error("Barbarian is used before Barbarian::init has finished");
    }
    return *self.m_store;
}

std::optional<Barbarian::Value> Barbarian::read(const QString& key, const Reader& reader) {
    const std::optional<QString> text = store().getString(key);
    if (!text) {
        return std::nullopt;
    }
    // The type name never holds the marker, so the first one ends it; a value text may hold more.
    const qsizetype at = text->indexOf(kMarker);
    if (at < 0) {
        return std::nullopt;
    }
    const QString typeName = text->left(at);
    const QString valueText = text->mid(at + kMarker.size());

    // A "Null" entry reads the same as a missing key.
    if (typeName == QLatin1String("Null")) {
        return std::nullopt;
    }
    if (typeName == QLatin1String("String")) {
        return Value(valueText);
    }
    if (typeName == QLatin1String("int")) {
        if (auto value = parseInt(valueText)) {
            return Value(*value);
        }
        return std::nullopt;
    }
    if (typeName == QLatin1String("double")) {
        if (auto value = parseDouble(valueText)) {
            return Value(*value);
        }
        return std::nullopt;
    }
    if (typeName == QLatin1String("bool")) {
        // Any text other than "true" reads as false, not as missing.
        return Value(valueText == QLatin1String("true"));
    }
    // Any other type name is a model; without a reader it cannot be turned into a value.
    if (!reader) {
        return std::nullopt;
    }
    // A decode or reader failure, like an empty result, becomes nullopt, so an unreadable model
    // looks to callers the same as an absent one.
    try {
        std::any model = reader(zentrel_network::wire::decode(valueText));
        if (!model.has_value()) {
            return std::nullopt;
        }
        return Value(std::move(model));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Barbarian::contains(const QString& key) {
    return store().containsKey(key);
}

QCoro::Task<> Barbarian::remove(const QString& key) {
    return store().remove(key);
}

QString Barbarian::modelText(const QString& json) {
    // Wraps the JSON text as a JSON string literal: {"a":1} is stored as "{\"a\":1}".
    return QString::fromUtf8(zentrel_network::wire::encode(zentrel_network::wire::Json(json.toStdString())));
}

QString Barbarian::doubleText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    if (value == 0) {
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    }
    // The shortest digits that read back to the same double, laid out as ECMAScript numbers are, with
    // ".0" added where the text would otherwise read as an integer.
    char buffer[64];
    // Without a precision, scientific to_chars gives the shortest round-tripping digits. 1234.5
    // becomes "1.2345e+03": digits "12345", k = 5, n = 4.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const auto e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::stoi(scientific.substr(e + 1));
    const bool negative = mantissa.front() == '-';
    if (negative) {
        mantissa.erase(0, 1);
    }
    QString digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits += QLatin1Char(c);
        }
    }
    const int k = int(digits.size());
    const int n = exponent + 1; // value = 0.digits × 10^n
    QString out;
    // Integer-valued: 100 gives digits "1", k = 1, n = 3, so "1" + "00" + ".0" = "100.0".
    if (k <= n && n <= 21) {
        out = digits + QString(n - k, QLatin1Char('0')) + QLatin1String(".0");
    } else if (0 < n && n <= 21) {
        out = digits.left(n) + QLatin1Char('.') + digits.mid(n);
    } else if (-6 < n && n <= 0) {
        out = QLatin1String("0.") + QString(-n, QLatin1Char('0')) + digits;
    } else {
        out = digits.left(1);
        if (k > 1) {
            out += QLatin1Char('.') + digits.mid(1);
        }
        out += QLatin1Char('e');
        out += QLatin1Char(n - 1 >= 0 ? '+' : '-');
        out += QString::number(std::abs(n - 1));
    }
    if (negative) {
        out.prepend(QLatin1Char('-'));
    }
    return out;
}

void Barbarian::setStoreOpener(StoreOpener opener) {
    // Only consulted by init while the storage is not yet open.
    own().m_opener = std::move(opener);
}

} // namespace zentrel_barbarian

zentrel_barbarian::Barbarian& app_services::AppServices::barbarian() {
    // Created on first use and owned by the services instance, so own() always finds one.
    if (!m_barbarian) {
        m_barbarian = std::make_shared<zentrel_barbarian::Barbarian>();
    }
    return *m_barbarian;
}

#include "barbarian.moc"
