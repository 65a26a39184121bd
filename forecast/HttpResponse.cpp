/*
 * Reads an HTTP answer as a state machine: FeedHttpResponse hands the bytes to the step of the
 * current Stage, which consumes some and sets the next Stage. An unfinished line waits in Line and
 * the count of owed body bytes in Remaining, so the answer may be cut into pieces at any byte.
 * Line stages go through TakeLine and then a reader that empties Line, and EndHead chooses how the
 * end of the body is found. Done and Failed are final.
 */
#include "forecast/HttpResponse.h"

#include <QList>
#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using TStage = THttpResponse::TStage;

// Longest chunk-size line (with its extensions) accepted.
constexpr qsizetype MaxChunkLineBytes = 4096;

void Fail(THttpResponse &response, const QString &why)
{
    response.Stage = TStage::Failed;
    response.Error = why;
    // A refused answer keeps no partial body; Status and Location stay as read.
    response.Body = {};
    response.Line = {};
}

// Moves the bytes up to the next line end into response.Line, at most allowance of them;
// true once the line is complete, without its CR LF (or bare LF).
bool TakeLine(THttpResponse &response, QByteArrayView &bytes, qsizetype allowance, QStringView tooLong)
{
    const auto end = std::find(bytes.begin(), bytes.end(), '\n');
    const qsizetype take = end - bytes.begin();
    // Counting the part kept from earlier calls refuses an endless line as soon as it passes the
    // allowance, before more of it is stored.
    if (response.Line.size() + take > allowance) {
        Fail(response, tooLong.toString());
        return false;
    }
    response.Line += bytes.first(take);
    if (end == bytes.end()) {
        bytes = {};
        return false;
    }
    bytes = bytes.sliced(take + 1);
    // The CR is removed only here, since it may have arrived in an earlier piece than the LF.
    if (response.Line.endsWith('\r'))
        response.Line.chop(1);
    return true;
}

bool IsTokenChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

// Visible characters, spaces, tabs and bytes above ASCII: what a reason phrase or field value may hold.
bool IsTextChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u == '\t' || (u >= 0x20 && u != 0x7F);
}

bool IsText(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), IsTextChar);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "HTTP/1.1 200 OK", "HTTP/1.0 404", "HTTP/1.1 204 ": the status, or 0.
int ParseStatusLine(QByteArrayView line)
{
    // The length test comes first because the others index up to position 11.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || (line[7] != '0' && line[7] != '1') || line[8] != ' '
        || line[9] < '1' || line[9] > '5' || !IsDigit(line[10]) || !IsDigit(line[11]))
        return 0;
    if (line.size() > 12 && (line[12] != ' ' || !IsText(line.sliced(13))))
        return 0;
    return (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
}

// "Name: value": false for a line of any other shape (a folded line among them).
bool SplitField(QByteArrayView line, QByteArray &name, QByteArray &value)
{
    const qsizetype colon = line.indexOf(':');
    // A colon at 0 means an empty name. A blank is no token character, so "Name : value" is
    // refused.
    if (colon <= 0 || !std::all_of(line.begin(), line.begin() + colon, IsTokenChar) || !IsText(line.sliced(colon + 1)))
        return false;
    name = line.first(colon).toByteArray().toLower();
    value = line.sliced(colon + 1).toByteArray().trimmed();
    return true;
}

// Joins repeated fields into one list: two lengths of 5 become "5, 5", which EndHead splits again.
void Append(QByteArray &list, const QByteArray &value)
{
    list += list.isEmpty() ? value : ", " + value;
}

