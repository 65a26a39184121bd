#include "spaceweather/ProductDownloads.h"

// One worker for each product, so that a slow product never waits for another.
TProductDownloads::TProductDownloads() { m_pool.setMaxThreadCount(4); }

TProductDownloads::~TProductDownloads()
{
    m_stop.request_stop();
    for (auto &[path, future] : m_running)
        future.waitForFinished();
}

bool TProductDownloads::Running(const TProductSpec &spec) const
{
    const auto it = m_running.find(spec.Path);
    return it != m_running.end() && !it->second.isFinished();
}
