// velkaro-cli: one JSON document on stdout per run; a one-line error on stderr otherwise.
#include "cli/CliRegistry.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
// The list is taken from the registry, so a registered command shows up here without a change to
// this function.
void PrintUsage(FILE *out)
{
    std::fprintf(out, "usage: velkaro-cli COMMAND [options]   (velkaro-cli COMMAND --help for one)\n");
    for (const auto &[name, entry] : CliRegistry())
        std::fprintf(out, "  %s\n", qPrintable(entry.usage));
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == "--help" || args[0] == "help") {
        // A bare call is a usage error, with the text on stderr and status 2. Help that was asked
        // for goes to stdout with status 0.
        PrintUsage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    const auto it = CliRegistry().find(name);
    if (it == CliRegistry().end()) {
        std::fprintf(stderr, "velkaro-cli: unknown command %s\n", qPrintable(name));
        return 2;
    }
    // Looked for anywhere after the command name and before the handler runs, so help works even
    // when required options are missing.
    if (args.contains("--help")) {
        std::printf("usage: velkaro-cli %s\n", qPrintable(it->second.usage));
        return 0;
    }
    try {
        // The handler returns the whole result before anything is printed, so an exception leaves
        // no partial JSON on stdout.
        const CliJson result = it->second.handler(CliArgs(args));
        std::fputs(result.ToCompact().constData(), stdout);
        std::fputc('\n', stdout);
        return 0;
    } catch (const CliUsageError &e) {
        std::fprintf(stderr, "velkaro-cli %s: %s\n", qPrintable(name), e.what());
        return 2;
    } catch (const CliFailure &e) {
        std::fprintf(stderr, "velkaro-cli %s: %s\n", qPrintable(name), e.what());
        return 1;
    }
}