// Where the head ends: interim answers are skipped, then the body's framing is chosen.
void EndHead(THttpResponse &response)
{
    // After an answer such as 100 another status line follows; the interim fields are dropped so
    // that they cannot frame the final answer. HeadBytes goes on counting, so all these heads
    // share one cap.
    if (response.Status / 100 == 1) {
        if (response.Status == 101)
            return Fail(response, QStringLiteral("unexpected switch of protocols"));
        response.Stage = TStage::StatusLine;
        response.Location.clear();
        response.ContentLength.clear();
        response.TransferEncoding.clear();
        return;
    }
    // Tested before the lengths, since a HEAD answer may announce a length for which no bytes
    // follow.
    if (response.NoBody || response.Status == 204 || response.Status == 304) {
        response.Stage = TStage::Done;
        return;
    }
    // A transfer coding takes precedence over a Content-Length. Only "chunked" alone passes;
    // "gzip, chunked" is refused.
    if (!response.TransferEncoding.isEmpty()) {
        if (response.TransferEncoding.trimmed().toLower() != "chunked")
            return Fail(response, QStringLiteral("unsupported transfer coding \"%1\"")
                                      .arg(QString::fromLatin1(response.TransferEncoding)));
        response.Stage = TStage::ChunkSize;
        return;
    }
    if (response.ContentLength.isEmpty()) {
        response.Stage = TStage::UntilClose;
        return;
    }
    // Repeated Content-Length fields must agree.
    const QList<QByteArray> lengths = response.ContentLength.split(',');
    const QByteArray length = lengths.first().trimmed();
    // "7, 7" gives 7, while "7, 8", "7," and "+7" are refused.
    for (const QByteArray &other : lengths) {
        const QByteArray digits = other.trimmed();
        if (digits != length || digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
            return Fail(response, QStringLiteral("bad Content-Length"));
    }
    bool fits = false;
    const qint64 bytes = length.toLongLong(&fits);
    // A number too large for qint64 gets the same error as one over the cap.
    if (!fits || bytes > response.MaxBodyBytes)
        return Fail(response, BodyTooLargeText(response.MaxBodyBytes));
    response.Remaining = bytes;
    // The cap check above bounds what a server's number can make this reserve.
    response.Body.reserve(bytes);
    // An empty body has to end here: the Body stage only acts when more bytes arrive.
    response.Stage = bytes == 0 ? TStage::Done : TStage::Body;
}

void ReadHeadLine(THttpResponse &response)
{
    const QByteArray line = std::exchange(response.Line, {});
    // The 2 stands for the line end that TakeLine removed, also when it was a bare LF.
    response.HeadBytes += line.size() + 2;
    if (response.Stage == TStage::StatusLine) {
        response.Status = ParseStatusLine(line);
        if (response.Status == 0)
            return Fail(response, QStringLiteral("bad status line"));
        response.Stage = TStage::Headers;
        return;
    }
    if (line.isEmpty())
        return EndHead(response);
    QByteArray name;
    QByteArray value;
    if (!SplitField(line, name, value))
        return Fail(response, QStringLiteral("bad header line"));
    // Other fields are dropped after the shape check, and of several Location fields the first
    // non-empty one counts.
    if (name == "content-length")
        Append(response.ContentLength, value);
    else if (name == "transfer-encoding")
        Append(response.TransferEncoding, value);
    else if (name == "location" && response.Location.isEmpty())
        response.Location = value;
}

// "1a2f", "1a2f;name=value": the size of the next chunk.
void ReadChunkSize(THttpResponse &response)
{
    const QByteArray line = std::exchange(response.Line, {});
    const auto digitsEnd = std::find_if_not(line.begin(), line.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    const QByteArrayView rest(digitsEnd, line.end());
    const QByteArrayView extension = rest.trimmed();
    if (digitsEnd == line.begin() || (!extension.isEmpty() && (extension[0] != ';' || !IsText(extension))))
        return Fail(response, QStringLiteral("bad chunk size line"));
    // Leading zeros aside, more than 15 hex digits is a size beyond any cap.
    const auto significant = std::find_if(line.begin(), digitsEnd, [](char c) { return c != '0'; });
    // Measured against the body so far, so that the chunks together stay within the cap.
    const qint64 room = response.MaxBodyBytes - response.Body.size();
    // "1a2f" is 6703. A size of zeros leaves no significant digit, and the empty text converts to
    // 0, the last chunk.
    const qint64 size = digitsEnd - significant > 15 ? -1 : QByteArray(significant, digitsEnd - significant).toLongLong(nullptr, 16);
    if (size < 0 || size > room)
        return Fail(response, BodyTooLargeText(response.MaxBodyBytes));
    if (size == 0) {
        // The trailer lines get the whole head cap again.
        response.HeadBytes = 0;
        response.Stage = TStage::Trailers;
        return;
    }
    response.Remaining = size;
    response.Stage = TStage::ChunkData;
}

// Trailer fields are checked for shape and then dropped; an empty line ends the answer.
void ReadTrailerLine(THttpResponse &response)
{
    const QByteArray line = std::exchange(response.Line, {});
    response.HeadBytes += line.size() + 2;
    QByteArray name;
    QByteArray value;
    if (line.isEmpty())
        response.Stage = TStage::Done;
    else if (!SplitField(line, name, value))
        Fail(response, QStringLiteral("bad trailer line"));
}

// Moves what the current length or chunk still owes into the body.
void TakeCounted(THttpResponse &response, QByteArrayView &bytes, TStage next)
{
    // Bytes beyond those owed stay in bytes for the next stage, such as the CR LF after a chunk.
    const qsizetype take = qsizetype(std::min<qint64>(response.Remaining, bytes.size()));
    response.Body += bytes.first(take);
    bytes = bytes.sliced(take);
    response.Remaining -= take;
    if (response.Remaining == 0)
        response.Stage = next;
}

} // namespace

QString ByteSizeText(qint64 bytes)
{
    // A unit is used only where it divides exactly: 1572864 is "1536 KiB", not a fraction of a
    // MiB.
    if (bytes >= (1 << 20) && bytes % (1 << 20) == 0)
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes >> 10);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString BodyTooLargeText(qint64 maxBodyBytes)
{
    return QStringLiteral("answer larger than %1").arg(ByteSizeText(maxBodyBytes));
}

void FeedHttpResponse(THttpResponse &response, QByteArrayView bytes)
{
    static const QString headTooLarge = QStringLiteral("header block larger than %1").arg(ByteSizeText(MaxHttpHeadBytes));
    // Each pass consumes bytes or sets a final stage, so the loop ends.
    while (!bytes.isEmpty()) {
        switch (response.Stage) {
        case TStage::StatusLine:
        case TStage::Headers:
            if (TakeLine(response, bytes, MaxHttpHeadBytes - response.HeadBytes, headTooLarge))
                ReadHeadLine(response);
            break;
        case TStage::Body:
            TakeCounted(response, bytes, TStage::Done);
            break;
        case TStage::ChunkSize:
            if (TakeLine(response, bytes, MaxChunkLineBytes, u"bad chunk size line"))
                ReadChunkSize(response);
            break;
        case TStage::ChunkData:
            TakeCounted(response, bytes, TStage::ChunkEnd);
            break;
        case TStage::ChunkEnd:
            // Only the CR of the CR LF that closes the chunk's data fits.
            if (TakeLine(response, bytes, 1, u"bad chunk end")) {
                if (std::exchange(response.Line, {}).isEmpty())
                    response.Stage = TStage::ChunkSize;
                else
                    Fail(response, QStringLiteral("bad chunk end"));
            }
            break;
        case TStage::Trailers:
            if (TakeLine(response, bytes, MaxHttpHeadBytes - response.HeadBytes, headTooLarge))
                ReadTrailerLine(response);
            break;
        case TStage::UntilClose:
            // Checked before appending, so Body does not pass the cap even for a moment; only
            // FinishHttpResponse can complete this stage.
            if (response.Body.size() + bytes.size() > response.MaxBodyBytes)
                return Fail(response, BodyTooLargeText(response.MaxBodyBytes));
            response.Body += bytes;
            return;
        case TStage::Done:
        case TStage::Failed:
            return;
        }
    }
}

void FinishHttpResponse(THttpResponse &response)
{
    // A body without a length is complete only by the close. Further down, HeadBytes above 0 tells
    // a connection cut after an interim answer from one that sent nothing.
    if (response.Stage == TStage::UntilClose)
        response.Stage = TStage::Done;
    else if (response.Stage == TStage::StatusLine && response.HeadBytes == 0 && response.Line.isEmpty())
        Fail(response, QStringLiteral("connection closed without an answer"));
    else if (response.Stage != TStage::Done && response.Stage != TStage::Failed)
        Fail(response, QStringLiteral("connection closed before the end of the answer"));
}
