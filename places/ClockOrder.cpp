/*
 * Stores the clock order as one integer in a small data file and reads it back, falling back to
 * local first when the file does not open or the integer is not 1.
 */
#include "places/ClockOrder.h"
#include "core/DataFileIO.h"
#include "core/ProgramFormat.h"

TClockOrder ReadClockOrderFile(const QString &path)
{
    TDataFileReader in(path);
    if (!in.isOpen())
        return TClockOrder::LocalFirst;
    const std::optional<int> value = in.ReadInteger();
    return value == 1 ? TClockOrder::UtFirst : TClockOrder::LocalFirst;
}

bool WriteClockOrderFile(const QString &path, TClockOrder order)
{
    return WriteDataFile(path, {FormatInteger(order == TClockOrder::UtFirst)});
}
