#include "core/BuiltInFile.h"

#include <QFile>
#include <QResource>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Only for files compiled into a loaded program or library: their pages are read-only views
// of that file, so a page dropped comes back from it when read again.
void DropPages(const QResource &resource)
{
    Dl_info image;
    if (!resource.data() || !dladdr(resource.data(), &image) || !image.dli_fname)
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = quintptr(resource.data());
    const quintptr begin = (start + page - 1) & ~(page - 1);
    const quintptr end = (start + quintptr(resource.size())) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
}

} // namespace

std::optional<QByteArray> ReadBuiltInFile(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    DropPages(QResource(resource));
    return bytes;
}
