#pragma once
// Secrets the programs keep for the user (upload and mail passwords): never
// in a file of ours, but in the desktop's keyring when one answers, and
// otherwise in memory for the run only. Names are the programs' own keys
// ("Upload_Pwd"); each is kept for this user and these programs alone.

#include <QHash>
#include <QString>
#include <optional>

namespace platform {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // False when the store could not keep it.
    virtual bool store(const QString& name, const QString& secret) = 0;
    // Nothing when no secret of that name is kept or the store cannot be
    // asked.
    virtual std::optional<QString> lookup(const QString& name) = 0;
    // False when the store could not be asked; a name kept nowhere is no
    // failure.
    virtual bool remove(const QString& name) = 0;
    // Whether what it keeps is still there at the next run: a keyring's is,
    // memory's is not.
    virtual bool persistent() const = 0;
};

// Keeps secrets for as long as the object lives: the stand-in when no
// keyring answers.
class MemorySecretStore : public SecretStore {
public:
    bool store(const QString& name, const QString& secret) override;
    std::optional<QString> lookup(const QString& name) override;
    bool remove(const QString& name) override;
    bool persistent() const override { return false; }

private:
    QHash<QString, QString> secrets_;
};

// The keyring when one answers at the first use, memory otherwise.
SecretStore& secretStore();
void setSecretStore(SecretStore* replacement);  // nullptr restores the default

}  // namespace platform
