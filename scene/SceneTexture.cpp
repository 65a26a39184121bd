#include "scene/SceneTexture.h"
#include <atomic>

SceneTexture::SceneTexture(const QImage &image)
{
    static std::atomic<std::uint64_t> next{1};
    if (!image.isNull())
        m_shared = std::make_shared<Shared>(Shared{image, image.size(), image.format(),
                                                    image.cacheKey(), next++});
}

const QImage &SceneTexture::image() const
{
    static const QImage none;
    return m_shared ? m_shared->image : none;
}

void SceneTexture::ReleaseImage() const
{
    if (m_shared)
        m_shared->image = QImage();
}
