// The solar-wind readers on arbitrary bytes, read both as the magnetic field and as the plasma.
#include "spaceweather/SolarWind.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

template <class TProduct>
void Check(const TProduct &product)
{
    // Three facts must agree: a complete product has an empty status and at least one sample, an
    // incomplete one has a status and no samples.
    if (product.Source.Complete != product.Source.Status.isEmpty() || product.Source.Complete == product.Samples.empty())
        std::abort();
    // The strict comparison lets two samples share a time; only a step backwards aborts.
    if (!std::is_sorted(product.Samples.begin(), product.Samples.end(),
                        [](const auto &a, const auto &b) { return a.Time < b.Time; }))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const TSolarWindMag mag = ReadSolarWindMag(bytes);
    const TSolarWindPlasma plasma = ReadSolarWindPlasma(bytes);
    Check(mag);
    Check(plasma);
    const std::optional<TSolarWindNow> now = CurrentSolarWind(mag, plasma);
    // No current wind is an accepted answer. Otherwise the southward minutes are never negative,
    // and they are zero unless Bz is below zero.
    if (now && (now->BzSouthMinutes < 0 || (now->Bz >= 0 && now->BzSouthMinutes != 0)))
        std::abort();
    return 0;
}
