#pragma once
// Subcommands of velkaro-cli register themselves with a static CliCommand object.
// A handler returns the JSON document to print; it throws CliUsageError for bad arguments
// (exit 2) and CliFailure for a failed operation (exit 1).
#include "astro/DateTime.h"
#include "cli/CliJson.h"
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

struct CliUsageError : std::runtime_error { using std::runtime_error::runtime_error; };
struct CliFailure : std::runtime_error { using std::runtime_error::runtime_error; };

class CliArgs {
public:
    explicit CliArgs(QStringList args) : m_args(std::move(args)) {}
    const QStringList &all() const { return m_args; }
    // Positional words (not flags and not flag values), in order.
    QStringList positional() const;
    bool has(const QString &flag) const;
    std::optional<QString> value(const QString &flag) const;
    QString text(const QString &flag) const;                    // required
    double number(const QString &flag) const;                   // required
    double number(const QString &flag, double fallback) const;
    int integer(const QString &flag) const;                     // required
    TDateTime utc(const QString &flag) const;                   // ISO time with Z; now when absent
    // Throws CliUsageError when an argument is not one of the known flags.
    void allowOnly(const QStringList &flagsWithValue, const QStringList &switches = {}) const;
private:
    QStringList m_args;
};

using CliHandler = std::function<CliJson(const CliArgs &)>;

struct CliCommand {
    CliCommand(const char *name, const char *usage, CliHandler handler);
};
