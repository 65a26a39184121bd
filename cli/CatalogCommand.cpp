/*
 * Answers the catalog subcommand with one of three JSON documents: a star by HD number, a figure
 * by name, or counts over both lists. The static command object registers the handler at start-up.
 * The handler checks the options, fills the star and figure lists afresh on every call and passes
 * them to the helper that builds the answer. A star or figure that is not found ends in
 * CliFailure, while bad options end in CliUsageError.
 */
#include "catalog/StarCatalog.h"
#include "cli/CliCommand.h"
#include "cli/CliJson.h"

#include <algorithm>
#include <set>

namespace {

// Both divisors are double, so the division keeps the fraction: an ar of 4550000 gives 45.5 and an
// mv of 45 gives 0.45.
constexpr double CatalogAngleUnit = 100000; // ar and de are in 0.00001°
constexpr double CatalogHundredths = 100;   // mv and b_v are hundredths

CliObject Summary(const TStars &stars, const TAsterisms &figures)
{
    // The set holds an HD number once, so list entries that share a number count as a single
    // distinct star.
    std::set<int> distinct;
    for (const Stars_rec &star : stars)
        distinct.insert(star.Info.hd);
    int nodes = 0;
    int penUps = 0;
    for (const AST_REC &figure : figures) {
        nodes += figure.Size();
        // A node with HD 0 lifts the pen between two strokes, so nodes with HD 5, 7, 0, 9 add one
        // pen-up.
        penUps += int(std::count_if(figure.Data.begin(), figure.Data.end(),
                                    [](const AST_DATA &node) { return node.HD == 0; }));
    }
    return CliObject{{"stars", StarCount(stars)},
                       {"distinct_stars", int(distinct.size())},
                       {"figures", AsterismCount(figures)},
                       {"nodes", nodes},
                       {"pen_ups", penUps}};
}

CliObject StarJson(const TStars &stars, const TAsterisms &figures, int hd)
{
    const Stars_rec *star = FindStar(stars, hd);
    // This check has to come before star->Info is read below. The number was well formed but
    // unknown, hence a failure and not a usage error.
    if (!star)
        throw CliFailure(QString("no star with HD %1 in the catalog").arg(hd).toStdString());
    CliArray names;
    for (const AST_REC &figure : figures)
        if (AsterismHasStar(hd, figure.Data))
            names.append(figure.Name.trimmed());
    const BSCrec &s = star->Info;
    return CliObject{{"hd", s.hd},
                     {"bs", s.bs},
                     {"ra", s.ar / CatalogAngleUnit},
                     {"dec", s.de / CatalogAngleUnit},
                     {"pmar", s.pmar},
                     {"pmde", s.pmde},
                     {"mv", s.mv / CatalogHundredths},
                     {"b_v", s.b_v / CatalogHundredths},
                     {"cons", CliText(s.cons)},
                     {"flam", s.flam == 0 ? CliJson() : CliJson(s.flam)},
                     {"bayer", CliText(s.bayer)},
                     {"sp", CliText(s.sp)},
                     {"color", CliColor(star->Color)},
                     {"figures", names}};
}

// The figure whose name matches without blanks around it, in any case.
const AST_REC &FindFigure(const TAsterisms &figures, const QString &name)
{
    // The result refers into figures, so the caller must keep that list alive while using it. The
    // first match wins if names repeat.
    for (const AST_REC &figure : figures)
        if (figure.Name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return figure;
    throw CliFailure(QString("no figure named \"%1\"").arg(name).toStdString());
}

CliObject FigureJson(const AST_REC &figure)
{
    // Pen-ups keep their place in the list, so 5, 7, 0, 9 prints as [5,7,null,9] and the strokes
    // stay apart.
    CliArray hd;
    for (const AST_DATA &node : figure.Data)
        hd.append(node.HD == 0 ? CliJson() : CliJson(node.HD)); // null: a pen-up
    return CliObject{{"name", CliText(figure.Name)},
                     {"name_no", CliText(figure.Name_NO)},
                     {"name_en", CliText(figure.Name_EN)},
                     {"www", CliText(figure.www)},
                     {"size", figure.Size()},
                     {"hd", hd}};
}

const CliCommand catalogCommand(
    "catalog", "catalog [--hd 8890 | --figure Crux]", [](const CliArgs &args) -> CliJson {
        args.allowOnly({"--hd", "--figure"});
        if (args.has("--hd") && args.has("--figure"))
            throw CliUsageError("give either --hd or --figure");
        TStars stars;
        TAsterisms figures;
        // Both lists are needed for a star too, since its answer names the figures that hold it.
        BuildStarList(stars);
        BuildAsterisms(figures);
        if (args.has("--hd"))
            return StarJson(stars, figures, args.integer("--hd"));
        if (args.has("--figure"))
            return FigureJson(FindFigure(figures, args.text("--figure")));
        return Summary(stars, figures);
    });

} // namespace
