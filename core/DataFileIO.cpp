#include "core/DataFileIO.h"

#include "core/ProgramFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <climits>

namespace {
constexpr qsizetype MaxTokenLength = 32;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::optional<int> ToInt(const std::optional<long long> &v)
{
    if (!v || *v < INT_MIN || *v > INT_MAX)
        return std::nullopt;
    return int(*v);
}
}

QByteArray EncodeAnsi(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder(text);
    bytes.replace('\x1a', '?'); // the encoder's mark for a character without a code
    return bytes;
}

QString DecodeAnsi(const QByteArray &bytes)
{
    // One decoder per thread: opening it looks the code up by name, and a single-byte code
    // keeps no state from one call to the next.
    thread_local QStringDecoder decoder("windows-1252");
    return decoder(bytes);
}

TDataFileRefusal DataFileRefusal(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isReadable())
        return TDataFileRefusal::Unreadable;
    if (!info.isFile())
        return TDataFileRefusal::NotRegularFile;
    if (info.size() > TDataFileReader::MaxFileBytes)
        return TDataFileRefusal::TooLarge;
    return TDataFileRefusal::None;
}

TDataFileReader::TDataFileReader(const QString &path) : m_file(path), m_refusal(DataFileRefusal(path))
{
    if (m_refusal == TDataFileRefusal::None && !m_file.open(QIODevice::ReadOnly))
        m_refusal = TDataFileRefusal::Unreadable;
}

TDataFileReader::TDataFileReader(const QByteArray &bytes) : m_in(&m_buffer)
{
    m_buffer.setData(bytes);
    if (bytes.size() > MaxFileBytes)
        m_refusal = TDataFileRefusal::TooLarge;
    else
        m_buffer.open(QIODevice::ReadOnly);
}

qint64 TDataFileReader::ReadLinePiece()
{
    // One buffer for every line: readLine(maxSize) would allocate the whole limit each time.
    if (m_piece.isEmpty())
        m_piece.resize(MaxLineLength + 2);
    const qint64 length = m_in->readLine(m_piece.data(), m_piece.size());
    return std::max<qint64>(length, 0);
}

bool TDataFileReader::LoadLine()
{
    m_lineOpen = false;
    if (!m_in->isOpen() || m_consumed >= MaxFileBytes || m_in->atEnd())
        return false;
    qint64 length = ReadLinePiece();
    m_line = QByteArray(m_piece.constData(), length);
    m_consumed += length;
    if (m_line.endsWith('\n')) {
        m_line.chop(1);
    } else {
        // An overlong line: keep its start, drop the rest up to its end.
        while (!m_in->atEnd() && m_consumed < MaxFileBytes) {
            length = ReadLinePiece();
            m_consumed += length;
            if (length == 0 || m_piece[length - 1] == '\n')
                break;
        }
        m_line.truncate(MaxLineLength);
    }
    if (m_line.endsWith('\r'))
        m_line.chop(1);
    m_pos = 0;
    m_lineOpen = true;
    return true;
}

bool TDataFileReader::AtEnd()
{
    if (m_lineOpen)
        return false;
    return !LoadLine();
}

QByteArray TDataFileReader::ReadToken()
{
    for (;;) {
        if (m_lineOpen) {
            while (m_pos < m_line.size() && IsBlank(m_line[m_pos]))
                ++m_pos;
            if (m_pos < m_line.size())
                break;
        }
        if (!LoadLine())
            return {};
    }
    const qsizetype start = m_pos;
    while (m_pos < m_line.size() && m_pos - start < MaxTokenLength && !IsBlank(m_line[m_pos]))
        ++m_pos;
    return m_line.mid(start, m_pos - start);
}

std::optional<int> TDataFileReader::ReadIntegerInLine()
{
    const QByteArray token = ReadToken();
    if (token.isEmpty())
        return 0;
    return ToInt(ParseInteger(QString::fromLatin1(token)));
}

std::optional<int> TDataFileReader::ReadInteger()
{
    const std::optional<int> value = ReadIntegerInLine();
    SkipLine();
    return value;
}

std::optional<double> TDataFileReader::ReadReal()
{
    const QByteArray token = ReadToken();
    SkipLine();
    if (token.isEmpty())
        return 0.0;
    return ParseReal(QString::fromLatin1(token));
}

double TDataFileReader::ReadNumberText() { return LeadingNumber(ReadText()); }

QString TDataFileReader::ReadText()
{
    if (!m_lineOpen && !LoadLine())
        return {};
    const QString text = DecodeAnsi(m_line.mid(m_pos));
    SkipLine();
    return text;
}

bool WriteBytesFile(const QString &path, const QByteArray &bytes)
{
    // A FIFO or device (or a link to one) in the file's place is never replaced by a file.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Unbuffered, so a short write (disk full, size limit) shows here: a buffered flush in
    // commit() can drop the tail and still report success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteDataFile(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += EncodeAnsi(line) + "\r\n";
    return WriteBytesFile(path, bytes);
}

QStringList BuiltInLines(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove('\r');
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
