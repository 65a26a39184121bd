#pragma once
// Source fetches on worker threads, at most one per product at a time. Each result reaches its
// handler on the thread of the downloads object; a product counts as running until its handler
// has returned. A result that arrives after the object is gone is dropped. The destructor stops
// every request and waits for the workers.
// The workers wait on the network, so they run on a pool of their own: on the global pool they
// would hold up the pictures and Qt's drawing, which wait on it.
#include "forecast/DataSource.h"

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent>
#include <functional>
#include <map>
#include <set>

class TSourceDownloads {
public:
    TSourceDownloads();
    TSourceDownloads(const TSourceDownloads &) = delete;
    TSourceDownloads &operator=(const TSourceDownloads &) = delete;
    ~TSourceDownloads();

    // Runs fetch (with the settings and this object's stop) on a worker. False, and nothing
    // started, while the product's previous download still runs.
    template <class TResult>
    bool Start(const TProductSpec &spec, TProductFetchSettings settings,
               std::function<TResult(const TProductFetchSettings &)> fetch,
               std::function<void(const TResult &)> handler)
    {
        if (Running(spec))
            return false;
        settings.Stop = m_stop.get_token();
        m_busy.insert(spec.Path);
        QObject *receiver = &m_receiver;
        const auto done = [this, path = spec.Path, handler = std::move(handler)](const TResult &result) {
            handler(result);
            m_busy.erase(path);
        };
        m_running[spec.Path] = QtConcurrent::run(&m_pool, [settings, fetch = std::move(fetch), receiver, done] {
            TResult result = fetch(settings);
            if (!settings.Stop.stop_requested())
                QMetaObject::invokeMethod(receiver, [done, result] { done(result); }, Qt::QueuedConnection);
        });
        return true;
    }

    // A product fetched, read and kept by FetchProduct.
    template <class TResult>
    bool Start(const TProductFetchSettings &settings, const TProductSpec &spec, TResult (*read)(const QByteArray &),
               std::function<void(const TResult &)> handler)
    {
        return Start<TResult>(
            spec, settings, [spec, read](const TProductFetchSettings &s) { return FetchProduct(s, spec, read); },
            std::move(handler));
    }

    bool Running(const TProductSpec &spec) const;

private:
    QThreadPool m_pool; // before the futures: it goes after them
    QObject m_receiver;
    std::stop_source m_stop;
    std::map<QString, QFuture<void>> m_running;
    std::set<QString> m_busy; // started and not yet handled (the receiver's thread only)
};
