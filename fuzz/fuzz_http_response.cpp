// The HTTP answer parser on arbitrary bytes: fed at once or in pieces it reaches the same
// result, never keeps more than its caps, and ends either complete or with a reason.
#include "forecast/HttpResponse.h"

#include <cstdint>
#include <cstdlib>

namespace {

THttpResponse Parse(QByteArrayView answer, bool noBody, qint64 maxBodyBytes, qsizetype piece)
{
    THttpResponse response;
    response.NoBody = noBody;
    response.MaxBodyBytes = maxBodyBytes;
    for (qsizetype at = 0; at < answer.size(); at += piece) {
        FeedHttpResponse(response, answer.sliced(at, std::min(piece, answer.size() - at)));
        if (response.Line.size() > MaxHttpHeadBytes || response.Body.size() > maxBodyBytes)
            std::abort();
    }
    FinishHttpResponse(response);
    return response;
}

} // namespace

// The first two bytes choose the request (HEAD or GET), the piece size and the body cap.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool noBody = data[0] & 1;
    const qsizetype piece = (data[0] >> 1) + 1;
    const qint64 maxBodyBytes = qint64(data[1]) * 64;
    const QByteArrayView answer(reinterpret_cast<const char *>(data) + 2, qsizetype(size) - 2);

    const THttpResponse whole = Parse(answer, noBody, maxBodyBytes, qMax<qsizetype>(answer.size(), 1));
    const THttpResponse pieces = Parse(answer, noBody, maxBodyBytes, piece);
    using TStage = THttpResponse::TStage;
    if (whole.Stage != pieces.Stage || whole.Status != pieces.Status || whole.Body != pieces.Body
        || whole.Error != pieces.Error || whole.Location != pieces.Location)
        std::abort();
    if (whole.Stage != TStage::Done && whole.Stage != TStage::Failed)
        std::abort();
    if ((whole.Stage == TStage::Failed) == whole.Error.isEmpty() || (whole.Stage == TStage::Failed && !whole.Body.isEmpty()))
        std::abort();
    if (whole.Stage == TStage::Done && (whole.Status < 100 || whole.Status > 599 || (noBody && !whole.Body.isEmpty())))
        std::abort();
    return 0;
}
