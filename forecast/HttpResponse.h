#pragma once
// An HTTP/1.1 answer read as its bytes arrive: the status line and header block parsed strictly
// and bounded, the body decoded from its Content-Length, its chunked transfer coding or the end
// of the connection, and never kept beyond a cap.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Longest status line plus header block (and chunk trailer) accepted.
inline constexpr qsizetype MaxHttpHeadBytes = 64 * 1024;

struct THttpResponse {
    enum class TStage { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, UntilClose, Done, Failed };

    // Set before the first bytes arrive.
    bool NoBody = false; // the answer to a HEAD request
    qint64 MaxBodyBytes = 1 << 20;

    TStage Stage = TStage::StatusLine;
    int Status = 0;
    QByteArray Location; // the Location header, when there is one
    QByteArray Body;
    QString Error; // why the answer was refused, once Stage is Failed

    // Reading state: the unfinished line, the bytes of head read so far, what the current
    // Content-Length or chunk still owes.
    QByteArray Line;
    qsizetype HeadBytes = 0;
    qint64 Remaining = 0;
    QByteArray ContentLength;
    QByteArray TransferEncoding;
};

// Reads the next bytes of the answer. Bytes after a complete answer are ignored.
void FeedHttpResponse(THttpResponse &response, QByteArrayView bytes);

// The server closed the connection: ends a body that runs until then, fails any other
// unfinished answer.
void FinishHttpResponse(THttpResponse &response);

// "answer larger than 1 MiB": the error of a body over the cap.
QString BodyTooLargeText(qint64 maxBodyBytes);

// "1 MiB", "900 KiB", "2048 bytes": a body cap in words.
QString ByteSizeText(qint64 bytes);
