#include "settings/AppSettings.h"

#include <QRandomGenerator>

#include <numeric>

// Database files hold passwords in this form, so nothing here may change: the text twice, each copy followed by a
// random letter, run through RC4 and written as two letters a byte. Equal copies show that a key is the right one.
namespace {

constexpr char kEmptyTextMarker[] = "Tq4hLwZe7RkdY2pa";
constexpr int kKeyLength = 16;
constexpr int kSaltLetters = 22;
constexpr int kShortestCipherText = 8;

QByteArray keyBytes(const QString& key)
{
    QByteArray bytes;
    for (int i = 0; i < kKeyLength; ++i)
        bytes += i < key.size() ? key[i].toLatin1() : char('A' + key.size() + i);
    return bytes;
}

char saltLetter(char first)
{
    return char(first + QRandomGenerator::global()->bounded(kSaltLetters));
}

QString bytesToLetters(const QByteArray& bytes)
{
    QString letters;
    for (const uchar byte : bytes) {
        letters += QChar('a' + byte % 16);
        letters += QChar('A' + byte / 16);
    }
    return letters;
}

QByteArray lettersToBytes(const QString& letters)
{
    QByteArray bytes;
    for (int i = 0; i + 1 < letters.size(); i += 2)
        bytes += char((letters[i].toLatin1() - 'a') + 16 * (letters[i + 1].toLatin1() - 'A'));
    return bytes;
}

} // namespace

void CAppSettings::rc4Transform(QByteArray& buffer, const QByteArray& key)
{
    Q_ASSERT(!key.isEmpty());
    std::array<quint8, 256> state;
    std::iota(state.begin(), state.end(), 0);

    quint8 j = 0;
    for (int i = 0; i < int(state.size()); ++i) {
        j += state[i] + quint8(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }

    quint8 i = 0;
    j = 0;
    for (char& byte : buffer) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[quint8(state[i] + state[j])];
    }
}

bool CAppSettings::encryptText(QString& text, const QString& key)
{
    const QByteArray plain = text.isEmpty() ? QByteArray(kEmptyTextMarker) : text.toLatin1();
    QByteArray bytes = plain + saltLetter('a') + plain + saltLetter('A');
    bytes.truncate(qstrlen(bytes.constData()));
    rc4Transform(bytes, keyBytes(key));
    text = bytesToLetters(bytes);
    return true;
}

bool CAppSettings::decryptText(QString& text, const QString& key)
{
    if (text.size() < kShortestCipherText)
        return false;
    QByteArray bytes = lettersToBytes(text);
    rc4Transform(bytes, keyBytes(key));

    text.clear();
    const int half = bytes.size() / 2;
    const QByteArray plain = bytes.left(half - 1);
    if (plain != bytes.mid(half, half - 1))
        return false;
    if (plain != kEmptyTextMarker)
        text = QString::fromLatin1(plain.constData(), plain.size());
    return true;
}
