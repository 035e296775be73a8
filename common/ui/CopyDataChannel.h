#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

// The wire of the window-to-window "copy data" message: where the window of a title
// listens, and how one message travels (a 4-byte big-endian length, then the bytes). The
// receiver answers every message it has handled with one byte: taken, or refused.
class CopyDataChannel
{
public:
    // Longer messages are refused; the real ones are a few words.
    static constexpr std::uint32_t kMaxMessage = 64 * 1024;
    static constexpr char kAck = 0x06;
    static constexpr char kRefused = 0x15;

    // Local socket of the window with exactly this title, for the current user on this
    // desktop (as the single-instance names are): in the user's private runtime folder,
    // named by a hash of user, desktop and title, so that any title (blanks, brackets,
    // umlauts) gives a valid and short name, and windows of one title on several desktops of
    // one user each have their own.
    static QString ServerName(const std::string& title);

    static QByteArray Frame(const std::string& message);

    enum class Take { Message, NeedMore, Bad };
    // Takes one whole message from the front of what has arrived so far; NeedMore leaves the
    // buffer as it is; Bad when the length is more than kMaxMessage.
    static Take TakeMessage(QByteArray& buffer, std::string& message);
};
