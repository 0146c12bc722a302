// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/WindowsRegistry.h"

#ifdef Q_OS_WIN

#include <windows.h>

namespace mimble {

// Looks up one value through an opened key in two steps, first asking for its size and then
// fetching its bytes; `value` is written only on success.
bool WindowsRegistry::query(std::uint32_t root, const QString& key, const QString& name, Value& value) const
{
    // Read access only: asking for more makes the key unavailable without administrator rights.
    HKEY handle = nullptr;
    const QByteArray keyName = key.toLocal8Bit();
    if (RegOpenKeyExA(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(root)), keyName.constData(), 0, KEY_READ, &handle)
        != ERROR_SUCCESS)
        return false;
    const QByteArray valueName = name.toLocal8Bit();
    DWORD type = 0;
    DWORD size = 0;
    bool found = RegQueryValueExA(handle, valueName.constData(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    QByteArray data(qsizetype(size), '\0');
    if (found)
        found = RegQueryValueExA(handle, valueName.constData(), nullptr, &type,
                                 reinterpret_cast<LPBYTE>(data.data()), &size)
                == ERROR_SUCCESS;
    // Closed before the result is checked, so a failed read does not leave the key open.
    RegCloseKey(handle);
    if (!found)
        return false;
    // The second call stores the count it wrote in `size`; when that is below the first answer,
    // the spare zero bytes are cut off.
    data.truncate(qsizetype(size));
    value.type = static_cast<ValueType>(type);
    value.data = data;
    return true;
}

}  // namespace mimble

#endif
