#pragma once
// Reading and writing the program's small data files: one value per line, CR LF line ends,
// 8-bit Windows-1252 text. Reads are bounded, so a huge or binary file cannot hang the reader.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

// Why a data file is not read: it is missing or unreadable, it is no regular file (a FIFO
// or device could block the start or never end), or it is larger than the read limit (read
// in part, it would be cut at the next save).
enum class TDataFileRefusal { None, Unreadable, NotRegularFile, TooLarge };

class TDataFileReader {
public:
    explicit TDataFileReader(const QString &path);
    // Reads the contents of a file already in memory.
    explicit TDataFileReader(const QByteArray &bytes);
    bool isOpen() const { return m_in->isOpen(); }
    TDataFileRefusal Refusal() const { return m_refusal; }

    // Blanks and line ends are skipped, then up to 32 non-blank characters must form the
    // number; the rest of that line is skipped. At the end of the file the value is 0.
    // nullopt when the characters do not form a number.
    std::optional<int> ReadInteger();
    std::optional<double> ReadReal();
    // As ReadInteger, but the rest of the line stays for the next read.
    std::optional<int> ReadIntegerInLine();
    // The whole line with blanks at both ends removed; its leading number, 0 when none.
    double ReadNumberText();
    // The rest of the current line (or the next line) as it stands; empty at the end.
    QString ReadText();
    bool AtEnd();

    static constexpr qint64 MaxLineLength = 64 * 1024;
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

private:
    bool LoadLine();
    qint64 ReadLinePiece();
    QByteArray ReadToken();
    void SkipLine() { m_lineOpen = false; }

    QFile m_file;
    QBuffer m_buffer;
    QIODevice *m_in = &m_file;
    TDataFileRefusal m_refusal = TDataFileRefusal::None;
    QByteArray m_piece;
    QByteArray m_line;
    qsizetype m_pos = 0;
    bool m_lineOpen = false;
    qint64 m_consumed = 0;
};

// The refusal a reader of the file would give, without opening it.
TDataFileRefusal DataFileRefusal(const QString &path);

// Writes the lines with CR LF ends in Windows-1252 through a save file, so a failed write
// leaves the previous file as it was. Creates the folder when missing. False on failure.
bool WriteDataFile(const QString &path, const QStringList &lines);
bool WriteBytesFile(const QString &path, const QByteArray &bytes);

// The lines of a built-in text (as split by QString::split on line ends, trailing empty
// lines kept, the one after the final line end dropped).
QStringList BuiltInLines(const QString &resource);

QByteArray EncodeAnsi(const QString &text);
QString DecodeAnsi(const QByteArray &bytes);
