/*
 * Keeps a picture in one block shared by all copies of a texture, so pixels decoded or released
 * through one copy are there or gone for the others too.
 */
#include "scene/SceneTexture.h"
#include <atomic>

namespace {

std::uint64_t NextId()
{
    // Counting starts at 1 because id() gives 0 for a null texture; the atomic keeps ids distinct
    // when several threads make textures.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

SceneTexture::SceneTexture(const QImage &image)
{
    if (!image.isNull())
        m_shared = std::make_shared<Shared>(
            Shared{image, image.size(), image.cacheKey(), NextId(), {}});
}

SceneTexture::SceneTexture(QSize size, Decoder decode, const QImage &decoded)
    : m_shared(std::make_shared<Shared>(Shared{decoded, size, 0, NextId(), std::move(decode)}))
{
}

QImage SceneTexture::image() const
{
    if (!m_shared)
        return {};
    if (m_shared->image.isNull() && m_shared->decode) {
        m_shared->image = m_shared->decode();
        if (m_shared->image.isNull())
            m_shared->decode = nullptr; // a picture that is gone is not tried again
    }
    return m_shared->image;
}

bool SceneTexture::ReleaseImage() const
{
    if (!m_shared || m_shared->image.isNull())
        return false;
    m_shared->image = QImage();
    return true;
}
