/*
 * Gives sender and receiver the same socket name for a title, and packs and unpacks the messages
 * between them. Both ends compute the name on their own, so a change to any hashed part must reach
 * both.
 */
#include "common/ui/CopyDataChannel.h"

#include "common/platform/SystemInfo.h"

#include <QCryptographicHash>

#include <filesystem>

QString CopyDataChannel::ServerName(const std::string& title)
{
    std::string user;
    if (!SystemInfo::UserName(user))
        user = "?";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::fromStdString(user));
    // The zero byte keeps the parts apart: without it, "ab" + "c" and "a" + "bc" would hash alike.
    hash.addData(QByteArray(1, '\0'));
    hash.addData(QByteArray::fromStdString(SystemInfo::DesktopName()));
    hash.addData(QByteArray(1, '\0'));
    hash.addData(QByteArray::fromStdString(title));
    const QString name = QStringLiteral("qalo-copydata-") + QString::fromLatin1(hash.result().toHex().left(32));
    std::filesystem::path folder;
    if (SystemInfo::RuntimeFolder(folder))
        return QString::fromStdString((folder / name.toStdString()).string());
    return name; // Qt places it in the temporary folder
}

QByteArray CopyDataChannel::Frame(const std::string& message)
{
    const auto n = static_cast<std::uint32_t>(message.size());
    QByteArray frame;
    frame.reserve(static_cast<int>(4 + message.size()));
    // A message of 300 bytes starts with 00 00 01 2C.
    frame.append(static_cast<char>((n >> 24) & 0xFF));
    frame.append(static_cast<char>((n >> 16) & 0xFF));
    frame.append(static_cast<char>((n >> 8) & 0xFF));
    frame.append(static_cast<char>(n & 0xFF));
    frame.append(message.data(), static_cast<qsizetype>(message.size()));
    return frame;
}

CopyDataChannel::Take CopyDataChannel::TakeMessage(QByteArray& buffer, std::string& message)
{
    if (buffer.size() < 4)
        return Take::NeedMore;
    std::uint32_t n = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
    // bits.
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | static_cast<unsigned char>(buffer[i]);
    // Checked before waiting for the rest, so an oversized length is not buffered for.
    if (n > kMaxMessage)
        return Take::Bad;
    if (static_cast<std::uint64_t>(buffer.size()) < 4u + n)
        return Take::NeedMore;
    message.assign(buffer.constData() + 4, n);
    buffer.remove(0, static_cast<qsizetype>(4 + n));
    return Take::Message;
}
