/*
 * Keeps the table of subcommands and reads the arguments handed to them. Static CliCommand objects
 * in other sources fill the table before a handler can be looked up. CliArgs holds the raw words
 * and searches them anew on each call: value() finds the word after a flag, text() makes it
 * required, and number(), integer() and utc() parse that text. Bad input leaves as CliUsageError
 * with the flag in its message.
 */
#include "cli/CliCommand.h"
#include "cli/CliRegistry.h"
#include "core/ProgramFormat.h"

std::map<QString, CliEntry> &CliRegistry()
{
    // A local static is built on first use, so registration works whichever source file has its
    // static objects initialised first.
    static std::map<QString, CliEntry> registry;
    return registry;
}

CliCommand::CliCommand(const char *name, const char *usage, CliHandler handler)
{
    // Registering a name a second time replaces the earlier entry.
    CliRegistry()[QString::fromUtf8(name)] = {QString::fromUtf8(usage), std::move(handler)};
}

QStringList CliArgs::positional() const
{
    QStringList words;
    for (qsizetype i = 0; i < m_args.size(); ++i) {
        if (m_args[i].startsWith("--")) {
            // The word after a flag counts as its value unless it starts with two dashes, so in
            // "--lat -0.5 parse" only "parse" is positional.
            if (i + 1 < m_args.size() && !m_args[i + 1].startsWith("--"))
                ++i;
            continue;
        }
        words << m_args[i];
    }
    return words;
}

bool CliArgs::has(const QString &flag) const { return m_args.contains(flag); }

std::optional<QString> CliArgs::value(const QString &flag) const
{
    const qsizetype i = m_args.indexOf(flag);
    if (i < 0)
        return std::nullopt;
    if (i + 1 >= m_args.size())
        throw CliUsageError(QString("%1 needs a value").arg(flag).toStdString());
    return m_args[i + 1];
}

QString CliArgs::text(const QString &flag) const
{
    const std::optional<QString> v = value(flag);
    if (!v)
        throw CliUsageError(QString("missing %1").arg(flag).toStdString());
    return *v;
}

double CliArgs::number(const QString &flag) const
{
    const QString v = text(flag);
    const std::optional<double> x = ParseReal(v);
    if (!x)
        throw CliUsageError(QString("%1: not a number: %2").arg(flag, v).toStdString());
    return *x;
}

double CliArgs::number(const QString &flag, double fallback) const
{
    // A flag that is present but has no value or a bad one still throws; the fallback serves only
    // an absent flag.
    return has(flag) ? number(flag) : fallback;
}

int CliArgs::integer(const QString &flag) const
{
    const QString v = text(flag);
    const std::optional<long long> x = ParseInteger(v);
    // The range is tested while the value is still a long long, because the cast below could not
    // hold a larger one.
    if (!x || *x < INT_MIN || *x > INT_MAX)
        throw CliUsageError(QString("%1: not a whole number: %2").arg(flag, v).toStdString());
    return int(*x);
}

TDateTime CliArgs::utc(const QString &flag) const
{
    if (!has(flag))
        return FromQDateTime(QDateTime::currentDateTimeUtc());
    const QString v = text(flag);
    const std::optional<TDateTime> t = ParseIsoUtc(v);
    if (!t)
        throw CliUsageError(
            QString("%1: not a UTC time like 2000-01-01T12:00:00Z: %2").arg(flag, v).toStdString());
    return *t;
}

void CliArgs::allowOnly(const QStringList &flagsWithValue, const QStringList &switches) const
{
    for (qsizetype i = 0; i < m_args.size(); ++i) {
        const QString &a = m_args[i];
        if (flagsWithValue.contains(a)) {
            // Steps over the flag's value so that it is not itself checked as an option. Plain
            // words pass here and are left to positional().
            ++i;
        } else if (a.startsWith("--") && !switches.contains(a)) {
            throw CliUsageError(QString("unknown option %1").arg(a).toStdString());
        }
    }
}
