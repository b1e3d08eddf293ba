#pragma once
// What the system reads from or writes to the Windows registry, kept in a
// small store of our own: the ini file ~/.config/vextrona/registry.ini, one
// section per key ("[HKEY_CURRENT_USER\Control Panel\Desktop]"), one
// "name=type:data" line per value (sz:, expand:, dword:, hex:). A few keys
// are answered from Linux facts instead of the store: the shell folders from
// the system-folder table, the program-files folder, and both Fonts keys
// from fontconfig. Key paths and value names compare case-insensitively; a
// leading or trailing "\" of a key path is ignored.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

struct RegistryValue {
    enum class Type { String, ExpandString, Integer, Bytes };
    Type type = Type::String;
    QString text;        // String and ExpandString (never expanded)
    int32_t number = 0;  // Integer
    QByteArray bytes;    // Bytes
};

// Result codes, numbered as the platform numbers them.
enum RegistryError : int {
    RegistryOk = 0,
    RegistryKeyNotFound = 2,
    RegistryAccessDenied = 5,
    RegistryCannotRead = 1012,
    RegistryCannotWrite = 1013,
};
// The platform's message for a result code.
QString registryErrorText(int code);

[[nodiscard]] int readRegistryValue(RegistryRoot root, const QString& key, const QString& name,
                                    RegistryValue& value);
// Names of the values of a key, in their order; an error code when the key
// does not exist.
[[nodiscard]] int listRegistryValues(RegistryRoot root, const QString& key, QStringList& names);
// Creates the key when missing. Values answered from Linux facts are read-only.
[[nodiscard]] int writeRegistryValue(RegistryRoot root, const QString& key, const QString& name,
                                     const RegistryValue& value);

// Where the store lives (under the user's config folder).
QString registryStorePath();

}  // namespace platform
