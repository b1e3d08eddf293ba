/*
 * Keeps named secrets in the desktop keyring through libsecret, or in a hash in memory. Each
 * request goes to an installed replacement first, otherwise to a default picked at the first call
 * that needs it. The keyring calls are synchronous, so the caller waits for the service. Storing,
 * finding and removing share one schema and one attribute, the name, and have to agree on both to
 * reach the same item.
 */
#include "platform/secrets.h"

#include <QByteArray>
#include <memory>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace platform {
namespace {

const SecretSchema* schema() {
    static const SecretSchema vextrona = {
        "org.vextrona.Secret",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &vextrona;
}

// The Secret Service of the desktop session (GNOME Keyring, KWallet).
class KeyringSecretStore final : public SecretStore {
public:
    // Opening a session asks the service itself, so a bus without a
    // keyring behind it counts as no keyring.
    static bool answers() {
        GError* error = nullptr;
        SecretService* service =
            secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
        if (error) g_error_free(error);
        if (!service) return false;
        g_object_unref(service);
        return true;
    }

    bool store(const QString& name, const QString& secret) override {
        const QByteArray key = name.toUtf8();
        const QByteArray label = QStringLiteral("Vextrona: %1").arg(name).toUtf8();
        GError* error = nullptr;
        // The pairs after the error argument are the attributes to file the secret under, and the
        // last nullptr ends them. The label is only what a keyring program shows; a second store
        // under the same name replaces the first.
        const gboolean kept = secret_password_store_sync(
            schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.toUtf8().constData(),
            nullptr, &error, "name", key.constData(), nullptr);
        return succeeded(error) && kept;
    }

    std::optional<QString> lookup(const QString& name) override {
        const QByteArray key = name.toUtf8();
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "name",
                                                    key.constData(), nullptr);
        // No error and a null secret means that nothing is kept under the name. succeeded() has to
        // run first, since it also frees the error.
        if (!succeeded(error) || !secret) return std::nullopt;
        const QString value = QString::fromUtf8(secret);
        secret_password_free(secret);
        return value;
    }

    bool remove(const QString& name) override {
        const QByteArray key = name.toUtf8();
        GError* error = nullptr;
        // The call's own result is false when nothing matched, so it is passed over and only the
        // error decides.
        secret_password_clear_sync(schema(), nullptr, &error, "name", key.constData(), nullptr);
        return succeeded(error);
    }

    bool persistent() const override { return true; }

private:
    // Takes over the error and frees it, so the caller must not touch it afterwards.
    static bool succeeded(GError* error) {
        if (!error) return true;
        g_error_free(error);
        return false;
    }
};

SecretStore* installed = nullptr;

std::unique_ptr<SecretStore> defaultStore() {
    if (KeyringSecretStore::answers()) return std::make_unique<KeyringSecretStore>();
    return std::make_unique<MemorySecretStore>();
}

}  // namespace

bool MemorySecretStore::store(const QString& name, const QString& secret) {
    secrets_.insert(name, secret);
    return true;
}

std::optional<QString> MemorySecretStore::lookup(const QString& name) {
    const auto found = secrets_.constFind(name);
    if (found == secrets_.constEnd()) return std::nullopt;
    return *found;
}

bool MemorySecretStore::remove(const QString& name) {
    secrets_.remove(name);
    return true;
}

SecretStore& secretStore() {
    if (installed) return *installed;
    // Chosen once for the run: a keyring that starts later is not picked up.
    static const std::unique_ptr<SecretStore> desktop = defaultStore();
    return *desktop;
}

void setSecretStore(SecretStore* replacement) { installed = replacement; }

}  // namespace platform
