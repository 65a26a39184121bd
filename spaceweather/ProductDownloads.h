#pragma once
// Product fetches on worker threads, at most one per product at a time. Each result reaches
// its handler on the thread of the downloads object; a result that arrives after the object
// is gone is dropped. The destructor stops every request and waits for the workers.
// The workers wait on the network, so they run on a pool of their own: on the global pool they
// would hold up the pictures and Qt's drawing, which wait on it.
#include "spaceweather/ProductSource.h"

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent>
#include <functional>
#include <map>

class TProductDownloads {
public:
    TProductDownloads();
    TProductDownloads(const TProductDownloads &) = delete;
    TProductDownloads &operator=(const TProductDownloads &) = delete;
    ~TProductDownloads();

    // False, and nothing started, while the product's previous download still runs.
    template <class TResult>
    bool Start(TProductFetchSettings settings, const TProductSpec &spec, TResult (*read)(const QByteArray &),
               std::function<void(const TResult &)> handler)
    {
        if (Running(spec))
            return false;
        settings.Stop = m_stop.get_token();
        QObject *receiver = &m_receiver;
        m_running[spec.Path] = QtConcurrent::run(&m_pool, [settings, spec, read, receiver, handler = std::move(handler)] {
            TResult result = FetchProduct(settings, spec, read);
            if (!settings.Stop.stop_requested())
                QMetaObject::invokeMethod(receiver, [handler, result] { handler(result); }, Qt::QueuedConnection);
        });
        return true;
    }

    bool Running(const TProductSpec &spec) const;

private:
    QThreadPool m_pool; // before the futures: it goes after them
    QObject m_receiver;
    std::stop_source m_stop;
    std::map<QString, QFuture<void>> m_running;
};
