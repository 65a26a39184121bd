#pragma once
// A picture of the 3D view's scene. Copies share one picture; a renderer that lets uploaded
// pictures go drops the pixels for every copy once they are on the GPU, and the size and
// format stay as plain values.
#include <QImage>
#include <cstdint>
#include <memory>

class SceneTexture {
public:
    SceneTexture() = default;
    SceneTexture(const QImage &image); // a null image gives a null texture

    bool isNull() const { return !m_shared; }
    QSize size() const { return m_shared ? m_shared->size : QSize(); }
    QImage::Format format() const { return m_shared ? m_shared->format : QImage::Format_Invalid; }
    // QImage::cacheKey of the picture it was made from.
    qint64 cacheKey() const { return m_shared ? m_shared->cacheKey : 0; }
    const QImage &image() const; // null once released
    void ReleaseImage() const;

    // The same for every copy, and never reused: identifies the GPU copy.
    std::uint64_t id() const { return m_shared ? m_shared->id : 0; }
    // Expires with the last copy.
    std::weak_ptr<const void> Lifetime() const { return m_shared; }

private:
    struct Shared {
        QImage image;
        QSize size;
        QImage::Format format;
        qint64 cacheKey;
        std::uint64_t id;
    };
    std::shared_ptr<Shared> m_shared;
};
