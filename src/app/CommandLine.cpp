#include "app/CommandLine.h"

#include "app/GermanToolkitTexts.h"
#include "app/ProgramIdentity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

constexpr int UsageError = 2;

[[noreturn]] void Refuse(const QString& message) {
    const QString name = QString::fromUtf8(program::Name);
    const QString hint =
        QString::fromUtf8("\u201E%1 --help\u201C zeigt, was der Aufruf kennt.").arg(name);
    const QString text = QStringLiteral("%1: %2\n%3\n").arg(name, message, hint);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::exit(UsageError);
}

// Qt's documented options, for all platforms and for X11, with whether
// they take a value. The display-free platform that reads the command line
// first leaves those of X11 in place (and some others on some platforms),
// so the program must know them all to let them through to the real start.
// -title, -icon and -name are the X11 spellings Qt also takes.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"display", true},
    {"geometry", true},      {"title", true},
    {"icon", true},          {"name", true},
};

// The program's own options that only choose what opens at start.
struct StartOption {
    const char* name;
    const char* help;
};
constexpr StartOption StartOptions[] = {
    {"analyse", "\u00D6ffnet beim Start auch das Fenster \u201EKryptoanalyse\u201C (sonst F11)."},
    {"ereignisse", "\u00D6ffnet beim Start auch die \u201EEreignisanzeige\u201C (sonst F12)."},
};

std::set<std::string, std::less<>>& GivenStartOptions() {
    static std::set<std::string, std::less<>> given;
    return given;
}

// What Qt left of the command line.
void HandleCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(program::Description));
    // "-bogus" is one unknown option, not the five letters b, o, g, u, s.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption& qtOption : QtOptions) {
        // Qt's --help-all lists them already.
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const StartOption& start : StartOptions) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(start.name), QString::fromUtf8(start.help)));
    }
    // Errors are ours to report, with our exit code; help and version are
    // left to Qt below, which also knows --help-all.
    if (!parser.parse(arguments)) {
        Refuse(parser.errorText());
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        Refuse(QString::fromUtf8("Das Programm nimmt keine Argumente: %1")
                   .arg(extra.join(QLatin1Char(' '))));
    }
    for (const StartOption& start : StartOptions) {
        if (parser.isSet(QString::fromLatin1(start.name))) {
            GivenStartOptions().insert(std::string("--") + start.name);
        }
    }
    parser.process(arguments);
}

} // namespace

bool StartOptionGiven(std::string_view option) {
    return GivenStartOptions().contains(option);
}

void CheckCommandLine(int argc, char** argv) {
    if (argc <= 1 || QCoreApplication::instance() != nullptr) {
        return;
    }
    // A copy for Qt to take its options from, without the platform choice:
    // the answer must not depend on a display.
    std::vector<char*> copy;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument(argv[i]);
        if (i > 0 && (argument == "-platform" || argument == "--platform")) {
            ++i;
            continue;
        }
        copy.push_back(argv[i]);
    }
    copy.push_back(nullptr);
    int copyCount = static_cast<int>(copy.size()) - 1;

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool hadPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "minimal");
    {
        QApplication reader(copyCount, copy.data());
        QCoreApplication::setApplicationName(QString::fromUtf8(program::Name));
        QCoreApplication::setApplicationVersion(QString::fromUtf8(program::Version));
        LoadGermanToolkitTexts();
        HandleCommandLine(QCoreApplication::arguments());
    }
    if (hadPlatform) {
        qputenv("QT_QPA_PLATFORM", platform);
    } else {
        qunsetenv("QT_QPA_PLATFORM");
    }
}

} // namespace app
