#include "forecast/SourceDownloads.h"

// One worker for each source (the forecast and four live products), so that a slow product
// never waits for another.
TSourceDownloads::TSourceDownloads() { m_pool.setMaxThreadCount(5); }

TSourceDownloads::~TSourceDownloads()
{
    m_stop.request_stop();
    for (auto &[path, future] : m_running)
        future.waitForFinished();
}

bool TSourceDownloads::Running(const TProductSpec &spec) const
{
    return m_busy.contains(spec.Path);
}
