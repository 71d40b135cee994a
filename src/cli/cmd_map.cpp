// map PATH [--scenario ID] -o map.svg|map.png [--size FIELD] [--colour force|province|region]
// [--datares DIR]: the city map of a scenario, cities coloured by force, as SVG or PNG.
// Writing SVG needs no display; PNG paints text, so this command runs on a GUI application (on the
// offscreen platform where there may be no display).

#include "cli_open.h"
#include "cli_output.h"
#include "render/city_map.h"
#include "settings/app_paths.h"

#include <QFileInfo>
#include <QGuiApplication>

using namespace trell;

namespace {

bool wantsPng(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-o") == 0)
            return pictureFormat(QString::fromLocal8Bit(argv[i + 1])) == QLatin1String("png");
    }
    return false;
}

QCoreApplication* mapApplication(int& argc, char** argv)
{
    if (!wantsPng(argc, argv))
        return new QCoreApplication(argc, argv);
        // Windows always has a desktop to draw on, with its own fonts and their fallbacks (the
        // offscreen platform there finds no font for Chinese); elsewhere no display is needed.
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return new QGuiApplication(argc, argv);
}

trell::cli::AppRegistrar mapApp("map", mapApplication);

QString sizeFieldList()
{
    QStringList names;
    for (const MapSizeField& f : mapSizeFields())
        names << QString::fromLatin1(f.field);
    return names.join(QStringLiteral(", "));
}

void describe(cli::Spec& s)
{
    s.summary(Cli::tr("Draws the city map of a scenario (cities as nodes, neighbour links as edges, coloured by "
                      "force) as SVG or PNG."));
    s.arg("PATH", cli::pathHelp());
    s.scenario();
    cli::outputSpec(s, "map.svg|map.png", Cli::tr("the picture to write (.svg or .png)"), true);
    s.value("--size", "FIELD", Cli::tr("the city field that sizes the nodes (%1)").arg(sizeFieldList()));
    s.value("--colour", "force|province|region", Cli::tr("what the node colour tells (default: force)"));
    s.value("--datares", "DIR", Cli::tr("the folder of the name lists (城市.txt …) for the labels"));
    s.example(QStringLiteral("trellmoor-cli map ~/Lorvane --scenario -1 -o map.svg --size Population"));
}

int run(const cli::Args& a)
{
    const QString out = a.value(QStringLiteral("-o"));
    if (cli::isStdStream(out) || pictureFormat(out).isEmpty())
        return cli::usageError(Cli::tr("-o %1: the picture is written as a .svg or .png file").arg(out));
    if (const int rc = cli::checkOutputPath(a, out, {a.positional()[0]}))
        return rc;
    CityMapOptions options;
    options.sizeField = a.value(QStringLiteral("--size"));
    if (!options.sizeField.isEmpty() && !findMapSizeField(options.sizeField))
        return cli::usageError(
            Cli::tr("--size %1: not a size field (one of %2)").arg(options.sizeField, sizeFieldList()));
    const QString colouring = a.value(QStringLiteral("--colour"), QStringLiteral("force"));
    if (colouring == QLatin1String("province"))
        options.colouring = MapColouring::Province;
    else if (colouring == QLatin1String("region"))
        options.colouring = MapColouring::Region;
    else if (colouring != QLatin1String("force"))
        return cli::usageError(Cli::tr("--colour %1: force, province or region").arg(colouring));

    cli::OpenedScenario o;
    if (const int rc = cli::openFromArgs(a, o))
        return rc;
    const Scenario& s = *o.scenario;
    if (s.mode() != stSharePK && s.mode() != stSecPK)
        return cli::inputError(Cli::tr("%1 is not a PK scenario").arg(o.path));

    RefLists names;
    if (const int rc = cli::loadNameLists(a, a.positional()[0], names))
        return rc;

    options.title = s.SecInfo.S_Name;
    const CityMapInput in = cityMapInput(s, names, options);
    const Picture pic = drawCityMap(in, layoutCityMap(in.graph));
    QString error;
    if (!writePicture(pic, out, &error))
        return cli::writeError(Cli::tr("cannot write %1: %2").arg(out, error));
    int oneSided = 0;
    for (const CityEdge& e : in.graph.edges)
        oneSided += e.oneSided ? 1 : 0;
    QTextStream(stdout) << Cli::tr("%1: %2 cities, %3 links (%4 one-sided), %5 forces")
                               .arg(out, QString::number(in.graph.nodes.size()), QString::number(in.graph.edges.size()),
                                    QString::number(oneSided), QString::number(in.graph.forces.size()))
                        << '\n';
    return cli::kDone;
}

const cli::Registrar reg("map", describe, run);

} // namespace
