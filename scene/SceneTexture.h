#pragma once
// A picture of the 3D view's scene. Copies share one picture; a renderer that lets uploaded
// pictures go drops the pixels for every copy once they are on the GPU, and the size stays as
// a plain value. A texture with a decoder makes its pixels on first use, and again when a
// renderer let both its pixels and its GPU copy go (while the node showing it was hidden).
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

class SceneTexture {
public:
    using Decoder = std::function<QImage()>;

    SceneTexture() = default;
    SceneTexture(const QImage &image); // a null image gives a null texture
    // A picture of `size` that decode() makes; `decoded` is its pixels when they are at hand.
    SceneTexture(QSize size, Decoder decode, const QImage &decoded = {});

    bool isNull() const { return !m_shared; }
    QSize size() const { return m_shared ? m_shared->size : QSize(); }
    // QImage::cacheKey of the picture it was made from; 0 for one made by a decoder.
    qint64 cacheKey() const { return m_shared ? m_shared->cacheKey : 0; }
    // The pixels, decoded first when a decoder can make them; null once released otherwise.
    QImage image() const;
    bool ReleaseImage() const; // whether there were pixels to let go
    bool CanDecode() const { return m_shared && m_shared->decode; }

    // The same for every copy, and never reused: identifies the GPU copy.
    std::uint64_t id() const { return m_shared ? m_shared->id : 0; }
    // Expires with the last copy.
    std::weak_ptr<const void> Lifetime() const { return m_shared; }

private:
    struct Shared {
        QImage image;
        QSize size;
        qint64 cacheKey;
        std::uint64_t id;
        Decoder decode;
    };
    std::shared_ptr<Shared> m_shared;
};
